# Precompiled headers: the Qt and standard headers nearly every unit includes, parsed once per
# target instead of once per source (they are most of each unit's compile time). Only headers
# that do not change with our own code belong here. KIVO_PRECOMPILED_HEADERS=OFF compiles every
# unit on its own, which shows a unit that forgets an include.
option(KIVO_PRECOMPILED_HEADERS "Precompile the Qt and standard headers" ON)

set(KIVO_PCH_HEADERS
  <algorithm> <array> <chrono> <cmath> <functional> <limits> <map> <memory> <optional>
  <unordered_map> <utility> <variant> <vector>
  <QByteArray> <QHash> <QJsonArray> <QJsonDocument> <QJsonObject> <QJsonValue> <QList> <QObject>
  <QPointer> <QPointF> <QRectF> <QSizeF> <QString> <QStringList> <QStringView> <QTimer> <QUrl>
  <QVariant>
  <QColor> <QFont> <QFontMetricsF> <QImage> <QPainter> <QPainterPath> <QTransform>
  <QQuickItem> <QQuickWindow> <QSGGeometryNode> <QSGNode> <QSGTexture>)

# kivo_precompile_headers(target [TEST]): TEST adds QtTest, for the test programs. The first
# library (and the first test program) compiles the header; the others of its kind reuse that one
# file, since the flags the header depends on are the same for all of them. A target whose flags
# differ gets a warning from -Winvalid-pch and parses the headers itself, correctly but slowly.
function(kivo_precompile_headers target)
  if(NOT KIVO_PRECOMPILED_HEADERS)
    return()
  endif()
  set(kind LIBRARY)
  set(headers ${KIVO_PCH_HEADERS})
  if("TEST" IN_LIST ARGN)
    set(kind TEST)
    list(APPEND headers <QtTest>)
  endif()
  get_property(owner GLOBAL PROPERTY KIVO_PCH_OWNER_${kind})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${headers})
    set_property(GLOBAL PROPERTY KIVO_PCH_OWNER_${kind} ${target})
  endif()
endfunction()
