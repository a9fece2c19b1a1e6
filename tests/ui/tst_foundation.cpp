// The element tree: reconciliation by type and key, state lifetime, inherited values, build
// scheduling, global keys and build errors shown in place.
#include "support/layout_fixtures.h"
#include "support/test_main.h"
#include "ui/foundation/element.h"
#include "ui/foundation/error_widget.h"
#include "ui/rendering/error_box.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/align.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/layout_builder.h"
#include "ui/widgets/sized_box.h"

#include <QCoreApplication>
#include <QtTest>
#include <stdexcept>

using namespace ui;
using fixtures::box;

namespace {

// Records every lifecycle call into a shared log.
struct Log {
    // Entries are appended in call order, and the tests compare the whole list, so the order of
    // lifecycle calls is part of what they check.
    QStringList lines;
    void add(const QString& s) { lines << s; }
};

// A stateful widget whose state logs each lifecycle step with the widget's label, so tests can
// tell from the log which state instance was created, updated, rebuilt or disposed.
class Probe : public StatefulWidget {
  public:
    struct Args {
        Key key;
        QString label;
        Log* log = nullptr;
        bool throwInInit = false;
    };
    explicit Probe(Args a) : StatefulWidget(a.key), label(a.label), log(a.log), throwInInit(a.throwInInit) {}
    const QString label;
    Log* log;
    const bool throwInInit;
    std::unique_ptr<StateBase> createState() const override;
};

// Holds counters that outlive rebuilds. A test that sees a nonzero counter after a rebuild knows
// the same state object was kept rather than recreated.
class ProbeState : public State<Probe> {
  public:
    int builds = 0;
    int counter = 0;
    QString lastOldLabel;
    void initState() override {
        widget().log->add("init " + widget().label);
        // The throw comes after the log entry, so a failing probe still logs "init x" but never
        // reaches build.
        if (widget().throwInInit) throw std::runtime_error("init failed for " + widget().label.toStdString());
    }
    void didUpdateWidget(const Probe& old) override {
        lastOldLabel = old.label;
        widget().log->add("update " + old.label + "->" + widget().label);
    }
    void dispose() override { widget().log->add("dispose " + widget().label); }
    WidgetPtr build(BuildContext&) override {
        ++builds;
        widget().log->add("build " + widget().label);
        // The width encodes the counter so the layout shows which state is attached to which slot.
        // For example, counter 3 gives a 13 by 10 box.
        return make<SizedBox>({.width = 10.0 + counter, .height = 10.0});
    }
};

std::unique_ptr<StateBase> Probe::createState() const {
    return std::make_unique<ProbeState>();
}

// A null key yields an empty Key, so such probes can be matched to their old element only by type
// and position.
WidgetPtr probe(const char* key, const QString& label, Log* log) {
    return make<Probe>({.key = key ? Key(ValueKey(key)) : Key(), .label = label, .log = log});
}

// An inherited integer.
class Value : public InheritedWidget {
  public:
    struct Args {
        Key key;
        int value = 0;
        bool notify = true;
        WidgetPtr child;
    };
    explicit Value(Args a) : InheritedWidget(a.key, a.child), value(a.value), notify(a.notify) {}
    const int value;
    const bool notify;
    bool updateShouldNotify(const InheritedWidget& old) const override {
        // Dependents are told to rebuild only if the flag is set and the value actually changed.
        // For example, going from 3 to 3 with notify true returns false.
        return notify && static_cast<const Value&>(old).value != value;
    }
};

// Reads Value (or not) and counts its builds.
class Reader : public StatelessWidget {
  public:
    struct Args {
        Key key;
        bool depend = true;
        int* builds = nullptr;
        int* seen = nullptr;
    };
    explicit Reader(Args a) : StatelessWidget(a.key), depend(a.depend), builds(a.builds), seen(a.seen) {}
    const bool depend;
    int* builds;
    int* seen;
    // Only a reader built with depend set registers on Value. Readers without it are rebuilt only
    // when their own parent rebuilds them.
    WidgetPtr build(BuildContext& context) const override {
        ++*builds;
        if (depend) {
            // With no Value ancestor the call gives null, and seen becomes -1.
            const Value* v = context.dependOnInheritedWidgetOfExactType<Value>();
            *seen = v ? v->value : -1;
        }
        return SizedBox::shrink();
    }
};

class Thrower : public StatelessWidget {
  public:
    explicit Thrower(QString message, Key key = {})
        : StatelessWidget(std::move(key)), message(std::move(message)) {}
    const QString message;
    WidgetPtr build(BuildContext&) const override { throw std::invalid_argument(message.toStdString()); }
};

}  // namespace

