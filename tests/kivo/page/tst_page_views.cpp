/*
 * Tests views on a page through the shell harness: navigation drawers driven by their "open"
 * attribute or closed by the user, the start and end drawers closing each other, the loading page,
 * and how a view places its children by its alignments. Each drawer test starts a page and
 * delivers prop updates as server messages. It then waits with letDrawersMove and reads the
 * scaffold state, the store, and the messages the client sent. The loading page test pumps the
 * widget directly in a widget tester, without the shell.
 */
#include "kivo/app/loading_page.h"
#include "kivo/support/shell_harness.h"
#include "support/test_main.h"
#include "ui/material/progress_indicator.h"
#include "ui/material/scaffold.h"

#include <QJsonArray>
#include <QtTest>

using namespace kivo;
using namespace kivo::test;

namespace {

// record has no parameter for the side, so it is inserted afterwards under "n". "open" travels as
// the string "true" or "false".
QJsonObject drawer(const QString& id, const QString& side, bool open) {
    QJsonObject r = record(id, "view", "navigationdrawer", {}, {{"open", open ? "true" : "false"}});
    r.insert("n", side);
    return r;
}

// Time for the drawer sync after a build, its 1 ms delay and the drawer's slide.
void letDrawersMove(ShellHarness& h) {
    // Steps of 1, 2, 400 and 400 ms.
    h.settle(1);
    h.settle(2);
    h.settle(400);
    h.settle(400);
}

// Returns null when no Scaffold is in the tree. Only the first check in
// drawerFollowsItsOpenAttribute tests for null; later calls assume the scaffold exists.
ui::material::ScaffoldState* scaffold(ShellHarness& h) {
    ui::Element* e = h.tester().findByType<ui::material::Scaffold>();
    return e ? dynamic_cast<ui::material::ScaffoldState*>(e->stateBase()) : nullptr;
}

// "updateControlProps" messages the client sent for `id`, as their props.
QList<QJsonObject> propsSent(ShellHarness& h, const QString& id) {
    // Flattens the props array of every "updateControlProps" message in send order, so the last
    // entry is the latest value sent for the id.
    QList<QJsonObject> out;
    for (const QJsonObject& m : h.network().sentWithAction(QStringLiteral("updateControlProps")))
        for (const QJsonValue& p : m.value(u"payload").toObject().value(u"props").toArray())
            if (p.toObject().value(u"i").toString() == id) out.append(p.toObject());
    return out;
}

}  // namespace

class TestPageViews : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void drawerFollowsItsOpenAttribute();
    void drawerClosedByTheUserIsDismissed();
    void openingTheEndDrawerClosesTheStartDrawer();
    void loadingPageShowsProgressOrTheError();
    void viewPlacesItsContentByItsAlignments();
};

void TestPageViews::drawerFollowsItsOpenAttribute() {
    ShellHarness h;
    h.start(
        pageWithView({record("t", "view", "text", {}, {{"value", "body"}}), drawer("d", "start", false)}));
    QVERIFY(scaffold(h) && scaffold(h)->hasDrawer());
    QVERIFY(!scaffold(h)->isDrawerOpen());
    // updateProps delivers and settles once. letDrawersMove then gives the drawer sync and slide
    // time to finish.
    h.updateProps("d", {{"open", "true"}});
    letDrawersMove(h);
    QVERIFY(scaffold(h)->isDrawerOpen());
    h.updateProps("d", {{"open", "false"}});
    letDrawersMove(h);
    QVERIFY(!scaffold(h)->isDrawerOpen());
    // It stays closed: the drawer's change handler writes the closed state back.
    letDrawersMove(h);
    QVERIFY(!scaffold(h)->isDrawerOpen());
    // The store must also hold "false", not only the scaffold.
    QCOMPARE(h.store().state().controls.find("d")->attrString(u"open"), std::optional<QString>("false"));
}

