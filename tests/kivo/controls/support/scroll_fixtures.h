#pragma once

#include "kivo/support/shell_harness.h"
#include "ui/widgets/scroll/scrollable.h"

#include <QJsonDocument>
#include <QJsonObject>

// Pages of scrolling controls for the scroll and list tests: boxes and texts as wire records, a
// scrolling control of boxes, its scroll position, and scroll requests.
namespace kivo::test {

inline QString json(const QJsonObject& o) {
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

inline QJsonObject jsonOf(const QString& text) {
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

inline QJsonObject box(const QString& id, const QString& parent, double w, double h, QJsonObject attrs = {}) {
    attrs.insert(QStringLiteral("width"), QString::number(w));
    attrs.insert(QStringLiteral("height"), QString::number(h));
    if (!attrs.contains(u"bgcolor")) attrs.insert(QStringLiteral("bgcolor"), QStringLiteral("#ff0000"));
    return record(id, parent, QStringLiteral("container"), {}, attrs);
}

inline QJsonObject text(const QString& id, const QString& parent, const QString& value,
                        QJsonObject attrs = {}) {
    attrs.insert(QStringLiteral("value"), value);
    return record(id, parent, QStringLiteral("text"), {}, attrs);
}

// A scrolling control `type` ("column", "listview", ...) of `count` boxes 50 high, 200 high itself.
inline QList<QJsonObject> scroller(const QString& type, int count, QJsonObject attrs = {},
                                   double itemHeight = 50) {
    QList<QJsonObject> content;
    QStringList ids;
    for (int i = 0; i < count; ++i) {
        ids.append(QStringLiteral("i%1").arg(i));
        content.append(box(ids.last(), "s", 100, itemHeight));
    }
    attrs.insert(QStringLiteral("height"), "200");
    content.prepend(record("s", "view", type, ids, attrs));
    return content;
}

inline ui::ScrollPosition& positionOf(ShellHarness& h) {
    ui::Element* e = h.tester().findElement(
        [](ui::Element* el) { return dynamic_cast<ui::ScrollableState*>(el->stateBase()) != nullptr; });
    Q_ASSERT(e);
    return static_cast<ui::ScrollableState*>(e->stateBase())->position();
}

inline QString scrollTo(const QJsonObject& params) {
    return json({{"n", "scroll_to"}, {"p", params}});
}

}  // namespace kivo::test