class TestFoundation : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void stateSurvivesRebuildAndSeesOldWidget();
    void keyedChildrenKeepStateWhenReordered_data();
    void keyedChildrenKeepStateWhenReordered();
    void removedChildrenAreDisposed();
    void typeChangeReplacesState();
    void inheritedDependentsRebuild();
    void dirtyElementsBuildOncePerTurnParentsFirst();
    void globalKeyReachesMountedWidget();
    void buildErrorIsShownInPlace();
    void initStateErrorIsShownInPlace();
    void layoutBuilderRebuildsForNewConstraints();
    void manualClockOnlyMovesWhenAdvanced();
};

void TestFoundation::stateSurvivesRebuildAndSeesOldWidget() {
    Log log;
    testing::WidgetTester t({200, 200});
    t.pumpWidget(make<Center>({.child = probe("p", "a", &log)}));
    auto* s1 = t.stateByKey<ProbeState>(ValueKey("p"));
    QVERIFY(s1);
    RenderBox* box1 = t.renderBoxByKey(ValueKey("p"));
    t.pumpWidget(make<Center>({.child = probe("p", "b", &log)}));
    auto* s2 = t.stateByKey<ProbeState>(ValueKey("p"));
    QCOMPARE(s2, s1);
    QCOMPARE(s2->lastOldLabel, QString("a"));
    QCOMPARE(s2->widget().label, QString("b"));
    QCOMPARE(t.renderBoxByKey(ValueKey("p")), box1);  // render box reused, not recreated
    QCOMPARE(log.lines, QStringList({"init a", "build a", "update a->b", "build b"}));
}

void TestFoundation::keyedChildrenKeepStateWhenReordered_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("reverse") << QStringList{"a", "b", "c"} << QStringList{"c", "b", "a"};
    QTest::newRow("insert at front") << QStringList{"a", "b"} << QStringList{"x", "a", "b"};
    QTest::newRow("remove middle") << QStringList{"a", "b", "c"} << QStringList{"a", "c"};
    QTest::newRow("move last to middle")
        << QStringList{"a", "b", "c", "d"} << QStringList{"a", "d", "b", "c"};
    QTest::newRow("replace all but one") << QStringList{"a", "b", "c"} << QStringList{"y", "b", "z"};
}

