// The cost of reading attribute values: the full theme fixture (every component theme set) read
// cold, the same theme text again (kept by the theme cache), and 10,000 mixed attribute values
// (colours, text styles, per-state colours and borders) read through their grammars. Prints
// microseconds.
#include "kivo/models/control.h"
#include "kivo/utils/borders.h"
#include "kivo/utils/colors.h"
#include "kivo/utils/text_styles.h"
#include "kivo/utils/theme_cache.h"
#include "kivo/utils/themes.h"
#include "kivo/utils/widget_state_values.h"
#include "ui/foundation/debug.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace kivo;
using namespace ui::material;

namespace {

// Times a single call of f with a QElapsedTimer and turns its nanoseconds into microseconds;
// whatever f returns is dropped, so only the work done inside the call is measured.
template <typename F>
double microseconds(F&& f) {
    QElapsedTimer timer;
    timer.start();
    f();
    return double(timer.nsecsElapsed()) / 1000.0;
}

// Takes the samples by value and sorts that copy. With an even count it picks the upper of the two
// middle values: for 50 samples that is index 25, the 26th smallest. For 5 runs it is index 2, the
// true middle.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// One control per value, each with one attribute of one kind; the texts vary so that nothing
// can be shared between them.
std::vector<std::pair<int, Control>> mixedControls(int n) {
    std::vector<std::pair<int, Control>> controls;
    controls.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        // The kind cycles 0 to 3, so each of the four readers gets a quarter of the controls,
        // 2,500 of 10,000.
        const int kind = i % 4;
        QString value;
        switch (kind) {
            case 0:
                // Every index divisible by 8 is also kind 0, so half of the colours are a role
                // name with an opacity from 0.1 to 0.9. The rest are 0xFF000000 plus a remainder
                // below 0xFFFFFF. That sum is at most 0xFFFFFFFE, so it fits in an unsigned and
                // always prints as eight hex digits.
                value = i % 8 == 0 ? QStringLiteral("primary,0.%1").arg(i % 9 + 1)
                                   : QStringLiteral("#%1").arg(
                                         0xFF000000u + unsigned(i) * 2654435u % 0xFFFFFF, 8, 16);
                break;
            case 1:
                // The size runs from 10 to 29, and the weight and colour suffix both step by
                // hundreds from 100 to 900.
                value = QStringLiteral(
                            R"({"size": %1, "weight": "w%2", "color": "red%3", "letter_spacing": 0.5})")
                            .arg(10 + i % 20)
                            .arg((i % 9 + 1) * 100)
                            .arg((i % 9 + 1) * 100);
                break;
            case 2:
                // The hex part is padded with zeros to six digits, so each per-state map keeps the
                // same shape while its text differs.
                value =
                    QStringLiteral(R"({"hovered": "#ff%1", "pressed,focused": "blue", "": "onsurface,0.5"})")
                        .arg(i % 0xFFFFFF, 6, 16, QChar(u'0'));
                break;
            default:
                value = QStringLiteral(R"({"t": {"w": %1, "c": "green"}, "b": {"w": 2, "c": "#%2"}})")
                            .arg(i % 5 + 1)
                            .arg(i % 0xFFFFFF, 6, 16, QChar(u'0'));
                break;
        }
        // Each control is "c<i>" under "page" with one attribute "v". The kind is kept beside it
        // so the timed loop picks the reader without inspecting the text.
        controls.emplace_back(
            kind, Control(QStringLiteral("c%1").arg(i), QStringLiteral("page"), QStringLiteral("container"),
                          std::nullopt, {}, AttrMap::fromEntries({{QStringLiteral("v"), value}})));
    }
    return controls;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ui::setDebugPrinter({});

    // The directory comes from a compile-time string macro joined to the file name. A missing
    // fixture ends the run with exit code 1 before anything is timed.
    QFile f(QStringLiteral(KIVO_TEST_DATA_DIR "/theme_full.json"));
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "theme fixture missing\n");
        return 1;
    }
    const Control page(QStringLiteral("page"), QString(), QStringLiteral("page"), std::nullopt, {},
                       AttrMap::fromEntries({{QStringLiteral("theme"), QString::fromUtf8(f.readAll())}}));

    // The first read pays one-time set-up (tables, fonts); it is shown apart.
    const double first = microseconds([&] { parseTheme(page, u"theme", Brightness::light); });
    std::vector<double> cold, cached, shared;
    for (int i = 0; i < 50; ++i) {
        // The cache is cleared first, so the cold read cannot be served by the previous
        // iteration's entry. The cold read then fills the cache for the cached and shared reads
        // that follow it.
        themeCache().clear();
        cold.push_back(microseconds([&] { parseTheme(page, u"theme", Brightness::light); }));
        cached.push_back(microseconds([&] { parseTheme(page, u"theme", Brightness::light); }));
        shared.push_back(microseconds([&] { parseSharedTheme(page, u"theme", Brightness::light); }));
    }
    // Floor: an empty theme object, which only builds the fresh base theme and its iOS-style theme.
    const Control emptyPage(QStringLiteral("page"), QString(), QStringLiteral("page"), std::nullopt, {},
                            AttrMap::fromEntries({{QStringLiteral("theme"), QStringLiteral("{}")}}));
    std::vector<double> empty;
    for (int i = 0; i < 50; ++i) {
        // This is cleared on every pass, so the empty object is also read cold each time.
        themeCache().clear();
        empty.push_back(microseconds([&] { parseTheme(emptyPage, u"theme", Brightness::light); }));
    }
    const double themeCold = median(cold);
    const double themeCached = median(cached);
    std::printf("full theme fixture (microseconds per read, median of 50)\n");
    std::printf("  first read in the process %10.1f\n", first);
    std::printf("  cold                      %10.1f\n", themeCold);
    std::printf("  cached                    %10.1f\n", themeCached);
    std::printf("  cached, shared            %10.1f\n", median(shared));
    std::printf("  floor: empty object, cold %10.1f\n", median(empty));

    // All 10,000 values are read against this one light scheme.
    const ThemeData theme = ThemeData::light();
    const ColorScheme* scheme = &theme.colorScheme;
    const auto controls = mixedControls(10000);
    // This counts successful reads summed over all five runs. The printout divides by 5, so it
    // shows at most 10,000 when every value parses.
    int read = 0;
    std::vector<double> runs;
    for (int run = 0; run < 5; ++run) {
        // One timer covers the whole loop over 10,000 controls, so the per-value figure printed
        // below is this run time divided by 10,000.
        runs.push_back(microseconds([&] {
            for (const auto& [kind, control] : controls) {
                switch (kind) {
                    case 0:
                        read += parseColor(scheme, control.attrString(u"v")).has_value();
                        break;
                    case 1:
                        read += parseTextStyle(scheme, control, u"v").has_value();
                        break;
                    case 2:
                        read += parseWidgetStateColor(scheme, control, u"v").has_value();
                        break;
                    default:
                        read += parseBorder(scheme, control, u"v").has_value();
                        break;
                }
            }
        }));
    }
    const double values = median(runs);
    std::printf(
        "10,000 mixed values (colours, text styles, per-state colours, borders): %.1f us total, "
        "%.3f us each, %d read\n",
        values, values / 10000.0, read / 5);
    std::printf("result: theme_cold_us=%.1f theme_cached_us=%.1f value_us=%.1f\n", themeCold, themeCached,
                values);
    return 0;
}
