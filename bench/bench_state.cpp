// How fast a session payload becomes the control map, what a control costs in
// memory, and what one attribute change of a large state costs.
//
//   build/bench/bench_state [controls=10000]
#include "kivo/models/app_state.h"
#include "kivo/protocol/json_writer.h"
#include "kivo/protocol/message.h"
#include "kivo/protocol/register_web_client_response.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <malloc.h>

#include <cstdio>
#include <vector>

using namespace kivo;

namespace {

// mallinfo2 is glibc's heap report. uordblks counts bytes in allocated chunks and hblkhd counts
// bytes in mmap'd blocks, so their sum is the live heap. Only differences between two readings are
// used.
size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// A page of `count` controls: rows of a list, each with a few texts and a button,
// attributes of the sizes real pages carry.
QByteArray sessionText(int count) {
    JsonWriter w;
    w.beginObject().key(u"action").string(u"registerWebClient").key(u"payload").beginObject();
    w.key(u"session").beginObject().key(u"id").string(u"bench").key(u"controls").beginObject();
    const int perRow = 4;
    // Each row is one row control plus three children, and the page and the list account for the
    // 2. For example, 10000 gives (9998)/4 = 2499 rows, which is 9998 controls; the remainder of
    // the division is dropped.
    const int rows = (count - 2) / perRow;
    w.key(u"page").beginObject().key(u"i").string(u"page").key(u"p").string(u"").key(u"t").string(u"page");
    w.key(u"n")
        .null()
        .key(u"c")
        .beginArray()
        .string(u"list")
        .endArray()
        .key(u"route")
        .string(u"/")
        .endObject();
    w.key(u"list").beginObject().key(u"i").string(u"list").key(u"p").string(u"page").key(u"t").string(
        u"listview");
    // The list names every row as a child before any row record is written.
    w.key(u"n").null().key(u"c").beginArray();
    for (int r = 0; r < rows; ++r) w.string(QStringLiteral("r%1").arg(r));
    w.endArray().key(u"spacing").string(u"4.0").key(u"expand").string(u"1").endObject();
    for (int r = 0; r < rows; ++r) {
        const QString row = QStringLiteral("r%1").arg(r);
        w.key(row).beginObject().key(u"i").string(row).key(u"p").string(u"list").key(u"t").string(u"row");
        w.key(u"n").null().key(u"c").beginArray();
        for (int k = 1; k < perRow; ++k) w.string(QStringLiteral("%1_%2").arg(row).arg(k));
        w.endArray().key(u"spacing").string(u"8.0").key(u"vertical_alignment").string(u"center").endObject();
        for (int k = 1; k < perRow; ++k) {
            const QString id = QStringLiteral("%1_%2").arg(row).arg(k);
            // Cells 1 and 2 are texts and cell 3 is the button.
            const bool button = k == perRow - 1;
            w.key(id).beginObject().key(u"i").string(id).key(u"p").string(row);
            w.key(u"t")
                .string(button ? u"elevatedbutton" : u"text")
                .key(u"n")
                .null()
                .key(u"c")
                .beginArray()
                .endArray();
            if (button) {
                w.key(u"text").string(u"Open").key(u"icon").string(u"open_in_new");
            } else {
                w.key(u"value").string(QStringLiteral("Row %1, cell %2").arg(r).arg(k));
                w.key(u"size").string(u"14.0").key(u"color").string(u"onsurfacevariant");
            }
            w.endObject();
        }
    }
    // These calls close the controls object and the session, add appInactive and error to the
    // payload, and then close the payload and the message.
    w.endObject()
        .endObject()
        .key(u"appInactive")
        .boolean(false)
        .key(u"error")
        .string(u"")
        .endObject()
        .endObject();
    return w.text().toUtf8();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // A non-numeric argument gives 0 from toInt.
    const int requested = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;
    const QByteArray text = sessionText(requested);

    // Parse: JSON text to the control map, best of a few runs.
    double bestParseMs = 1e9, bestBuildMs = 1e9;
    qsizetype controls = 0;
    // Parse time and build time are each the minimum over five runs. The two minima can come from
    // different runs.
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        const Message message = Message::fromUtf8(text);
        const double parsed = timer.nsecsElapsed() / 1e6;
        const auto response = RegisterWebClientResponse::fromJson(message.payload.toObject());
        const double built = timer.nsecsElapsed() / 1e6;
        controls = response.session->controls.size();
        bestParseMs = std::min(bestParseMs, parsed);
        bestBuildMs = std::min(bestBuildMs, built - parsed);
    }

    // Memory of the control map alone, the JSON document released.
    const size_t before = heapInUse();
    AppState state = AppState::initial();
    {
        const auto response = RegisterWebClientResponse::fromJson(Message::fromUtf8(text).payload.toObject());
        state = state.copyWith({.controls = response.session->controls});
    }
    const size_t after = heapInUse();

    // Copy the state, change one attribute of one control, publish the new state.
    const int changes = 200000;
    QStringList ids;
    // The identifiers are collected once, before timing starts.
    state.controls.forEach([&](const QString& id, const Control&) { ids << id; });
    QElapsedTimer timer;
    timer.start();
    AppState current = state;
    for (int i = 0; i < changes; ++i) {
        // A stride of 7919 spreads the changes over the map. With 9998 ids, i=1 picks index 7919
        // and i=2 picks 15838 % 9998 = 5840. For 200000 changes, i*7919 stays below the int limit.
        const QString& id = ids[(i * 7919) % ids.size()];
        // This reference into current is used before current is replaced further down, while it
        // still refers to a live map.
        const Control& control = *current.controls.find(id);
        AttrMap attrs = control.attrs();
        attrs.insert(QStringLiteral("value"), QString::number(i));
        AppState next = current.copyWith({});
        next.controls.insert(id, control.copyWith(attrs));
        // Moving next into current releases the previous state, so only one state lives on between
        // iterations.
        current = std::move(next);
    }
    const double perChangeUs = timer.nsecsElapsed() / 1e3 / changes;
    // What a change costs in memory while every earlier state is still held (as an
    // undo history or a subscriber that has not caught up would hold them).
    const int kept = 2000;
    std::vector<AppState> history;
    // Reserving before the baseline keeps the vector's own growth out of the per-change figure.
    history.reserve(kept);
    const size_t beforeHistory = heapInUse();
    for (int i = 0; i < kept; ++i) {
        const QString& id = ids[(i * 7919) % ids.size()];
        AttrMap attrs = current.controls.find(id)->attrs();
        attrs.insert(QStringLiteral("value"), QString::number(i));
        AppState next = current.copyWith({});
        next.controls.insert(id, current.controls.find(id)->copyWith(attrs));
        // Every earlier state stays referenced. The heap growth divided by kept is therefore what
        // each retained change adds.
        history.push_back(current);
        current = std::move(next);
    }
    const size_t perChangeBytes = (heapInUse() - beforeHistory) / kept;

    std::printf("controls                         %lld\n", static_cast<long long>(controls));
    std::printf("payload bytes                    %lld\n", static_cast<long long>(text.size()));
    std::printf("parse JSON text (ms)             %.2f\n", bestParseMs);
    std::printf("build control map (ms)           %.2f\n", bestBuildMs);
    std::printf("parse + build (ms)               %.2f\n", bestParseMs + bestBuildMs);
    // The divisor is the control count from the last parse run.
    std::printf("control map bytes per control    %.0f\n", double(after - before) / double(controls));
    std::printf("copy + change one attribute (us) %.3f\n", perChangeUs);
    std::printf("bytes kept per retained change   %lld\n", static_cast<long long>(perChangeBytes));
    return 0;
}
