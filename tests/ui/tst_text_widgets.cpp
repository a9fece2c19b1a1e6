// The text widgets: Text and DefaultTextStyle, RichText's paragraph box (layout, baselines,
// intrinsic sizes, repaints) and icon glyphs.
#include "support/test_main.h"
#include "ui/rendering/paragraph.h"
#include "ui/support/text_item.h"
#include "ui/testing/widget_tester.h"
#include "ui/text/font_loader.h"
#include "ui/text/text_painter.h"
#include "ui/widgets/align.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/icon.h"
#include "ui/widgets/rich_text.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/text.h"

#include <QFontInfo>
#include <QQuickWindow>
#include <QSGNode>
#include <QtTest>
#include <memory>

using namespace ui;
using namespace ui::test;

namespace {

// A paragraph box that counts how often it is asked for its nodes.
class ProbeParagraph : public RenderParagraph {
  public:
    // Counts calls to updatePaintNode, so a test can tell whether the scene graph was asked to
    // repaint this box.
    int paints = 0;
    // Holds the node last returned by the base class, so a later repaint can be checked to reuse
    // it rather than build a new one.
    QSGNode* node = nullptr;

  protected:
    // Hands the call to RenderParagraph unchanged and only records that it happened and what it
    // returned.
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override {
        ++paints;
        node = RenderParagraph::updatePaintNode(old, data);
        return node;
    }
};

}  // namespace

