// Overlays and modal barriers: entries inserted, moved and removed without rebuilding the
// others, one entry rebuilt alone, entries filling the overlay or positioned, hit topmost first,
// an opaque entry keeping the entries below unbuilt (or built offstage when they maintain their
// state), and barriers that absorb pointers and dismiss on a tap or Escape only when dismissible.
#include "support/test_main.h"
#include "ui/animation/animation_controller.h"
#include "ui/animation/tween.h"
#include "ui/rendering/proxy_box.h"
#include "ui/rendering/theatre.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/align.h"
#include "ui/widgets/colored_box.h"
#include "ui/widgets/gesture_detector.h"
#include "ui/widgets/modal_barrier.h"
#include "ui/widgets/mouse_region.h"
#include "ui/widgets/overlay.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/stack.h"

#include <QtTest>

using namespace ui;
using namespace std::chrono_literals;
using testing::WidgetTester;

namespace {

// An entry showing a box keyed `name` that counts its builds; positioned when `rect` is given.
struct CountedEntry {
    QString name;
    // Incremented on every run of the entry's builder. Tests compare it to tell a rebuild apart
    // from a kept subtree.
    int builds = 0;
    // The builder captures this, so a CountedEntry must stay at one address for as long as its
    // entry can build.
    OverlayEntryPtr entry;

    explicit CountedEntry(QString n, std::optional<QRectF> rect = {}, bool opaque = false,
                          bool maintainState = false)
        : name(std::move(n)) {
        // rect is captured by value. Without it the box is returned directly and fills the
        // overlay; with it the box is wrapped in Positioned at that rect.
        entry = OverlayEntry::create({.builder = [this, rect](BuildContext&) -> WidgetPtr {
                                          ++builds;
                                          WidgetPtr box =
                                              make<ColoredBox>({.key = ValueKey(name), .color = Qt::gray});
                                          if (!rect) return box;
                                          return make<Positioned>({.left = rect->left(),
                                                                   .top = rect->top(),
                                                                   .width = rect->width(),
                                                                   .height = rect->height(),
                                                                   .child = box});
                                      },
                                      .opaque = opaque,
                                      .maintainState = maintainState});
    }
};

// The names of the entries' boxes in the theatre's paint order, offstage ones in brackets.
QStringList paintOrder(WidgetTester& t, const std::vector<CountedEntry*>& entries) {
    auto* theatre = t.renderBoxOfType<RenderTheatre>();
    QStringList order;
    // An empty list comes back when no RenderTheatre is in the tree.
    if (!theatre) return order;
    // Walks the theatre's children in their order. For each child, every entry whose keyed box is
    // that child or lies under it is added, in brackets when the child is not visible.
    for (RenderBox* child : theatre->children()) {
        for (CountedEntry* e : entries) {
            RenderBox* box = t.renderBoxByKey(ValueKey(e->name));
            // An entry whose box is not found starts from null, so nothing is added for it.
            for (RenderBox* b = box; b; b = b->parentBox())
                if (b == child) order << (child->isVisible() ? e->name : QStringLiteral("[%1]").arg(e->name));
        }
    }
    return order;
}

OverlayState* overlayState(WidgetTester& t) {
    // Takes the first Overlay widget found and casts its state. The find result is dereferenced,
    // so an Overlay must already be pumped.
    return dynamic_cast<OverlayState*>(t.findByType<Overlay>()->stateBase());
}

}  // namespace

class TestOverlay : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void entriesInsertMoveRemoveWithoutRebuildingOthers();
    void entriesFillOrArePositionedAndHitTopmostFirst();
    void opaqueEntryLeavesEntriesBelowUnbuiltOrOffstage();
    void overlayOfFindsNearestOverlay();
    void barrierAbsorbsAndDismisses_data();
    void barrierAbsorbsAndDismisses();
    void animatedBarrierColourFollowsAnimation();
};

