// The cost of one small "updateControlProps" (reducer plus dispatch plus delivery to
// bindings) against the number of controls in the state, and of one
// "pageControlsBatch" of 10,000 updates. Prints microseconds per action.
//
// Floor: the same one-attribute change made to a plain QHash of all controls that is
// copied first (what a reducer without a persistent map would pay).
#include "kivo/models/control_view_model.h"
#include "kivo/reducers.h"
#include "kivo/store.h"
#include "ui/foundation/debug.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>

#include <cstdio>
#include <memory>
#include <vector>

using namespace kivo;

namespace {

// A page with `n` controls in a tree of fan-out 32 (columns of texts), like a long page.
AppState makeState(int n) {
    ControlMap map;
    std::vector<QStringList> children(size_t(n) + 1);
    std::vector<QString> ids(size_t(n) + 1);
    ids[0] = QStringLiteral("page");
    for (int i = 1; i <= n; ++i) ids[size_t(i)] = QStringLiteral("c%1").arg(i);
    for (int i = 1; i <= n; ++i) children[size_t((i - 1) / 32)].push_back(ids[size_t(i)]);
    for (int i = 0; i <= n; ++i) {
        const QString parent = i == 0 ? QString() : ids[size_t((i - 1) / 32)];
        const QString type =
            children[size_t(i)].isEmpty() ? QStringLiteral("text") : QStringLiteral("column");
        map.insert(ids[size_t(i)],
                   Control(ids[size_t(i)], parent, type, std::nullopt, children[size_t(i)],
                           AttrMap::fromEntries({{QStringLiteral("value"), QStringLiteral("v")},
                                                 {QStringLiteral("size"), QStringLiteral("14")}})));
    }
    return AppState::initial().copyWith(
        {.sessionId = QStringLiteral("s"), .isLoading = false, .controls = map});
}

template <typename F>
double microsecondsPer(int iterations, F&& f) {
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < iterations; ++i) f(i);
    return double(timer.nsecsElapsed()) / 1000.0 / iterations;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ui::setDebugPrinter({});
    std::printf("updateControlProps of one attribute (microseconds per action)\n");
    std::printf("%10s %12s %18s %22s %18s %8s\n", "controls", "reducer", "dispatch+deliver",
                "same, 1k bindings", "floor (copy hash)", "ratio");
    for (int n : {1000, 10000, 100000}) {
        const AppState initial = makeState(n);
        const QString target = QStringLiteral("c%1").arg(n);  // a leaf
        const QString parent = initial.controls.find(target)->parentId();

        // Reducer alone.
        AppState state = initial;
        const double reducer = microsecondsPer(20000, [&](int i) {
            state = appReducer(state, UpdateControlPropsAction{{{PropertyChange{
                                          target, {{QStringLiteral("value"), QString::number(i)}}}}}});
        });

        // Dispatch with delivery to the bindings of the changed control and its parent.
        Store store(initial);
        int rebuilds = 0;
        auto bind = [&](const QString& id) {
            return std::make_unique<StoreBinding<ControlViewModel>>(
                store, [id](const Store&, const AppState& s) { return ControlViewModel::fromState(s, id); },
                [&](const ControlViewModel&) { ++rebuilds; });
        };
        std::vector<std::unique_ptr<StoreBinding<ControlViewModel>>> bindings;
        bindings.push_back(bind(target));
        bindings.push_back(bind(parent));
        const double dispatch = microsecondsPer(20000, [&](int i) {
            store.dispatch(UpdateControlPropsAction{
                {{PropertyChange{target, {{QStringLiteral("value"), QString::number(i)}}}}}});
            store.flush();
        });

        // The same with 1,000 more bound texts (a screenful and more): each costs one view-model
        // computation and one comparison per published state, whatever the size of the page.
        for (int i = n - 999; i <= n; ++i) bindings.push_back(bind(QStringLiteral("c%1").arg(i)));
        const double withBindings = microsecondsPer(2000, [&](int i) {
            store.dispatch(UpdateControlPropsAction{
                {{PropertyChange{target, {{QStringLiteral("value"), QString::number(i)}}}}}});
            store.flush();
        });

        // Floor: copying a plain hash of every control for each change.
        QHash<QString, Control> hash;
        initial.controls.forEach([&](const QString& k, const Control& v) { hash.insert(k, v); });
        const int floorIterations = n >= 100000 ? 20 : 200;
        const double floor = microsecondsPer(floorIterations, [&](int i) {
            QHash<QString, Control> copy = hash;
            const Control c = copy.value(target);
            AttrMap attrs = c.attrs();
            attrs.insert(QStringLiteral("value"), QString::number(i));
            copy.insert(target, c.copyWith(attrs));
            hash = std::move(copy);
        });
        std::printf("%10d %12.2f %18.2f %22.2f %18.2f %7.0fx\n", n, reducer, dispatch, withBindings, floor,
                    floor / dispatch);
        if (rebuilds == 0) std::printf("(no rebuilds: the bindings did not see the changes)\n");
    }

    // One batch of 10,000 updates (each to a different control) on a state of 100,000 controls.
    {
        const AppState initial = makeState(100000);
        QJsonArray entries;
        for (int i = 0; i < 10000; ++i) {
            QJsonObject record{{QStringLiteral("i"), QStringLiteral("c%1").arg(90000 + i)},
                               {QStringLiteral("value"), QStringLiteral("b%1").arg(i)}};
            entries.push_back(QJsonObject{
                {QStringLiteral("action"), QStringLiteral("updateControlProps")},
                {QStringLiteral("payload"), QJsonObject{{QStringLiteral("props"), QJsonArray{record}}}}});
        }
        const PageControlsBatchPayload batch = PageControlsBatchPayload::fromJson(entries);
        Store store(initial);
        const int iterations = 10;
        const double perBatch = microsecondsPer(iterations, [&](int) {
            store.dispatch(PageControlsBatchAction{batch});
            store.flush();
        });
        std::printf(
            "\npageControlsBatch of 10,000 updates on 100,000 controls: %.0f microseconds per batch "
            "(%.2f per update)\n",
            perBatch, perBatch / 10000);
    }
    return 0;
}
