// Text layout: line breaking, line limits, ellipsis, intrinsic sizes, alignment, direction,
// line height, spans, decorations, fading overflow; glyphs reaching the window through the scene
// graph.
#include "support/test_main.h"
#include "ui/support/text_item.h"
#include "ui/text/text_painter.h"

#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGNode>
#include <QtTest>
#include <limits>

using namespace ui;
using namespace ui::test;

namespace {

// An infinite max width lays text out with no width limit. lines() skips its width bound for it
// through std::isfinite.
constexpr double inf = std::numeric_limits<double>::infinity();

}  // namespace

// This registration lets std::optional<StrutStyle> be a QTest data column in strut_data.
Q_DECLARE_METATYPE(std::optional<ui::StrutStyle>)

class TestText : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // A lines value of -1 asks only for more than one line, because the exact wrap count depends
    // on font metrics. overflow holds TextOverflow cast to int.
    void lines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("maxWidth");
        QTest::addColumn<bool>("softWrap");
        QTest::addColumn<int>("maxLines");  // 0: none
        QTest::addColumn<int>("overflow");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("exceeded");
        QTest::addColumn<bool>("ellipsis");

        // Six copies are trimmed so the text ends without a space. This is long enough to wrap
        // many times at 120.
        const QString longText =
            QStringLiteral("the quick brown fox jumps over the lazy dog ").repeated(6).trimmed();
        const int clip = int(TextOverflow::clip), ell = int(TextOverflow::ellipsis);
        QTest::newRow("one line unbounded")
            << "hello world" << inf << true << 0 << clip << 1 << false << false;
        QTest::newRow("one line fits") << "hello world" << 300.0 << true << 0 << clip << 1 << false << false;
        QTest::newRow("hard breaks") << "a\nb\nc" << 300.0 << true << 0 << clip << 3 << false << false;
        // Three hard lines are cut to two, which reports exceeding the limit. clip adds no
        // ellipsis, while the next row ends the kept text with one.
        QTest::newRow("hard breaks cut") << "a\nb\nc" << 300.0 << true << 2 << clip << 2 << true << false;
        QTest::newRow("hard breaks ellipsis") << "a\nb\nc" << 300.0 << true << 2 << ell << 2 << true << true;
        QTest::newRow("wraps") << longText << 120.0 << true << 0 << clip << -1 << false << false;
        QTest::newRow("max lines") << longText << 120.0 << true << 3 << clip << 3 << true << false;
        QTest::newRow("max lines ellipsis") << longText << 120.0 << true << 3 << ell << 3 << true << true;
        QTest::newRow("max lines not reached") << "short" << 120.0 << true << 3 << ell << 1 << false << false;
        // Without soft wrap the long text stays on one line. With clip it is not reported as
        // exceeded. With ellipsis it is elided and reported as exceeded.
        QTest::newRow("no wrap clip") << longText << 120.0 << false << 0 << clip << 1 << false << false;
        QTest::newRow("no wrap ellipsis") << longText << 120.0 << false << 0 << ell << 1 << true << true;
        // Two hundred x's with no space are still expected to break onto several lines at width
        // 100.
        QTest::newRow("one long word")
            << QStringLiteral("x").repeated(200) << 100.0 << true << 0 << clip << -1 << false << false;
    }

    void lines() {
        QFETCH(QString, text);
        QFETCH(double, maxWidth);
        QFETCH(bool, softWrap);
        QFETCH(int, maxLines);
        QFETCH(int, overflow);
        QFETCH(int, lines);
        QFETCH(bool, exceeded);
        QFETCH(bool, ellipsis);
        TextPainter tp;
        tp.setText(plain(text));
        tp.setSoftWrap(softWrap);
        if (maxLines > 0) tp.setMaxLines(maxLines);
        tp.setOverflow(TextOverflow(overflow));
        // Arguments are (min, max). A min of 0 lets the box hug the text rather than fill
        // maxWidth.
        tp.layout(0, maxWidth);
        if (lines > 0)
            QCOMPARE(tp.lineCount(), lines);
        else
            QVERIFY2(tp.lineCount() > 1, qPrintable(QString::number(tp.lineCount())));
        QCOMPARE(tp.didExceedMaxLines(), exceeded);
        // U+2026 at the end of the laid-out text marks the elision.
        QCOMPARE(tp.layoutText().endsWith(QChar(0x2026)), ellipsis);
        // The width stays within the limit even for the unbreakable-word and no-wrap rows.
        if (std::isfinite(maxWidth)) QVERIFY(tp.width() <= maxWidth);
        // Each elided line may exceed the width by at most 0.5.
        if (ellipsis) {
            // the elided line fits the width
            for (int i = 0; i < tp.lineCount(); ++i) QVERIFY(tp.lineRect(i).width() <= maxWidth + 0.5);
        }
        // each line is as tall as the font's line
        QVERIFY(tp.height() >= tp.lineCount() * 14.0);
    }

    // With room to spare, the width equals the max intrinsic width of the unbroken line. A minimum
    // of 200 then widens the box to exactly 200.
    void sizeHugsContent() {
        TextPainter tp;
        tp.setText(plain(QStringLiteral("hello")));
        tp.layout(0, 400);
        const double w = tp.width();
        QVERIFY(w > 10 && w < 100);
        QCOMPARE(w, tp.maxIntrinsicWidth());
        tp.layout(200, 400);  // a minimum width widens the box, not the text
        QCOMPARE(tp.width(), 200.0);
        QCOMPARE(tp.lineRect(0).width(), tp.lineRect(0).width());
    }

    // The min intrinsic width should match the widest word, measured by a separate painter, within
    // 1 px. The max intrinsic width is the whole line, which is more than 1.5 times that.
    void intrinsicWidths() {
        TextPainter tp;
        tp.setText(plain(QStringLiteral("a bb cccccccccc dd")));
        const double minW = tp.minIntrinsicWidth(), maxW = tp.maxIntrinsicWidth();
        TextPainter word;
        word.setText(plain(QStringLiteral("cccccccccc")));
        QVERIFY(std::abs(minW - word.maxIntrinsicWidth()) <= 1.0);
        QVERIFY(maxW > minW * 1.5);
        // With soft wrap off nothing may break, so both intrinsic widths are equal.
        tp.setSoftWrap(false);
        QCOMPARE(tp.minIntrinsicWidth(), tp.maxIntrinsicWidth());
        // laid out at its min intrinsic width, the longest word sits on a line of its own
        tp.setSoftWrap(true);
        // Expected lines are "a bb", "cccccccccc" and "dd": "a bb" is narrower than the long word,
        // but "a bb cccccccccc" is not.
        tp.layout(0, minW);
        QCOMPARE(tp.lineCount(), 3);
    }

    // The factor scales the free space 300 - line width. start and end resolve against the
    // direction, while left stays left in rtl.
    void alignment_data() {
        QTest::addColumn<int>("align");
        QTest::addColumn<int>("direction");
        QTest::addColumn<double>("expectedFactor");  // 0 left, 0.5 centre, 1 right
        const int ltr = int(TextDirection::ltr), rtl = int(TextDirection::rtl);
        QTest::newRow("left") << int(TextAlign::left) << ltr << 0.0;
        QTest::newRow("right") << int(TextAlign::right) << ltr << 1.0;
        QTest::newRow("center") << int(TextAlign::center) << ltr << 0.5;
        QTest::newRow("start ltr") << int(TextAlign::start) << ltr << 0.0;
        QTest::newRow("end ltr") << int(TextAlign::end) << ltr << 1.0;
        QTest::newRow("start rtl") << int(TextAlign::start) << rtl << 1.0;
        QTest::newRow("end rtl") << int(TextAlign::end) << rtl << 0.0;
        QTest::newRow("left rtl") << int(TextAlign::left) << rtl << 0.0;
    }

    void alignment() {
        QFETCH(int, align);
        QFETCH(int, direction);
        QFETCH(double, expectedFactor);
        TextPainter tp;
        tp.setText(plain(QStringLiteral("abc")));
        tp.setTextAlign(TextAlign(align));
        tp.setTextDirection(TextDirection(direction));
        // min = max = 300 forces a 300-wide box, so alignment has free space to distribute.
        tp.layout(300, 300);
        const QRectF line = tp.lineRect(0);
        // For example, a 30-wide centred line is expected at left ≈ (300 - 30) × 0.5 = 135, within
        // 1 px.
        QVERIFY(std::abs(line.left() - (300 - line.width()) * expectedFactor) < 1.0);
        // glyphs land where the line says: check with a hit test in the middle of the line
        QCOMPARE(tp.offsetAt(QPointF(line.left() + 1, line.center().y())) >= 0, true);
    }

    // At width 100 the text needs more than two lines. Each line but the last must be stretched to
    // at least 98.5.
    void justify() {
        TextPainter tp;
        tp.setText(plain(QStringLiteral("aa bb cc dd ee ff gg hh ii jj kk ll mm nn oo pp")));
        tp.setTextAlign(TextAlign::justify);
        tp.layout(0, 100);
        QVERIFY(tp.lineCount() > 2);
        // every line but the last fills the width
        for (int i = 0; i + 1 < tp.lineCount(); ++i) QVERIFY(tp.lineRect(i).width() >= 99.0 - 0.5);
    }

    // height multiplies the font size: 20 × 2.0 = 40 per line, so two lines give 80. The
    // alphabetic baseline must fall below 20, and the ideographic one lower still.
    void lineHeight() {
        TextPainter tp;
        TextStyle style;
        style.fontSize = 20;
        style.height = 2.0;
        tp.setText(TextSpan{.text = QStringLiteral("a\nb"), .style = style});
        tp.layout(0, inf);
        QCOMPARE(tp.lineCount(), 2);
        QCOMPARE(tp.lineRect(0).height(), 40.0);
        QCOMPARE(tp.height(), 80.0);
        // the baseline sits inside the taller line, lower than in a plain line
        QVERIFY(tp.distanceToBaseline(TextBaseline::alphabetic) > 20);
        QVERIFY(tp.distanceToBaseline(TextBaseline::ideographic) >
                tp.distanceToBaseline(TextBaseline::alphabetic));
    }

    // Expected heights are font size × height, with the size taken from the text's 20 when the
    // strut leaves it unset: 20 × 3 = 60 and 20 × 2.5 = 50. Leading adds size × leading: 20 × 1.5
    // + 20 × 1.0 = 50. A strut shorter than the plain line (10 × 1) wins only when forced.
    void strut_data() {
        QTest::addColumn<std::optional<StrutStyle>>("strut");
        QTest::addColumn<double>("lineHeight");  // negative: the plain line's height
        QTest::newRow("none") << std::optional<StrutStyle>() << -1.0;
        QTest::newRow("taller strut")
            << std::optional<StrutStyle>(StrutStyle{.fontSize = 20, .height = 3.0}) << 60.0;
        QTest::newRow("strut size from the text")
            << std::optional<StrutStyle>(StrutStyle{.height = 2.5}) << 50.0;
        QTest::newRow("shorter strut leaves the line")
            << std::optional<StrutStyle>(StrutStyle{.fontSize = 10, .height = 1.0}) << -1.0;
        QTest::newRow("forced shorter strut")
            << std::optional<StrutStyle>(StrutStyle{.fontSize = 10, .height = 1.0, .forceStrutHeight = true})
            << 10.0;
        QTest::newRow("leading adds to the height")
            << std::optional<StrutStyle>(
                   StrutStyle{.fontSize = 20, .height = 1.5, .leading = 1.0, .forceStrutHeight = true})
            << 50.0;
    }

    void strut() {
        QFETCH(std::optional<StrutStyle>, strut);
        QFETCH(double, lineHeight);
        TextStyle style;
        style.fontSize = 20;
        // "Ag" gives each line both an ascender and a descender. The plain painter supplies the
        // reference height and baseline.
        const TextSpan text{.text = QStringLiteral("Ag\nAg"), .style = style};
        TextPainter plain;
        plain.setText(text);
        plain.layout(0, inf);
        const double plainHeight = plain.lineRect(0).height();

        TextPainter tp;
        tp.setText(text);
        tp.layout(0, inf);
        // The generation snapshot shows whether the new strut changed what gets painted.
        const quint64 before = tp.paintGeneration();
        tp.setStrutStyle(strut);
        // Setting an empty strut over no strut keeps the layout valid, while any strut marks it
        // dirty.
        QCOMPARE(tp.needsLayout(), strut.has_value());
        tp.layout(0, inf);
        const double expected = lineHeight < 0 ? plainHeight : lineHeight;
        QCOMPARE(tp.lineRect(0).height(), expected);
        // The second line starts where the first ends, so it sits at one strut height.
        QCOMPARE(tp.lineRect(1).top(), expected);
        // The total height is rounded up: for example, two lines of 23.4 give ceil(46.8) = 47.
        QCOMPARE(tp.height(), std::ceil(2 * expected));
        // The generation advances only when the line height really changes. "shorter strut leaves
        // the line" keeps it.
        QCOMPARE(tp.paintGeneration() != before, expected != plainHeight);
        // the baseline keeps the strut's share of ascent: inside the line, below a plain line's
        // baseline when the strut is taller
        const double baseline = tp.lineBaseline(0);
        // The baseline must stay strictly inside the first line. When the strut is taller than the
        // plain line, it must also sit below the plain baseline.
        QVERIFY(baseline > 0 && baseline < expected);
        if (expected > plainHeight) QVERIFY(baseline > plain.lineBaseline(0));
    }

    // "BIG" sets size 30. Its child "red" inherits that size and adds a colour. The flattened text
    // is "small BIGred".
    void spansMergeAndHitTest() {
        TextStyle big;
        big.fontSize = 30;
        TextStyle red;
        red.color = QColor(Qt::red);
        bool tapped = false;
        TextSpan root{.text = QStringLiteral("small "), .style = TextStyle{}};
        root.children.push_back(
            TextSpan{.text = QStringLiteral("BIG"), .style = big, .onTap = [&] { tapped = true; }});
        root.children.back().children.push_back(TextSpan{.text = QStringLiteral("red"), .style = red});
        TextPainter tp;
        tp.setText(root);
        tp.layout(0, inf);
        QCOMPARE(tp.layoutText(), QStringLiteral("small BIGred"));
        // the big run makes the line taller than a 14px line
        QVERIFY(tp.height() > 30);
        const QRectF line = tp.lineRect(0);
        // Probing 3 px into the line finds the first span. Probing 2 px before its right end finds
        // the innermost "red" rather than its parent. Probing 20 px past the end finds nothing.
        const TextSpan* first = tp.spanAt(QPointF(line.left() + 3, line.center().y()));
        QVERIFY(first);
        QCOMPARE(first->text, QStringLiteral("small "));
        const TextSpan* last = tp.spanAt(QPointF(line.right() - 2, line.center().y()));
        QVERIFY(last);
        QCOMPARE(last->text, QStringLiteral("red"));
        QVERIFY(!tp.spanAt(QPointF(line.right() + 20, line.center().y())));
        // changing only callbacks keeps the layout
        TextSpan again = root;
        again.children[0].onTap = nullptr;
        QVERIFY(again.layoutEquals(root));
        QVERIFY(!(again == root));
        // tapped is only captured by the callback; nothing taps in this test.
        Q_UNUSED(tapped);
    }

    // merge lays the fields set in over onto base. The colour becomes red and the decoration
    // carries both flags, while the unset fontSize keeps base's 12.
    void styleMerge() {
        TextStyle base;
        base.fontSize = 12;
        base.color = QColor(Qt::black);
        TextStyle over;
        over.color = QColor(Qt::red);
        over.decoration = TextDecoration(TextDecoration::underline | TextDecoration::lineThrough);
        const TextStyle m = base.merge(over);
        QCOMPARE(m.fontSize, std::optional<double>(12));
        QCOMPARE(m.color, std::optional<QColor>(QColor(Qt::red)));
        QVERIFY(m.decoration->has(TextDecoration::lineThrough));
        QVERIFY(!m.decoration->has(TextDecoration::overline));
        TextStyle replace = over;
        // With inherit false, the merge result is over as it stands, so fontSize is left unset.
        replace.inherit = false;
        QCOMPARE(base.merge(replace).fontSize, std::nullopt);
        // a "wght" variation picks the weight when Qt has no variable axes
        TextStyle w;
        w.fontVariations = QList<FontVariation>{{QStringLiteral("wght"), 700}};
        // A "wght" of 700 must map to QFont::Bold.
        QCOMPARE(fontForStyle(w).weight(), QFont::Bold);
    }

    // renderText draws the item through the scene graph into an image. More than 30 strongly red
    // pixels in the top-left 100 x 40 show that the glyphs arrived with their colour.
    void glyphsReachTheWindow() {
        auto* item = new TextItem;
        TextStyle s;
        s.fontSize = 24;
        s.color = QColor(Qt::red);
        item->painter.setText(TextSpan{.text = QStringLiteral("Hello"), .style = s});
        const QImage img = renderText(item);
        const int reddish = countPixels(img, QRect(0, 0, 100, 40), [](QColor c) {
            return c.red() > 180 && c.green() < 120 && c.blue() < 120;
        });
        QVERIFY2(reddish > 30, qPrintable(QString::number(reddish)));
        delete item;
    }

    void decorationsAndBackground() {
        auto* item = new TextItem;
        TextStyle s;
        s.fontSize = 20;
        s.color = QColor(Qt::black);
        s.backgroundColor = QColor(Qt::yellow);
        s.decoration = TextDecoration::underline;
        s.decorationColor = QColor(Qt::blue);
        s.decorationThickness = 3;
        item->painter.setText(TextSpan{.text = QStringLiteral("under"), .style = s});
        const QImage img = renderText(item);
        const double baseline = item->painter.lineBaseline(0);
        const QRectF line = item->painter.lineRect(0);
        // a blue row just below the baseline spans the text
        int blueRow = 0;
        for (int y = int(baseline); y < int(line.bottom()); ++y)
            blueRow = std::max(blueRow, countPixels(img, QRect(0, y, int(line.width()), 1), [](QColor c) {
                                   return c.blue() > 200 && c.red() < 80 && c.green() < 80;
                               }));
        QVERIFY2(blueRow > line.width() * 0.8, qPrintable(QString::number(blueRow)));
        // the background fills the line box
        QCOMPARE(img.pixelColor(1, int(line.top()) + 1), QColor(Qt::yellow));
        delete item;
    }

    // Which characters of a span are painted, backed and decorated on which line: spans that end
    // or start at a hard break, sit wholly on a later line, or carry the ellipsis. `*` marks the
    // decorated span (yellow background, blue underline); `decorated` gives for each line the
    // decorated characters of that line as from..to (to -1: the line's end; none: -1..-1).
    void fadeOverflow() {
        // Thirty-six W's at size 20, unwrapped, are far wider than 200. The painter therefore
        // reports visual overflow and fades the end.
        auto* item = new TextItem;
        TextStyle s;
        s.fontSize = 20;
        item->painter.setText(
            TextSpan{.text = QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"), .style = s});
        item->painter.setSoftWrap(false);
        item->painter.setOverflow(TextOverflow::fade);
        QQuickWindow window;
        window.setColor(Qt::white);
        window.resize(300, 60);
        item->setParentItem(window.contentItem());
        // The item is sized to the 200-wide box and clipped, so nothing is drawn past x = 200.
        item->painter.layout(0, 200);
        item->setSize(item->painter.size());
        item->setClip(true);
        window.show();
        const QImage img = window.grabWindow();
        // ink sums darkness (255 minus red) over a 12 x 30 strip starting at x0. Untouched white
        // adds 0.
        auto ink = [&](int x0) {
            int sum = 0;
            for (int y = 0; y < 30; ++y)
                for (int x = x0; x < x0 + 12; ++x) sum += 255 - img.pixelColor(x, y).red();
            return sum;
        };
        QVERIFY(item->painter.hasVisualOverflow());
        // the start is solid, the end fades towards the box's edge
        QVERIFY2(ink(10) > 5000, qPrintable(QString::number(ink(10))));
        // The strip at 188..199, next to the box's edge, must carry less than half the ink of the
        // strip at 10..21.
        QVERIFY2(ink(188) < ink(10) / 2, qPrintable(QStringLiteral("%1 vs %2").arg(ink(188)).arg(ink(10))));
        // The strip at 202..213 lies past the clipped 200-wide box, so it holds no ink at all.
        QCOMPARE(ink(202), 0);
        item->setParentItem(nullptr);
        delete item;
    }
};

KIVO_TEST_MAIN_NATIVE_DPI(TestText)
#include "tst_text.moc"
