// The render box of a selection area: selects text across the paragraphs below it with the mouse
// and paints the selection under them.
#pragma once

#include "ui/rendering/paragraph.h"
#include "ui/rendering/render_box.h"

#include <QColor>
#include <QPointer>
#include <functional>
#include <vector>

namespace ui {

// A proxy box hit anywhere in its bounds (what lies below is hit too). A drag selects from where
// it went down to where it is now, through every paragraph in between in paint order: a
// paragraph above both points keeps nothing, one between them everything, one holding a point is
// cut at the character under it. A press without a drag clears the selection.
class RenderSelectionArea : public RenderProxyBoxWithHitTestBehavior {
  public:
    RenderSelectionArea();

    void setSelectionColor(const QColor& color);
    // Called after every change of the selection.
    std::function<void()> onSelectionChanged;
    // Called when a press starts in the area (the widget takes focus).
    std::function<void()> onPointerDown;

    // The selected text, the parts of each paragraph joined by line breaks.
    QString selectedText() const;
    bool hasSelection() const;
    // Selects every paragraph whole, or nothing.
    void selectAll();
    void clearSelection();
    // Selects between two points in this box's coordinates.
    void selectBetween(const QPointF& from, const QPointF& to);

    void handlePointerEvent(const PointerEvent& event) override;

  protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

  private:
    struct Part {
        QPointer<RenderParagraph> paragraph;
        int start = 0;
        int end = 0;
    };
    std::vector<RenderParagraph*> paragraphs() const;
    void setParts(std::vector<Part> parts);

    std::vector<Part> parts_;
    QColor color_ = QColor(0x33, 0x99, 0xff, 0x66);
    QPointF anchor_;
    bool dragging_ = false;
    bool moved_ = false;
};

}  // namespace ui