// A user close goes through closeDrawer rather than a prop update. The test expects exactly one
// "dismiss" event with empty data, a last sent "open" of "false", and the same value in the store.
void TestPageViews::drawerClosedByTheUserIsDismissed() {
    ShellHarness h;
    h.start(pageWithView({drawer("d", "start", true)}));
    letDrawersMove(h);
    QVERIFY(scaffold(h)->isDrawerOpen());
    scaffold(h)->closeDrawer();
    letDrawersMove(h);
    QCOMPARE(h.events(QStringLiteral("dismiss")),
             QList<ShellHarness::Event>({{QStringLiteral("d"), QStringLiteral("dismiss"), QString()}}));
    const QList<QJsonObject> props = propsSent(h, "d");
    QVERIFY(!props.isEmpty());
    QCOMPARE(props.last().value(u"open").toString(), QStringLiteral("false"));
    QCOMPARE(h.store().state().controls.find("d")->attrString(u"open"), std::optional<QString>("false"));
}

// The scaffold keeps at most one drawer open in this test: after "e" is opened, the start drawer
// must be closed and the end drawer open.
void TestPageViews::openingTheEndDrawerClosesTheStartDrawer() {
    ShellHarness h;
    h.start(pageWithView({drawer("s", "start", true), drawer("e", "end", false)}));
    letDrawersMove(h);
    QVERIFY(scaffold(h)->isDrawerOpen());
    h.updateProps("e", {{"open", "true"}});
    letDrawersMove(h);
    QVERIFY(!scaffold(h)->isDrawerOpen());
    QVERIFY(scaffold(h)->isEndDrawerOpen());
    // The start drawer the client closed for it is written back as closed.
    QCOMPARE(h.events(QStringLiteral("dismiss")),
             QList<ShellHarness::Event>({{QStringLiteral("s"), QStringLiteral("dismiss"), QString()}}));
}

// While loading with a message, a 30 x 30 progress ring and the message are shown. When not
// loading, only the message is shown. With no message, neither is shown.
void TestPageViews::loadingPageShowsProgressOrTheError() {
    ui::testing::WidgetTester t({400, 300});
    t.pumpWidget(ui::make<LoadingPage>({.isLoading = true, .message = QStringLiteral("Working")}));
    ui::Element* ring = t.findByType<ui::material::CircularProgressIndicator>();
    QVERIFY(ring);
    QCOMPARE(t.rectOf(ring->findRenderBox()).size(), QSizeF(30, 30));
    QVERIFY(t.findByText(QStringLiteral("Working")));

    t.pumpWidget(ui::make<LoadingPage>({.isLoading = false, .message = QStringLiteral("Server gone")}));
    QVERIFY(!t.findByType<ui::material::CircularProgressIndicator>());
    QVERIFY(t.findByText(QStringLiteral("Server gone")));

    t.pumpWidget(ui::make<LoadingPage>({.isLoading = false}));
    QVERIFY(!t.findByText(QStringLiteral("Server gone")));
    QVERIFY(!t.findByType<ui::material::CircularProgressIndicator>());
}

// Padding 0 and two 40-high-by-20 children with spacing 5 give a column 45 high. End alignment in
// 300 puts "a" at y = 255 and "b" at 255 + 20 + 5 = 280. Centring in 400 gives x = (400 - 40) / 2
// = 180.
void TestPageViews::viewPlacesItsContentByItsAlignments() {
    ShellHarness h({400, 300});
    h.start(pageWithView({record("a", "view", "container", {}, {{"width", "40"}, {"height", "20"}}),
                          record("b", "view", "container", {}, {{"width", "40"}, {"height", "20"}})},
                         {},
                         {{"horizontalalignment", "center"},
                          {"verticalalignment", "end"},
                          {"spacing", "5"},
                          {"padding", "0"}}));
    // An element that is not found yields an empty rectangle, so the comparison fails instead of
    // dereferencing null.
    auto rect = [&](const char* id) {
        ui::Element* e = h.tester().findByKey(ui::ValueKey(QString::fromLatin1(id)));
        return e ? h.tester().rectOf(e->findRenderBox()) : QRectF();
    };
    QCOMPARE(rect("a"), QRectF(180, 255, 40, 20));
    QCOMPARE(rect("b"), QRectF(180, 280, 40, 20));
}

KIVO_TEST_MAIN(TestPageViews)
#include "tst_page_views.moc"
