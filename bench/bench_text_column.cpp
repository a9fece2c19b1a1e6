// Time to first frame and memory per text for 10,000 single-line texts in a column: the
// toolkit's Text widgets in a Column against plain Qt Quick Text items in a Qt Quick Column.
//
// Each variant runs in a child process of its own (so memory deltas do not mix); the parent
// prints the medians of a few runs and the ratios. Run it in a real X server for the OpenGL
// renderer:  xvfb-run -a build/bench/bench_text_column
// The floor uses Qt Quick's own QQuickText and QQuickColumn items (created from C++, so no QML
// modules are needed).
#include "ui/foundation/widget_root.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/text.h"
#include "ui/widgets/unconstrained_box.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
// Qt's private headers still say `emit`, which the build's QT_NO_KEYWORDS switches off.
#ifndef emit
#define emit
#endif
#include <QtQuick/private/qquickpositioners_p.h>
#include <QtQuick/private/qquicktext_p.h>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include <unistd.h>
#include "bench_support.h"

namespace {

constexpr int kTexts = 10000;
constexpr int kRuns = 3;

using bench::rssKb;
using bench::waitForFrame;

int runVariant(const QString& mode) {
    QQuickWindow window;
    window.resize(800, 600);
    window.setColor(Qt::white);
    window.show();
    waitForFrame(window);  // the graphics context is set up before measuring
    {
        // shape once so that loading the font file counts for neither variant
        QFont f(QStringLiteral("Roboto"));
        f.setPixelSize(14);
        QTextLayout warm(QStringLiteral("Text number 0"), f);
        warm.beginLayout();
        warm.createLine();
        warm.endLayout();
    }
    std::unique_ptr<ui::WidgetRoot> root;

    const double rss0 = rssKb();
    QElapsedTimer timer;
    timer.start();
    if (mode == QLatin1String("quick")) {
        // The same items a QML "Column { Text {...} ... }" makes, created from C++.
        QFont font(QStringLiteral("Roboto"));
        font.setPixelSize(14);
        auto* column = new QQuickColumn(window.contentItem());
        column->setParentItem(window.contentItem());
        for (int i = 0; i < kTexts; ++i) {
            auto* text = new QQuickText(column);
            text->setFont(font);
            text->setText(QStringLiteral("Text number %1").arg(i));
            text->setParentItem(column);
        }
    } else {
        root = std::make_unique<ui::WidgetRoot>(&window);
        ui::WidgetList texts;
        texts.reserve(kTexts);
        for (int i = 0; i < kTexts; ++i)
            texts.push_back(ui::make<ui::Text>(QStringLiteral("Text number %1").arg(i)));
        root->setWidget(ui::make<ui::UnconstrainedBox>(
            {.constrainedAxis = ui::Axis::horizontal,
             .alignment = ui::Alignment::topLeft,
             .child = ui::make<ui::Column>({.settings = {.mainAxisSize = ui::MainAxisSize::min,
                                                         .crossAxisAlignment = ui::CrossAxisAlignment::start},
                                            .children = std::move(texts)})}));
    }
    waitForFrame(window);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    const double rss1 = rssKb();
    std::printf("ttff_ms=%.1f rss_kb=%.0f\n", ms, rss1 - rss0);
    return 0;
}

struct Result {
    double ms = 0, kb = 0;
};

Result runChild(const QString& program, const QString& mode) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, {QStringLiteral("--variant=") + mode});
    p.waitForFinished(300000);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    Result r;
    for (const QString& part : out.simplified().split(QLatin1Char(' '))) {
        if (part.startsWith(QLatin1String("ttff_ms="))) r.ms = part.mid(8).toDouble();
        if (part.startsWith(QLatin1String("rss_kb="))) r.kb = part.mid(7).toDouble();
    }
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a.startsWith(QLatin1String("--variant="))) {
            QGuiApplication app(argc, argv);
            return runVariant(a.mid(10));
        }
    }
    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    auto median = [&](const QString& mode) {
        std::vector<Result> rs;
        for (int i = 0; i < kRuns; ++i) rs.push_back(runChild(self, mode));
        std::sort(rs.begin(), rs.end(), [](const Result& a, const Result& b) { return a.ms < b.ms; });
        Result m;
        m.ms = rs[rs.size() / 2].ms;
        std::vector<double> kbs;
        for (const Result& r : rs) kbs.push_back(r.kb);
        std::sort(kbs.begin(), kbs.end());
        m.kb = kbs[kbs.size() / 2];
        return m;
    };
    const Result quick = median(QStringLiteral("quick"));
    const Result ours = median(QStringLiteral("toolkit"));
    std::printf("%d single-line texts in a column, first frame (median of %d runs)\n", kTexts, kRuns);
    std::printf("  %-28s %10s %16s\n", "", "ms", "bytes per text");
    std::printf("  %-28s %10.1f %16.0f\n", "Qt Quick Text in Column", quick.ms, quick.kb * 1024 / kTexts);
    std::printf("  %-28s %10.1f %16.0f\n", "toolkit Text in Column", ours.ms, ours.kb * 1024 / kTexts);
    std::printf("  ratio time %.2f, ratio memory %.2f\n", quick.ms > 0 ? ours.ms / quick.ms : 0.0,
                quick.kb > 0 ? ours.kb / quick.kb : 0.0);
    return 0;
}