// For each before and after list of keys, states are tagged by their index. The checks then
// confirm that each surviving key keeps its state and width in its new slot. Example, "move last
// to middle": a, b, c, d get counters 1 to 4 and widths 11 to 14. After the reorder, d keeps width
// 14 but sits at y 10, second in the column.
void TestFoundation::keyedChildrenKeepStateWhenReordered() {
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    Log log;
    testing::WidgetTester t({300, 300});
    const auto column = [&](const QStringList& keys) {
        WidgetList children;
        for (const QString& k : keys)
            children.push_back(make<Probe>({.key = ValueKey(k), .label = k, .log = &log}));
        return make<Column>(
            {.settings = {.crossAxisAlignment = CrossAxisAlignment::start}, .children = children});
    };
    t.pumpWidget(column(before));
    std::map<QString, StateBase*> states;
    for (const QString& k : before) {
        auto* s = t.stateByKey<ProbeState>(ValueKey(k));
        s->counter = before.indexOf(k) + 1;  // marks each state (and its width) distinctly
        // This marks the state dirty so the following pump rebuilds it with its new width before
        // the reorder happens.
        s->setState();
        states[k] = s;
    }
    t.pump();
    t.pumpWidget(column(after));
    // Every probe is 10 tall and the column starts at the top, so each child's expected top is 10
    // more than the one before.
    double y = 0;
    for (const QString& k : after) {
        auto* s = t.stateByKey<ProbeState>(ValueKey(k));
        QVERIFY2(s, qPrintable(k));
        if (before.contains(k)) {
            QCOMPARE(s, states[k]);
            QCOMPARE(t.sizeOf(ValueKey(k)).width(), 10.0 + before.indexOf(k) + 1);
        } else {
            // A key that was not there before must get a fresh state, which starts with counter 0.
            QCOMPARE(s->counter, 0);
        }
        // The render boxes follow the new order.
        QCOMPARE(t.topLeftOf(ValueKey(k)).y(), y);
        y += 10;
    }
    // Dispose must be logged exactly for the keys that were dropped, and for no key that survived.
    for (const QString& k : before) QCOMPARE(log.lines.contains("dispose " + k), !after.contains(k));
}

void TestFoundation::removedChildrenAreDisposed() {
    Log log;
    testing::WidgetTester t({100, 100});
    // Two probes below a builder and a column.
    auto inner = probe("inner", "inner", &log);
    // The builder returns the same inner widget object it captured, wrapped in a new column, below
    // a builder element.
    t.pumpWidget(make<Column>({.children = {make<Builder>([&](BuildContext&) {
                                   return make<Column>({.children = {probe("outer", "outer", &log), inner}});
                               })}}));
    auto* s = t.stateByKey<ProbeState>(ValueKey("inner"));
    QVERIFY(s && s->mounted());
    log.lines.clear();
    t.pumpWidget(make<Column>({.children = {}}));
    // Disposal follows the children's order in the column: outer before inner.
    QCOMPARE(log.lines, QStringList({"dispose outer", "dispose inner"}));
    QVERIFY(!t.findByKey(ValueKey("inner")));
    QVERIFY(
        t.findRenderBoxes([](RenderBox* b) { return b->debugName().contains("ConstrainedBox"); }).empty());
}

void TestFoundation::typeChangeReplacesState() {
    Log log;
    testing::WidgetTester t({100, 100});
    // Both probes are unkeyed, so only the type change to SizedBox and back forces a new state;
    // "b" does not reuse "a"'s.
    t.pumpWidget(make<Center>({.child = probe(nullptr, "a", &log)}));
    t.pumpWidget(make<Center>({.child = make<SizedBox>({.width = 5.0, .height = 5.0})}));
    t.pumpWidget(make<Center>({.child = probe(nullptr, "b", &log)}));
    QCOMPARE(log.lines, QStringList({"init a", "build a", "dispose a", "init b", "build b"}));
    // Same type, different key: replaced as well.
    log.lines.clear();
    // Same type and position, but the key changes from none to "k1". That mismatch alone is enough
    // to dispose "b".
    t.pumpWidget(make<Center>({.child = probe("k1", "c", &log)}));
    QCOMPARE(log.lines, QStringList({"dispose b", "init c", "build c"}));
}

void TestFoundation::inheritedDependentsRebuild() {
    testing::WidgetTester t({100, 100});
    int dependentBuilds = 0, otherBuilds = 0, seen = 0, unused = 0;
    // The readers are created once: only dependency changes can rebuild them.
    auto dependent = make<Reader>({.depend = true, .builds = &dependentBuilds, .seen = &seen});
    auto other = make<Reader>({.depend = false, .builds = &otherBuilds, .seen = &unused});
    const auto tree = [&](int value, bool notify) {
        return make<Value>(
            {.value = value, .notify = notify, .child = make<Column>({.children = {dependent, other}})});
    };
    // First pump: the dependent reads 1 and builds once.
    t.pumpWidget(tree(1, true));
    QCOMPARE(seen, 1);
    QCOMPARE(dependentBuilds, 1);
    // The value changes 1 to 2 and notify is set, so only the dependent rebuilds. The other reader
    // is the same widget object and stays at one build.
    t.pumpWidget(tree(2, true));
    QCOMPARE(seen, 2);
    QCOMPARE(dependentBuilds, 2);
    QCOMPARE(otherBuilds, 1);
    // The inherited widget may decline to notify.
    t.pumpWidget(tree(3, false));
    QCOMPARE(dependentBuilds, 2);
    QCOMPARE(seen, 2);
    // Same value: no rebuild.
    t.pumpWidget(tree(3, true));
    QCOMPARE(dependentBuilds, 2);
}