void TestOverlay::entriesInsertMoveRemoveWithoutRebuildingOthers() {
    WidgetTester t({400, 300});
    CountedEntry a("a"), b("b"), c("c"), d("d");
    t.pumpWidget(make<Overlay>({.initialEntries = {a.entry, b.entry}}));
    QCOMPARE(a.builds, 1);
    QCOMPARE(b.builds, 1);
    QCOMPARE(paintOrder(t, {&a, &b, &c, &d}), QStringList({"a", "b"}));

    OverlayState* overlay = overlayState(t);
    // insert with no position places the entry on top, and the existing entries are not rebuilt.
    overlay->insert(c.entry);
    t.pump();
    QCOMPARE(paintOrder(t, {&a, &b, &c, &d}), QStringList({"a", "b", "c"}));
    QCOMPARE(a.builds, 1);
    QCOMPARE(b.builds, 1);
    QCOMPARE(c.builds, 1);

    // Passing below places d directly under b, giving a, d, b, c.
    overlay->insert(d.entry, /*below=*/b.entry.get());
    t.pump();
    QCOMPARE(paintOrder(t, {&a, &b, &c, &d}), QStringList({"a", "d", "b", "c"}));
    // Moving an entry above another keeps its subtree.
    RenderBox* aBox = t.renderBoxByKey(ValueKey("a"));
    overlay->insert(a.entry, nullptr, /*above=*/c.entry.get());
    t.pump();
    QCOMPARE(paintOrder(t, {&a, &b, &c, &d}), QStringList({"d", "b", "c", "a"}));
    // The same render box for a after the move shows its subtree was reused rather than rebuilt.
    QCOMPARE(t.renderBoxByKey(ValueKey("a")), aBox);
    QCOMPARE(a.builds, 1);

    // markNeedsBuild on one entry reruns only that entry's builder. b goes to 2 while a, c and d
    // stay at 1 each, summing to 3.
    b.entry->markNeedsBuild();
    t.pump();
    QCOMPARE(b.builds, 2);
    QCOMPARE(a.builds + c.builds + d.builds, 3);

    // remove detaches the entry from its overlay and unmounts it. The rest keep their counts: 1 +
    // 2 + 1 = 4.
    c.entry->remove();
    t.pump();
    QVERIFY(!t.findByKey(ValueKey("c")));
    QVERIFY(!c.entry->overlay());
    QVERIFY(!c.entry->mounted());
    QCOMPARE(paintOrder(t, {&a, &b, &c, &d}), QStringList({"d", "b", "a"}));
    QCOMPARE(a.builds + b.builds + d.builds, 4);
    // A removed entry asked to rebuild stays out.
    c.entry->markNeedsBuild();
    t.pump();
    QCOMPARE(c.builds, 1);
}

void TestOverlay::entriesFillOrArePositionedAndHitTopmostFirst() {
    WidgetTester t({400, 300});
    int bottomTaps = 0, topTaps = 0;
    auto tapEntry = [](int* taps, std::optional<QRectF> rect, QString name) {
        return OverlayEntry::create({.builder = [=](BuildContext&) -> WidgetPtr {
            WidgetPtr box = make<GestureDetector>(
                {.onTap = [taps] { ++*taps; },
                 .child = make<ColoredBox>({.key = ValueKey(name), .color = Qt::gray})});
            if (!rect) return box;
            return make<Positioned>({.left = rect->left(),
                                     .top = rect->top(),
                                     .width = rect->width(),
                                     .height = rect->height(),
                                     .child = box});
        }});
    };
    // The overlay is held to 200×100 at the top-left, so an unpositioned entry fills exactly that
    // area and positioned entries use the overlay's coordinates.
    t.pumpWidget(make<Align>(
        {.alignment = Alignment::topLeft,
         .child =
             make<SizedBox>({.width = 200.0,
                             .height = 100.0,
                             .child = make<Overlay>({.initialEntries = {
                                                         tapEntry(&bottomTaps, {}, "bottom"),
                                                         tapEntry(&topTaps, QRectF(20, 10, 50, 30), "top"),
                                                     }})})}));
    QCOMPARE(t.rectOf(ValueKey("bottom")), QRectF(0, 0, 200, 100));
    QCOMPARE(t.rectOf(ValueKey("top")), QRectF(20, 10, 50, 30));
    // (30, 20) falls inside the top entry's rect (20, 10, 50, 30), so only the top entry is
    // tapped. (150, 80) lies outside it, so that tap reaches the bottom entry.
    t.click({30, 20});
    QCOMPARE(topTaps, 1);
    QCOMPARE(bottomTaps, 0);
    t.click({150, 80});
    QCOMPARE(topTaps, 1);
    QCOMPARE(bottomTaps, 1);
}

