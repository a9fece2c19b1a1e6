// Painting text: which characters of a span are painted on which line, under both paint paths,
// and the scene-graph subtree kept and updated in place across frames.
#include "support/test_main.h"
#include "ui/support/text_item.h"
#include "ui/text/text_painter.h"

#include <QGuiApplication>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGNode>
#include <QtTest>

#include <limits>

using namespace ui;
using namespace ui::test;

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

}  // namespace

class TestTextPaint : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void runsOnTheirLines_data() {
        QTest::addColumn<QStringList>("spans");
        QTest::addColumn<int>("maxLines");  // 0: none; with a limit the overflow is an ellipsis
        QTest::addColumn<QList<QPoint>>("decorated");
        const QPoint none(-1, -1);
        QTest::newRow("span ends at the break")
            << QStringList{"*under\n", "plain"} << 0 << QList<QPoint>{{0, 5}, none};
        QTest::newRow("span starts with the break")
            << QStringList{"plain", "*\nunder"} << 0 << QList<QPoint>{none, {0, 5}};
        QTest::newRow("span wholly on the second line")
            << QStringList{"plain\nabc", "*DEF", "ghi"} << 0 << QList<QPoint>{none, {3, 6}};
        QTest::newRow("span across the break")
            << QStringList{"abc", "*DEF\nGHI", "jkl"} << 0 << QList<QPoint>{{3, 6}, {0, 3}};
        QTest::newRow("span of only the break")
            << QStringList{"plain", "*\n", "next"} << 0 << QList<QPoint>{none, none};
        QTest::newRow("third line") << QStringList{"a\nb\nabc", "*DEF"} << 0
                                    << QList<QPoint>{none, none, {3, 6}};
        QTest::newRow("ellipsis carries the last run")
            << QStringList{"abc", "*DEF\nghi"} << 1 << QList<QPoint>{{3, -1}};
    }

    void runsOnTheirLines() {
        QFETCH(QStringList, spans);
        QFETCH(int, maxLines);
        QFETCH(QList<QPoint>, decorated);
        TextStyle plainStyle;
        plainStyle.fontSize = 16;
        plainStyle.color = QColor(Qt::black);
        TextStyle marked;
        marked.backgroundColor = QColor(Qt::yellow);
        marked.decoration = TextDecoration::underline;
        marked.decorationColor = QColor(Qt::blue);
        marked.decorationThickness = 2;
        TextSpan root{.style = plainStyle};
        for (const QString& s : spans) {
            const bool mark = s.startsWith(QLatin1Char('*'));
            root.children.push_back(
                TextSpan{.text = mark ? s.mid(1) : s, .style = mark ? std::optional(marked) : std::nullopt});
        }
        // the width of the first characters of a line, in the same font (with the last glyph's overhang,
        // which backgrounds do not cover: hence a tolerance of a few pixels)
        auto advance = [&](const QString& text) {
            if (text.isEmpty()) return 0.0;
            TextPainter tp;
            tp.setText(TextSpan{.text = text, .style = plainStyle});
            tp.layout(0, inf);
            return tp.lineRect(0).width();
        };

        auto* item = new TextItem;
        item->painter.setText(root);
        if (maxLines > 0) {
            item->painter.setMaxLines(maxLines);
            item->painter.setOverflow(TextOverflow::ellipsis);
        }
        const QImage nodes = renderText(item, QSize(300, 100));
        TextPainter& tp = item->painter;
        QCOMPARE(tp.lineCount(), decorated.size());
        QImage painted(300, 100, QImage::Format_RGB32);
        painted.fill(Qt::white);
        {
            QPainter p(&painted);
            tp.paint(p, QPointF(0, 0));
        }
        const QStringList lineTexts = tp.layoutText().split(QChar::LineSeparator);
        for (const bool viaNodes : {false, true}) {
            const QImage& img = viaNodes ? nodes : painted;
            const char* path = viaNodes ? "nodes" : "QPainter";
            for (int i = 0; i < tp.lineCount(); ++i) {
                const QRect band = tp.lineRect(i).toAlignedRect().adjusted(0, 1, 0, -1);
                const QRect row(0, band.top() + 1, 300, 1);  // above the glyphs: only the background
                int left = -1, right = -1;
                for (int x = 0; x < 300; ++x)
                    if (isYellow(img.pixelColor(x, row.top()))) {
                        if (left < 0) left = x;
                        right = x;
                    }
                const int blue = countPixels(img, QRect(0, band.top(), 300, band.height()), isBlue);
                const QString where = QStringLiteral("%1, line %2").arg(QLatin1String(path)).arg(i);
                if (decorated[i].x() < 0) {
                    QVERIFY2(left < 0, qPrintable(where + QStringLiteral(": background at %1").arg(left)));
                    QVERIFY2(blue == 0, qPrintable(where + QStringLiteral(": underline")));
                    continue;
                }
                const QString line = lineTexts.value(i);
                const double x1 = tp.lineRect(i).left() + advance(line.left(decorated[i].x()));
                const double x2 = decorated[i].y() < 0
                                      ? tp.lineRect(i).right()
                                      : tp.lineRect(i).left() + advance(line.left(decorated[i].y()));
                const QString span =
                    QStringLiteral(": %1..%2, expected %3..%4").arg(left).arg(right).arg(x1).arg(x2);
                QVERIFY2(left >= 0 && std::abs(left - x1) <= 2.5 && std::abs(right + 1 - x2) <= 2.5,
                         qPrintable(where + span));
                QVERIFY2(blue >= (x2 - x1) * 0.8, qPrintable(where + QStringLiteral(": %1 blue").arg(blue)));
            }
        }
        delete item;
    }

    // The scene-graph subtree is kept while the text paints the same, updated in place when only
    // values change, and rebuilt when its nodes change.
    void nodesKeptAndUpdatedInPlace() {
        QQuickWindow window;  // declared first: the item goes before its window
        auto item = std::make_unique<TextItem>();
        TextStyle s;
        s.fontSize = 24;
        s.color = QColor(Qt::red);
        item->painter.setText(TextSpan{.text = QStringLiteral("Hello"), .style = s});
        window.setColor(Qt::white);
        window.resize(300, 80);
        item->setParentItem(window.contentItem());
        item->painter.layout(0, 300);
        item->setSize(item->painter.size());
        window.show();
        // Nodes live as long as the window's scene graph: a window that is not exposed yet renders
        // a grab with a scene graph of its own (OpenGL) and drops it afterwards.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto reddish = [](QColor c) { return c.red() > 180 && c.green() < 120 && c.blue() < 120; };
        auto greenish = [](QColor c) { return c.green() > 100 && c.red() < 80 && c.blue() < 80; };
        QImage img = window.grabWindow();
        QVERIFY(countPixels(img, QRect(0, 0, 100, 40), reddish) > 30);
        QSGNode* const root = item->node;
        const QList<quintptr> children = childrenOf(root);
        QVERIFY(!children.empty());

        // a relayout at other widths with the same result paints nothing new
        const quint64 generation = item->painter.paintGeneration();
        item->painter.layout(0, 250);
        QCOMPARE(item->painter.paintGeneration(), generation);
        item->painter.sizeFor(0, 20);  // measuring at another width keeps the painted layout
        QCOMPARE(item->painter.paintGeneration(), generation);
        item->update();
        window.grabWindow();
        QCOMPARE(address(item->node), address(root));
        QCOMPARE(*item->rebuilds, 0);
        QCOMPARE(childrenOf(root), children);

        // a colour-only change updates the same nodes and shows the new colour
        s.color = QColor(0, 160, 0);
        item->painter.setText(TextSpan{.text = QStringLiteral("Hello"), .style = s});
        item->painter.layout(0, 250);
        QVERIFY(item->painter.paintGeneration() != generation);
        item->update();
        img = window.grabWindow();
        QCOMPARE(address(item->node), address(root));
        QCOMPARE(*item->rebuilds, 0);
        QCOMPARE(childrenOf(root), children);
        QCOMPARE(countPixels(img, QRect(0, 0, 100, 40), reddish), 0);
        QVERIFY(countPixels(img, QRect(0, 0, 100, 40), greenish) > 30);

        // a background adds a node: the subtree is rebuilt with it
        s.backgroundColor = QColor(Qt::yellow);
        item->painter.setText(TextSpan{.text = QStringLiteral("Hello"), .style = s});
        item->painter.layout(0, 250);
        item->update();
        img = window.grabWindow();
        QCOMPARE(address(item->node), address(root));
        QCOMPARE(childrenOf(root).size(), children.size() + 1);
        QCOMPARE(*item->rebuilds, 1);
        QCOMPARE(img.pixelColor(1, 1), QColor(Qt::yellow));
    }
};

KIVO_TEST_MAIN_NATIVE_DPI(TestTextPaint)
#include "tst_text_paint.moc"