void TestFoundation::dirtyElementsBuildOncePerTurnParentsFirst() {
    Log log;
    testing::WidgetTester t({100, 100});
    // A probe holding another probe: the inner one is rebuilt by the outer's build too.
    class Outer : public StatefulWidget {
      public:
        Outer(Log* l) : log(l) {}
        Log* log;
        std::unique_ptr<StateBase> createState() const override {
            class S : public State<Outer> {
                WidgetPtr build(BuildContext&) override {
                    widget().log->add("build outer");
                    // Each outer build returns a new Probe widget, so the inner state receives
                    // didUpdateWidget with the label unchanged.
                    return probe("inner", "inner", widget().log);
                }
            };
            return std::make_unique<S>();
        }
    };
    t.pumpWidget(make<Outer>(&log));
    auto* inner = t.stateByKey<ProbeState>(ValueKey("inner"));
    StateBase* outer = t.findByType<Outer>()->stateBase();
    log.lines.clear();
    // Mark the child first, then the parent, several times: one build each, parent first.
    inner->setState();
    inner->setState();
    outer->setState();
    outer->setState();
    QVERIFY(log.lines.isEmpty());  // nothing happens until the event loop turns
    // This flushes the queued meta-call events, which the test expects to carry the pending build
    // pass.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    // Duplicate marks collapse into one build each. The parent goes first, and the inner element
    // is then built once by that pass: after its update, not again for its own dirty mark.
    QCOMPARE(log.lines, QStringList({"build outer", "update inner->inner", "build inner"}));
}

void TestFoundation::globalKeyReachesMountedWidget() {
    Log log;
    GlobalKey key;
    testing::WidgetTester t({100, 100});
    t.pumpWidget(make<Center>({.child = make<Probe>({.key = key, .label = "g", .log = &log})}));
    auto* s = key.currentState<ProbeState>();
    QVERIFY(s);
    QCOMPARE(s->widget().label, QString("g"));
    QVERIFY(key.currentContext());
    QCOMPARE(key.currentRenderBox()->size(), QSizeF(10, 10));
    // Center puts the 10 by 10 box in the 100 by 100 window at (100 - 10) / 2 = 45 on both axes.
    QCOMPARE(t.rectOf(key.currentRenderBox()), QRectF(45, 45, 10, 10));
    // Another global key is not equal even if made the same way.
    QVERIFY(!(Key(GlobalKey()) == Key(key)));
    // A center with no child unmounts the probe, so the global key must no longer resolve to an
    // element or state.
    t.pumpWidget(make<Center>({}));
    QVERIFY(!key.currentElement());
    QVERIFY(!key.currentState<ProbeState>());
}