void TestOverlay::opaqueEntryLeavesEntriesBelowUnbuiltOrOffstage() {
    WidgetTester t({400, 300});
    int bottomTaps = 0;
    // cover is opaque and kept sets maintainState; plain has neither flag.
    CountedEntry plain("plain"), kept("kept", {}, false, /*maintainState=*/true), cover("cover", {}, true);
    // A full-size detector with opaque hit behaviour sits at the bottom and counts only the taps
    // that get past every entry above it.
    auto tap = OverlayEntry::create({.builder = [&](BuildContext&) -> WidgetPtr {
        return make<GestureDetector>({.onTap = [&] { ++bottomTaps; },
                                      .behavior = HitTestBehavior::opaque,
                                      .child = SizedBox::expand()});
    }});
    t.pumpWidget(make<Overlay>({.initialEntries = {tap, plain.entry, kept.entry}}));
    QCOMPARE(paintOrder(t, {&plain, &kept}), QStringList({"plain", "kept"}));
    Element* keptElement = t.findByKey(ValueKey("kept"));

    overlayState(t)->insert(cover.entry);
    t.pump();
    // Below the opaque entry: the plain entry is gone, the kept one stays built but offstage.
    QVERIFY(!plain.entry->mounted());
    QVERIFY(!t.findByKey(ValueKey("plain")));
    QVERIFY(kept.entry->mounted());
    // kept is bracketed because its theatre child is invisible. plain is absent because it was
    // unmounted.
    QCOMPARE(paintOrder(t, {&plain, &kept, &cover}), QStringList({"[kept]", "cover"}));
    QCOMPARE(t.findByKey(ValueKey("kept")), keptElement);
    // Offstage entries are not hit: the cover takes the pointer.
    const HitTestResult hit = t.hitTest({100, 100});
    QVERIFY(hit.contains(t.renderBoxByKey(ValueKey("cover"))));
    QVERIFY(!hit.contains(t.renderBoxByKey(ValueKey("kept"))));
    // Rebuilding the cover leaves the kept entry alone.
    cover.entry->markNeedsBuild();
    t.pump();
    QCOMPARE(kept.builds, 1);

    // Clearing opaque remounts plain with a fresh build, while kept returns on stage with the same
    // element and no rebuild.
    cover.entry->setOpaque(false);
    t.pump();
    QCOMPARE(paintOrder(t, {&plain, &kept, &cover}), QStringList({"plain", "kept", "cover"}));
    QCOMPARE(plain.builds, 2);  // built again from scratch
    QCOMPARE(kept.builds, 1);   // back on stage with its subtree
    QCOMPARE(t.findByKey(ValueKey("kept")), keptElement);

    cover.entry->remove();
    t.pump();
    // With cover gone, plain and kept fill the overlay above the detector and take the click. Only
    // after they are removed too does a click reach it.
    t.click({100, 100});
    QCOMPARE(bottomTaps, 0);  // the plain and kept boxes fill the overlay above the tap entry
    plain.entry->remove();
    kept.entry->remove();
    t.pump();
    t.click({100, 100});
    QCOMPARE(bottomTaps, 1);
}