// QtTest runs each private slot below as its own test case, in the order they are declared.
class TestTextWidgets : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void textInheritsDefaultStyle() {
        ui::testing::WidgetTester t({300, 200});
        TextStyle big;
        big.fontSize = 30;
        big.color = QColor(Qt::red);
        const QString longText =
            QStringLiteral("a fairly long sentence that cannot fit in one hundred pixels");
        // The Text sets none of style, overflow or maxLines, so all three come from
        // DefaultTextStyle; the 100-pixel SizedBox makes the long sentence too wide for one line.
        t.pumpWidget(
            make<Align>({.alignment = Alignment::topLeft,
                         .child = make<DefaultTextStyle>(
                             {.style = big,
                              .overflow = TextOverflow::ellipsis,
                              .maxLines = 1,
                              .child = make<SizedBox>({.width = 100, .child = make<Text>(longText)})})}));
        auto* p = dynamic_cast<RenderParagraph*>(t.findByText(longText));
        QVERIFY(p);
        // maxLines = 1 with ellipsis overflow leaves a single line ending in U+2026, the Unicode
        // horizontal ellipsis.
        QCOMPARE(p->textPainter().lineCount(), 1);
        QVERIFY(p->textPainter().layoutText().endsWith(QChar(0x2026)));
        // The inherited 30-pixel font size shows in the height, and the width is the SizedBox's
        // 100.
        QVERIFY(p->height() >= 30);
        QCOMPARE(p->width(), 100.0);
        // the widget's own values win over the default's
        t.pumpWidget(make<Align>(
            {.alignment = Alignment::topLeft,
             .child = make<DefaultTextStyle>(
                 {.style = big,
                  .overflow = TextOverflow::ellipsis,
                  .maxLines = 1,
                  .child = make<SizedBox>(
                      {.width = 100, .child = make<Text>(Text::Args{.data = longText, .maxLines = 3})})})}));
        // The tree was rebuilt, so the box is looked up again instead of trusting the old pointer.
        p = dynamic_cast<RenderParagraph*>(t.findByText(longText));
        // Text's own maxLines = 3 replaces the inherited 1, so the sentence now wraps to three
        // lines.
        QCOMPARE(p->textPainter().lineCount(), 3);
    }

    void baselinesAlignInARow() {
        ui::testing::WidgetTester t({400, 200});
        TextStyle small, large;
        small.fontSize = 12;
        large.fontSize = 40;
        // With baseline cross-axis alignment, the Row shifts each child so that their baselines
        // meet.
        t.pumpWidget(make<Align>(
            {.alignment = Alignment::topLeft,
             .child = make<Row>(
                 {.settings = {.crossAxisAlignment = CrossAxisAlignment::baseline},
                  .children = {make<Text>(Text::Args{.data = QStringLiteral("small"), .style = small}),
                               make<Text>(Text::Args{.data = QStringLiteral("LARGE"), .style = large})}})}));
        auto* a = t.findByText(QStringLiteral("small"));
        auto* b = t.findByText(QStringLiteral("LARGE"));
        QVERIFY(a && b);
        // Each baseline in window coordinates is the box's top plus its distance to the baseline,
        // read from the optional.
        const double baseA = t.rectOf(a).top() + *a->getDistanceToBaseline();
        const double baseB = t.rectOf(b).top() + *b->getDistanceToBaseline();
        // Half a pixel of tolerance absorbs rounding of the two positions.
        QVERIFY2(std::abs(baseA - baseB) < 0.5, qPrintable(QStringLiteral("%1 vs %2").arg(baseA).arg(baseB)));
        // The 12-pixel text has a smaller ascent, so its box must start lower than the 40-pixel
        // one.
        QVERIFY(t.rectOf(a).top() > t.rectOf(b).top());
    }

    void intrinsicWidthOfText() {
        ui::testing::WidgetTester t({400, 200});
        t.pumpWidget(
            make<Align>({.alignment = Alignment::topLeft, .child = make<Text>(QStringLiteral("two words"))}));
        RenderBox* p = t.findByText(QStringLiteral("two words"));
        // Align gives loose constraints, so the unwrapped text takes exactly its max intrinsic
        // width.
        QCOMPARE(p->getMaxIntrinsicWidth(INFINITY), p->width());
        // The min intrinsic width is the widest single word, narrower than "two words" on one
        // line.
        QVERIFY(p->getMinIntrinsicWidth(INFINITY) < p->width());
        // At that narrower width the words wrap onto two lines, so the height grows past the
        // one-line height.
        QVERIFY(p->getMinIntrinsicHeight(p->getMinIntrinsicWidth(INFINITY)) > p->height());
    }

    void iconGlyph() {
        // The glyph is drawn from a registered font; without it the pixel counts below cannot
        // pass.
        QVERIFY2(FontLoader::ensureIconFonts(), "icon fonts could not be registered");
        ui::testing::WidgetTester t({200, 200});
        t.pumpWidget(
            make<Align>({.alignment = Alignment::topLeft,
                         .child = make<Icon>({.key = ValueKey(QStringLiteral("icon")),
                                              .icon = IconData{0xe88a, IconFonts::materialIcons},  // "home"
                                              .size = 48,
                                              .color = QColor(Qt::red)})}));
        // The icon's box is a square whose side is its size.
        QCOMPARE(t.sizeOf(ValueKey(QStringLiteral("icon"))), QSizeF(48, 48));
        const QImage img = t.grab();
        // Counts strongly red pixels inside the icon's 48 by 48 square.
        const int red =
            countPixels(img, QRect(0, 0, 48, 48), [](QColor c) { return c.red() > 200 && c.green() < 80; });
        // a house shape covers a good part of its square, and nothing is drawn outside it
        QVERIFY2(red > 400, qPrintable(QString::number(red)));
        // The strip from x 50 lies beside the icon, so it must hold no red at all.
        QCOMPARE(
            countPixels(img, QRect(50, 0, 50, 50), [](QColor c) { return c.red() > 200 && c.green() < 80; }),
            0);
        // the Roboto default is installed and used
        QCOMPARE(QFontInfo(fontForStyle(defaultTextStyle())).family(), QStringLiteral("Roboto"));
    }

    // The paragraph box asks for a repaint only when what it paints changed.
    void paragraphRepaintsOnlyOnChange() {
        QQuickWindow window;
        window.setColor(Qt::white);
        window.resize(300, 80);
        // A unique_ptr declared after the window is destroyed first, so the item goes while its
        // parent item still exists.
        auto p = std::make_unique<ProbeParagraph>();  // goes before its window
        TextStyle s;
        s.fontSize = 24;
        s.color = QColor(Qt::red);
        const TextSpan red{.text = QStringLiteral("Hello"), .style = s};
        p->setText(red);
        p->setParentItem(window.contentItem());
        p->layout(BoxConstraints::loose(QSizeF(300, 80)));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // grabWindow renders a frame, so updatePaintNode has run exactly once by the next check.
        window.grabWindow();
        QCOMPARE(p->paints, 1);
        // Saved to compare with the node after the colour change.
        QSGNode* const node = p->node;

        // same size under other constraints; the same values set again
        p->layout(BoxConstraints::loose(QSizeF(280, 80)));
        // The same span and these setter values must leave layout clean and the paint count
        // unchanged, as the checks below require.
        p->setText(red);
        p->setTextAlign(TextAlign::start);
        p->setSoftWrap(true);
        p->setOverflow(TextOverflow::clip);
        p->setMaxLines(std::nullopt);
        p->setTextScaleFactor(1.0);
        QVERIFY(!p->needsLayout());
        window.grabWindow();
        QCOMPARE(p->paints, 1);

        // a colour change is painted, into the same node
        s.color = QColor(0, 0, 220);
        // A span that differs only in colour still marks layout as needed, so layout runs again
        // before the next frame.
        p->setText(TextSpan{.text = QStringLiteral("Hello"), .style = s});
        QVERIFY(p->needsLayout());
        p->layout(BoxConstraints::loose(QSizeF(280, 80)));
        const QImage img = window.grabWindow();
        QCOMPARE(p->paints, 2);
        // Equal addresses show that the repaint updated the existing node in place.
        QCOMPARE(address(p->node), address(node));
        // Pixels in the new blue where the text sits show that the colour change reached the
        // screen.
        QVERIFY(countPixels(img, QRect(0, 0, 100, 40), isBlue) > 30);
    }
};

KIVO_TEST_MAIN(TestTextWidgets)
#include "tst_text_widgets.moc"
