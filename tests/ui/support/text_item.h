#pragma once

#include "ui/text/text_painter.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGNode>
#include <QtTest>

#include <functional>
#include <memory>

// An item painted by a TextPainter in a real window, with helpers to read its nodes and pixels,
// for the text tests.
namespace ui::test {

inline TextSpan plain(const QString& text) {
    return TextSpan{.text = text};
}

// A node that counts its deletion: it sits last under a text's root node and goes when the
// painter rebuilds the subtree (node addresses alone may be reused by new nodes).
class MarkerNode : public QSGNode {
  public:
    explicit MarkerNode(std::shared_ptr<int> deletions) : deletions_(std::move(deletions)) {}
    ~MarkerNode() override { ++*deletions_; }

  private:
    std::shared_ptr<int> deletions_;  // the node may outlive its item
};

class TextItem : public QQuickItem {
  public:
    TextPainter painter;
    QSGNode* node = nullptr;
    std::shared_ptr<int> rebuilds = std::make_shared<int>(0);  // subtrees the painter rebuilt
    TextItem() { setFlag(ItemHasContents, true); }
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override {
        node = painter.updateNode(old, this, QPointF(0, 0));
        if (!dynamic_cast<MarkerNode*>(node->lastChild())) node->appendChildNode(new MarkerNode(rebuilds));
        return node;
    }
};

// Node addresses as numbers: a failing comparison must not print nodes that may be gone.
inline quintptr address(const QSGNode* node) {
    return quintptr(node);
}
inline QList<quintptr> childrenOf(QSGNode* node) {
    QList<quintptr> out;
    for (QSGNode* c = node ? node->firstChild() : nullptr; c; c = c->nextSibling()) out.push_back(address(c));
    return out;
}

inline bool isYellow(QColor c) {
    return c.red() > 200 && c.green() > 200 && c.blue() < 80;
}
inline bool isBlue(QColor c) {
    return c.blue() > 180 && c.red() < 90 && c.green() < 90;
}

inline QImage renderText(TextItem* item, QSize size = QSize(300, 80)) {
    QQuickWindow window;
    window.setColor(Qt::white);
    window.resize(size);
    item->setParentItem(window.contentItem());
    item->painter.layout(0, size.width());
    item->setSize(item->painter.size());
    window.show();
    QImage img = window.grabWindow();
    if (qEnvironmentVariableIsSet("KIVO_TEST_SAVE"))
        img.save(QStringLiteral("/tmp/text_%1.png").arg(QString::fromLatin1(QTest::currentTestFunction())));
    item->setParentItem(nullptr);
    return img;
}

inline int countPixels(const QImage& img, const QRect& area, const std::function<bool(QColor)>& pred) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (pred(img.pixelColor(x, y))) ++n;
    return n;
}

}  // namespace ui::test