void TestOverlay::overlayOfFindsNearestOverlay() {
    WidgetTester t({400, 300});
    OverlayState* found = nullptr;
    auto inner = OverlayEntry::create({.builder = [&](BuildContext& c) -> WidgetPtr {
        // Called from an entry of the inner overlay, so it resolves to the inner OverlayState, not
        // the outer one.
        found = Overlay::of(c);
        return SizedBox::expand();
    }});
    auto outer = OverlayEntry::create({.builder = [&](BuildContext&) -> WidgetPtr {
        return make<Overlay>({.key = ValueKey("inner"), .initialEntries = {inner}});
    }});
    t.pumpWidget(make<Overlay>({.initialEntries = {outer}}));
    QVERIFY(found);
    QCOMPARE(found, t.stateByKey<OverlayState>(ValueKey("inner")));
    // Each entry reports the overlay it was inserted into.
    QCOMPARE(inner->overlay(), found);
    QCOMPARE(outer->overlay(), overlayState(t));
}

void TestOverlay::barrierAbsorbsAndDismisses_data() {
    QTest::addColumn<bool>("dismissible");
    QTest::newRow("dismissible") << true;
    QTest::newRow("not dismissible") << false;
}

void TestOverlay::barrierAbsorbsAndDismisses() {
    QFETCH(bool, dismissible);
    WidgetTester t({400, 300});
    int below = 0, hovers = 0, dismissed = 0;
    // The barrier is stacked above a hover region and a tap detector that both fill the same area.
    t.pumpWidget(make<Stack>(
        {.fit = StackFit::expand,
         .children = {make<MouseRegion>({.onEnter = [&](const PointerEvent&) { ++hovers; },
                                         .child = make<GestureDetector>(
                                             {.onTap = [&] { ++below; }, .child = SizedBox::expand()})}),
                      make<ModalBarrier>({.color = QColor(0, 0, 0, 128),
                                          .dismissible = dismissible,
                                          .onDismiss = [&] { ++dismissed; },
                                          .semanticsLabel = "Close"})}}));
    // The barrier absorbs both the hover and the click, so neither reaches the widgets below. Only
    // a dismissible barrier calls onDismiss for the tap.
    t.mouseMove({50, 50});
    t.click({50, 50});
    QCOMPARE(below, 0);
    QCOMPARE(hovers, 0);
    QCOMPARE(dismissed, dismissible ? 1 : 0);
    // Escape dismisses a dismissible barrier a second time. Another key, such as A, leaves the
    // count unchanged.
    t.sendKeyEvent(Qt::Key_Escape);
    QCOMPARE(dismissed, dismissible ? 2 : 0);
    t.sendKeyEvent(Qt::Key_A);
    QCOMPARE(dismissed, dismissible ? 2 : 0);
    // The barrier's tint covers what lies below.
    const QColor c = t.pixel({200, 150});
    // Half-transparent black over what lies below leaves red near 127. An alpha of 255 shows the
    // pixel is fully composited.
    QVERIFY2(qAbs(c.red() - 127) <= 3 && c.alpha() == 255, qPrintable(c.name(QColor::HexArgb)));
}

void TestOverlay::animatedBarrierColourFollowsAnimation() {
    WidgetTester t({400, 300});
    // The controller runs for 200 ms and drives a colour tween from transparent black to (0, 0,
    // 200, 200).
    auto controller = std::make_shared<AnimationController>(AnimationController::Options{.duration = 200ms});
    t.pumpWidget(make<AnimatedModalBarrier>(
        {.color = Tween<QColor>{QColor(0, 0, 0, 0), QColor(0, 0, 200, 200)}.animate(controller)}));
    auto colour = [&] {
        auto* box = t.renderBoxOfType<RenderColoredBox>();
        return box ? box->color() : QColor(Qt::transparent);
    };
    // Before forward() the value is 0, so the barrier is fully transparent. The lambda also
    // reports transparent if no RenderColoredBox exists.
    QCOMPARE(colour().alpha(), 0);
    controller->forward();
    t.pump(100);
    // At 100 ms the value is 0.5, so every channel is halfway: blue 100 and alpha 100.
    QCOMPARE(colour(), QColor(0, 0, 100, 100));
    t.pump(100);
    QCOMPARE(colour(), QColor(0, 0, 200, 200));
}

KIVO_TEST_MAIN(TestOverlay)
#include "tst_overlay.moc"
