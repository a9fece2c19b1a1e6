#pragma once

#include "ui/painting/box_decoration.h"
#include "ui/painting/decoration_painter.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <algorithm>
#include <optional>

// A real window showing one item painted by the decoration painter, with pixel probes and image
// comparison, for the decoration tests.
namespace ui::test {

class DecorationItem : public QQuickItem {
  public:
    BoxDecoration decoration;
    std::optional<ShapeDecoration> shapeDecoration;  // painted instead of `decoration` when set
    QImage image;
    QSGNode* node = nullptr;  // the node of the last frame
    DecorationItem() { setFlag(ItemHasContents, true); }
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override {
        DecorationPaint p;
        p.rect = QRectF(0, 0, width(), height());
        p.decoration = &decoration;
        p.shapeDecoration = shapeDecoration ? &*shapeDecoration : nullptr;
        p.image = image;
        p.devicePixelRatio = window()->effectiveDevicePixelRatio();
        node = updateDecorationNode(old, this, p);
        return node;
    }
};

// A window showing one decoration item at (30, 30), 100 x 100 unless told otherwise.
struct DecorationWindow {
    QQuickWindow window;
    DecorationItem* item = new DecorationItem;
    bool exposed = false;

    explicit DecorationWindow(const BoxDecoration& d, QSizeF size = {100, 100}, const QImage& image = {},
                              const std::optional<ShapeDecoration>& shape = {}) {
        window.setColor(Qt::white);
        window.resize(160, 160);
        item->decoration = d;
        item->shapeDecoration = shape;
        item->image = image;
        item->setParentItem(window.contentItem());
        item->setPosition(QPointF(30, 30));
        item->setSize(size);
        window.show();
        // Grabbing a window that is not exposed renders a throwaway scene graph each time.
        exposed = QTest::qWaitForWindowExposed(&window);
    }
    QImage grab() { return window.grabWindow().convertToFormat(QImage::Format_ARGB32); }
};

// The largest difference of a colour channel between two images of the same size.
inline int maxDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 256;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

inline DecorationNodeStats statsSince(const DecorationNodeStats& before) {
    const DecorationNodeStats now = decorationNodeStats();
    return {now.kept - before.kept, now.updated - before.updated, now.rebuilt - before.rebuilt};
}

struct Probe {
    QPoint at;
    QColor expected;
};

inline bool near(QColor a, QColor b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

inline const QColor white(255, 255, 255), red(255, 0, 0), blue(0, 0, 255), green(0, 128, 0), black(0, 0, 0);

// The first probe that `img` misses, described; empty when every probe matches.
inline QString missedProbe(const QImage& img, const QList<Probe>& probes, int tolerance) {
    for (const Probe& p : probes) {
        const QColor got = img.pixelColor(p.at);
        if (!near(got, p.expected, tolerance))
            return QStringLiteral("at (%1,%2): got %3, expected %4")
                .arg(p.at.x())
                .arg(p.at.y())
                .arg(got.name(), p.expected.name());
    }
    return {};
}

// A decoration painted once in its own window.
inline QImage renderDecoration(const BoxDecoration& d, const QImage& image = {}, QSizeF size = {100, 100}) {
    DecorationWindow w(d, size, image);
    return w.grab();
}

}  // namespace ui::test

Q_DECLARE_METATYPE(ui::BoxDecoration)
Q_DECLARE_METATYPE(QList<ui::test::Probe>)