void TestFoundation::buildErrorIsShownInPlace() {
    testing::WidgetTester t({300, 100});
    t.pumpWidget(make<Row>(
        {.settings = {.crossAxisAlignment = CrossAxisAlignment::start},
         .children = {
             box("a", 50, 20),
             make<SizedBox>(
                 {.width = 100.0, .height = 40.0, .child = make<Thrower>("Invalid value for \"color\"")}),
             box("b", 50, 20)}}));
    // The error box takes the place of the failed widget; siblings are laid out around it.
    QCOMPARE(t.errorMessages(), QStringList{"Invalid value for \"color\""});
    auto* err = t.renderBoxOfType<RenderErrorBox>();
    QVERIFY(err);
    // The first box is 50 wide, so the error box starts at x 50 with the SizedBox's 100 by 40.
    // That puts "b" at 50 + 100 = 150.
    QCOMPARE(t.rectOf(err), QRectF(50, 0, 100, 40));
    QCOMPARE(t.rectOf(ValueKey("b")), QRectF(150, 0, 50, 20));
    QCOMPARE(t.findByText("Invalid value", true), err);
    QVERIFY(t.debugLines().join("\n").contains("Thrower"));
    QVERIFY(t.debugLines().join("\n").contains("Invalid value for \"color\""));
    // The error box paints.
    QCOMPARE(t.pixel({52, 38}), RenderErrorBox::backgroundColor());
    // Once the build succeeds, the error box goes away.
    t.pumpWidget(make<Row>({.children = {box("a", 50, 20)}}));
    QVERIFY(t.errorMessages().isEmpty());
}

void TestFoundation::initStateErrorIsShownInPlace() {
    Log log;
    testing::WidgetTester t({200, 100});
    t.pumpWidget(make<Column>(
        {.children = {make<Probe>({.label = "x", .log = &log, .throwInInit = true}), box("after", 10, 10)}}));
    QCOMPARE(t.errorMessages(), QStringList{"init failed for x"});
    QVERIFY(t.renderBoxByKey(ValueKey("after")));
    QVERIFY(!log.lines.contains("build x"));
}

void TestFoundation::layoutBuilderRebuildsForNewConstraints() {
    testing::WidgetTester t({200, 100});
    QList<BoxConstraints> seen;
    t.pumpWidget(make<LayoutBuilder>({.builder = [&](BuildContext&, const BoxConstraints& c) -> WidgetPtr {
        seen << c;
        if (c.maxWidth > 250) throw std::runtime_error("too wide");
        // The asked-for width is half the maximum, but the tight constraints force the child to
        // fill the window.
        return box("child", c.maxWidth / 2, 10);
    }}));
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.last(), BoxConstraints::tight(QSizeF(200, 100)));
    QCOMPARE(t.sizeOf(ValueKey("child")), QSizeF(200, 100));  // tight constraints win
    t.pump();
    QCOMPARE(seen.size(), 1);  // no new constraints, no rebuild
    // Resizing the window gives new constraints, which alone triggers a second call of the
    // builder.
    t.setWindowSize({240, 100});
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen.last().maxWidth, 240.0);
    // A maxWidth of 300 exceeds 250, so the builder throws and its error is reported instead of
    // the child.
    t.setWindowSize({300, 100});
    QCOMPARE(t.errorMessages(), QStringList{"too wide"});
    // Back under the limit, the builder succeeds and the error is gone. The child is tight at 220
    // by 100.
    t.setWindowSize({220, 100});
    QVERIFY(t.errorMessages().isEmpty());
    QCOMPARE(t.sizeOf(ValueKey("child")), QSizeF(220, 100));
}

void TestFoundation::manualClockOnlyMovesWhenAdvanced() {
    testing::WidgetTester t;
    Clock* clock = Clock::current();
    // The tester installs its own clock as the current one, so time moves only when the test
    // pumps.
    QCOMPARE(clock, static_cast<Clock*>(&t.clock()));
    const double start = clock->nowMs();
    QList<double> ticks;
    const int id = clock->addListener([&](double now) { ticks << now; });
    t.pump();
    // A pump with no duration runs a frame without moving the clock or adding a tick.
    QCOMPARE(clock->nowMs(), start);
    t.pump(16);
    t.pump(4);
    // Durations add up: the first tick is at start + 16, the next at start + 16 + 4.
    QCOMPARE(ticks, (QList<double>{start + 16, start + 20}));
    // This removes the listener, whose callback refers to the local ticks list.
    clock->removeListener(id);
}

KIVO_TEST_MAIN(TestFoundation)
#include "tst_foundation.moc"
