/*
 * Checks the control type table and buildControl, the function that turns a control record into
 * widgets. ControlTree keeps controls by id and adds each child's id to its parent's child list.
 * It builds each control in a keyed Builder that calls buildControl with ControlArgs, and the
 * args' createChild calls back into the tree so children are built the same way. RecordingBackend
 * keeps the events controls send. The debug-line test goes through ShellHarness instead, starting
 * a page from wire records. The other tests pump a tree into a WidgetTester and inspect the text
 * widget, rectangles, pixels, error text or the last ControlArgs built.
 */
#include "kivo/controls/control_context.h"
#include "kivo/controls/error_control.h"
#include "kivo/controls/registry.h"
#include "kivo/support/shell_harness.h"
#include "support/test_main.h"
#include "ui/material/theme.h"
#include "ui/material/theme_data.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/align.h"
#include "ui/widgets/text.h"

#include <QtTest>

using namespace kivo;
using namespace kivo::controls;

namespace {

using AttrList = QList<std::pair<QString, QString>>;

// Defaulted equality lets QCOMPARE compare whole lists of recorded events.
struct SentEvent {
    QString target, name, data;
    friend bool operator==(const SentEvent&, const SentEvent&) = default;
};

// Only triggered events are kept; state updates and method subscriptions are accepted and ignored.
class RecordingBackend : public KivoControlBackend {
  public:
    QList<SentEvent> events;
    void triggerControlEvent(const QString& id, const QString& name, const QString& data) override {
        events.append({id, name, data});
    }
    void updateControlState(const QString&, const PropList&, UpdateTargets) override {}
    void subscribeMethods(const QString&, MethodHandler) override {}
    void unsubscribeMethods(const QString&) override {}
};

// Controls by identifier, built the way the factory builds them: each control through the type
// table, its children through the same function.
class ControlTree {
  public:
    // A parent must be added before its children, because a child added first is stored but never
    // linked into the parent's child list.
    void add(const QString& id, const QString& parent, const QString& type,
             const QList<std::pair<QString, QString>>& attrs = {}, std::optional<QString> name = {}) {
        controls_.insert(id, Control(id, parent, type, name, {}, AttrMap::fromEntries(attrs)));
        if (controls_.contains(parent)) {
            const Control& p = controls_[parent];
            QStringList ids = p.childIds();
            ids.append(id);
            // The parent is replaced by a copy with the longer child list, since the stored
            // Control is rebuilt through copyWith rather than changed in place.
            controls_[parent] = p.copyWith(std::nullopt, ids);
        }
    }

    // The Builder is keyed by the control id, so tests can find each control's element; it
    // captures this, so the tree must outlive the pumped widgets.
    ui::WidgetPtr widget(const QString& id, std::optional<Control> parent = {}, bool parentDisabled = false,
                         std::optional<bool> parentAdaptive = {}) {
        return ui::make<ui::Builder>(ui::Builder::Args{
            .key = ui::ValueKey(id), .builder = [=, this](ui::BuildContext& context) -> ui::WidgetPtr {
                ControlArgs args{.viewModel = viewModel(id),
                                 .parent = parent,
                                 .parentDisabled = parentDisabled,
                                 .parentAdaptive = parentAdaptive,
                                 .backend = &backend,
                                 .createChild = [this](const ChildRequest& r) {
                                     // A child is built through this same function, with the
                                     // parent, disabled and adaptive values from the request.
                                     return widget(r.id, r.parent, r.parentDisabled, r.parentAdaptive);
                                 }};
                // A fresh copy is taken at every build, so after a pump lastContext holds the args
                // of whichever control was built last.
                lastContext = std::make_shared<ControlArgs>(args);
                return buildControl(context, args);
            }});
    }

    ControlViewModel viewModel(const QString& id) const {
        // QHash::value gives a default-constructed Control for an unknown id.
        ControlViewModel vm{.control = controls_.value(id)};
        for (const QString& child : vm.control.childIds()) {
            // Children follow the parent's child-id order, and ids with no stored control are
            // skipped.
            if (controls_.contains(child)) vm.children.append(controls_.value(child));
        }
        return vm;
    }

    RecordingBackend backend;
    std::shared_ptr<ControlArgs> lastContext;

  private:
    QHash<QString, Control> controls_;
};

const ui::Text* textWidget(const ui::testing::WidgetTester& t) {
    // Returns the first Text element the tester finds, or null when there is none.
    ui::Element* e = t.findByType<ui::Text>();
    return e ? static_cast<const ui::Text*>(&e->widget()) : nullptr;
}

}  // namespace

class TestControls : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void typeTable();
    void unknownTypesShowAnErrorInPlace();
    void debugLineNamesTheKind_data();
    void debugLineNamesTheKind();
    void contextHandsDownDisabledAndAdaptive();
    void textAttributes_data();
    void textAttributes();
    void textNamedStylesComeFromTheTheme();
    void containerDecoratesAndSizes();
    void containerBorderDefaultsToThePrimaryColour();
    void badAttributeShowsItsErrorInPlace();
};

// Every entry's type must be unique and lowercase, and every entry with a build function needs a
// name.
void TestControls::typeTable() {
    QSet<QString> seen;
    for (const ControlType& entry : controlTypes()) {
        const QString type = entry.type.toString();
        QVERIFY2(!seen.contains(type), qPrintable(type));
        QCOMPARE(type, type.toLower());
        // A written control names its kind for its debug line.
        QVERIFY2(!entry.build || !entry.name.isEmpty(), qPrintable(type));
        seen.insert(type);
    }
    QVERIFY(seen.size() > 100);
    // The lookup takes "Container" in capitals and still finds the entry with a build function.
    QCOMPARE(findControlType(u"Container")->build != nullptr, true);
    QVERIFY(!findControlType(u"nosuchcontrol"));
    // Traits live on the entries.
    QVERIFY(findControlType(u"snackbar")->nonVisual && findControlType(u"snackbar")->takesNextChild);
    QVERIFY(!findControlType(u"text")->takesParentAdaptive);
    QVERIFY(findControlType(u"column")->takesParentAdaptive);
    // isNonVisual on a Control follows the type table's trait for its type.
    QVERIFY(Control("a", "p", "clipboard").isNonVisual());
    QVERIFY(!Control("a", "p", "alertdialog").isNonVisual());
}

void TestControls::unknownTypesShowAnErrorInPlace() {
    for (const char* type : {"nosuchcontrol", "slider"}) {  // unknown, and known but not written yet
        ControlTree tree;
        tree.add("x", "page", type);
        ui::testing::WidgetTester t({200, 100});
        t.pumpWidget(tree.widget("x"));
        // Both cases show the same "Unknown control: " text followed by the type as written.
        QVERIFY(t.findByText(QStringLiteral("Unknown control: ") + type));
    }
}

void TestControls::debugLineNamesTheKind_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QStringList>("lines");  // every build line of the control "x", in order
    QTest::newRow("container") << "container"
                               << "windows" << QStringList{"Container build: x"};
    // The type may be given in capitals; the line uses the entry's name, not the type as written.
    QTest::newRow("type in capitals") << "Column"
                                      << "windows" << QStringList{"Column build: x"};
    QTest::newRow("elevated") << "elevatedbutton"
                              << "windows" << QStringList{"ElevatedButton build: x"};
    QTest::newRow("filled") << "filledbutton"
                            << "windows" << QStringList{"FilledButton build: x"};
    QTest::newRow("filled tonal") << "filledtonalbutton"
                                  << "windows" << QStringList{"FilledTonalButton build: x"};
    QTest::newRow("submenu") << "submenubutton"
                             << "windows" << QStringList{"SubmenuButton build: x"};
    // An adaptive button on an Apple page is built as the iOS-style button too.
    QTest::newRow("filled on ios") << "filledbutton"
                                   << "ios"
                                   << QStringList{"FilledButton build: x", "CupertinoButton build: x"};
}

void TestControls::debugLineNamesTheKind() {
    QFETCH(QString, type);
    QFETCH(QString, platform);
    QFETCH(QStringList, lines);
    test::ShellHarness h;
    // The record "x" has text and adaptive set, so the adaptive button rows can also build the
    // iOS-style form.
    h.start(test::pageWithView({test::record("x", "view", type, {}, {{"text", "x"}, {"adaptive", "true"}})},
                               {{"platform", platform}}));
    QStringList printed;
    // Only lines ending in " build: x" count, so lines from the page and view do not affect the
    // comparison.
    for (const QString& line : h.tester().debugLines())
        if (line.endsWith(u" build: x")) printed.append(line);
    QCOMPARE(printed, lines);
}

void TestControls::contextHandsDownDisabledAndAdaptive() {
    ControlTree tree;
    // box is disabled and adaptive, and both children are named "content", but "hidden" is
    // invisible.
    tree.add("box", "page", "container", {{"disabled", "true"}, {"adaptive", "true"}});
    tree.add("hidden", "box", "text", {{"visible", "false"}}, QStringLiteral("content"));
    tree.add("inner", "box", "container", {}, QStringLiteral("content"));
    ui::testing::WidgetTester t({200, 100});
    t.pumpWidget(tree.widget("box"));
    // The last control built is the visible content child, which got the parent's values.
    QVERIFY(tree.lastContext);
    QCOMPARE(tree.lastContext->viewModel.control.id(), QStringLiteral("inner"));
    QCOMPARE(tree.lastContext->parentDisabled, true);
    QCOMPARE(tree.lastContext->parentAdaptive, true);
    QCOMPARE(tree.lastContext->parent->id(), QStringLiteral("box"));

    // A ControlContext built directly on the root element reports disabled from box's own
    // attribute.
    const ControlArgs args{.viewModel = tree.viewModel("box"), .backend = &tree.backend};
    ui::Element* any = t.rootElement();
    const ControlContext c(*any, args);
    QVERIFY(c.disabled());
    QCOMPARE(c.childNamed(u"content")->id(), QStringLiteral("inner"));  // "hidden" is skipped
    // Calling the sender records exactly one event, targeted at box's id with the given name and
    // data.
    const std::function<void()> send = c.eventSender("click", "d");
    send();
    QCOMPARE(tree.backend.events, QList<SentEvent>({{"box", "click", "d"}}));
}

void TestControls::textAttributes_data() {
    QTest::addColumn<AttrList>("attrs");
    // The check column holds space-separated words: alignment, overflow, wrap or nowrap, and
    // optionally maxLines.
    QTest::addColumn<QString>("check");
    using A = AttrList;
    QTest::newRow("defaults") << A{{"value", "hi"}} << "start clip wrap";
    QTest::newRow("align and overflow")
        << A{{"value", "hi"}, {"textalign", "CENTER"}, {"overflow", "ellipsis"}} << "center ellipsis wrap";
    QTest::newRow("no wrap, max lines")
        << A{{"value", "hi"}, {"nowrap", "true"}, {"maxlines", "2"}} << "start clip nowrap 2";
    QTest::newRow("unknown keywords")
        << A{{"value", "hi"}, {"textalign", "middle"}, {"overflow", "?"}} << "start clip wrap";
}

void TestControls::textAttributes() {
    QFETCH(AttrList, attrs);
    QFETCH(QString, check);
    ControlTree tree;
    tree.add("t", "page", "text", attrs);
    ui::testing::WidgetTester t({200, 100});
    t.pumpWidget(tree.widget("t"));
    const ui::Text* text = textWidget(t);
    QVERIFY(text);
    QCOMPARE(text->args.data, QStringLiteral("hi"));
    const QStringList want = check.split(' ');
    // Only center and start are told apart; any other first word expects start.
    QCOMPARE(text->args.textAlign, want[0] == u"center" ? ui::TextAlign::center : ui::TextAlign::start);
    QCOMPARE(text->args.overflow,
             want[1] == u"ellipsis" ? ui::TextOverflow::ellipsis : ui::TextOverflow::clip);
    QCOMPARE(text->args.softWrap, want[2] == u"wrap");
    // maxLines is expected only when a fourth word is present, and is otherwise unset.
    QCOMPARE(text->args.maxLines, want.size() > 3 ? std::optional<int>(want[3].toInt()) : std::nullopt);
    QVERIFY(t.debugLines().contains(QStringLiteral("Text build: t")));
}

void TestControls::textNamedStylesComeFromTheTheme() {
    ControlTree tree;
    tree.add("t", "page", "text",
             {{"value", "Title"},
              {"theme_style", "titleLarge"},
              {"style", "labelSmall"},
              {"size", "30"},
              {"weight", "w600"},
              {"italic", "true"},
              {"color", "primary"}});
    // A copy of the fallback theme with its own primary colour, so "primary" resolves to a known
    // value.
    auto theme = std::make_shared<ui::material::ThemeData>(ui::material::Theme::fallback());
    theme->colorScheme.primary = QColor(0x12, 0x34, 0x56);
    ui::testing::WidgetTester t({300, 100});
    t.pumpWidget(ui::make<ui::material::Theme>({.data = theme, .child = tree.widget("t")}));
    const ui::Text* text = textWidget(t);
    QVERIFY(text && text->args.style);
    const ui::TextStyle& s = *text->args.style;
    // "style" names a theme style too, and its fields win over "theme_style"'s.
    QCOMPARE(s.letterSpacing, theme->textTheme.labelSmall.letterSpacing);
    // The explicit size, weight, italic and colour override both named styles.
    QCOMPARE(s.fontSize, 30.0);
    QCOMPARE(s.fontWeight, 600);
    // "w600" sets the numeric weight and also the "wght" font variation to 600.
    QCOMPARE(s.variation("wght"), 600.0);
    QCOMPARE(s.italic, true);
    QCOMPARE(s.color, QColor(0x12, 0x34, 0x56));
}

void TestControls::containerDecoratesAndSizes() {
    ControlTree tree;
    tree.add("box", "page", "container",
             {{"width", "100"},
              {"height", "60"},
              {"margin", "10"},
              {"padding", "5"},
              {"bgcolor", "#0000ff"},
              {"alignment", R"({"x":1,"y":1})"}});
    tree.add("inner", "box", "container", {{"width", "20"}, {"height", "10"}, {"bgcolor", "#ff0000"}},
             QStringLiteral("content"));
    ui::testing::WidgetTester t({300, 200});
    t.pumpWidget(ui::make<ui::Align>({.alignment = ui::Alignment::topLeft, .child = tree.widget("box")}));
    // Margin outside, then the 100x60 box; padding 5 inside it; the child at the bottom right.
    QCOMPARE(t.rectOf(ui::ValueKey("inner")), QRectF(10 + 100 - 5 - 20, 10 + 60 - 5 - 10, 20, 10));
    // (12, 12) is past the 10-pixel margin, inside the padding, so it shows the blue background.
    QCOMPARE(t.pixel({12, 12}), QColor(0, 0, 255));
    // (5, 5) lies within the margin.
    QCOMPARE(t.pixel({5, 5}, false), QColor(Qt::white));  // the margin is not painted
    // (100, 60) falls inside the inner rect, which spans 85 to 105 across and 55 to 65 down.
    QCOMPARE(t.pixel({100, 60}, false), QColor(255, 0, 0));
}

void TestControls::containerBorderDefaultsToThePrimaryColour() {
    ControlTree tree;
    tree.add("box", "page", "container",
             {{"width", "40"},
              {"height", "40"},
              {"border", R"({"l":{"w":6},"t":{"w":6},"r":{"w":6},"b":{"w":6}})"}});
    auto theme = std::make_shared<ui::material::ThemeData>(ui::material::Theme::fallback());
    theme->colorScheme.primary = QColor(0, 128, 0);
    ui::testing::WidgetTester t({100, 100});
    t.pumpWidget(ui::make<ui::material::Theme>(
        {.data = theme,
         .child = ui::make<ui::Align>({.alignment = ui::Alignment::topLeft, .child = tree.widget("box")})}));
    // (2, 20) lies inside the left border band; (20, 20) is the unpainted middle, since the
    // container has no bgcolor.
    QCOMPARE(t.pixel({2, 20}), QColor(0, 128, 0));
    QCOMPARE(t.pixel({20, 20}, false), QColor(Qt::white));
}

void TestControls::badAttributeShowsItsErrorInPlace() {
    ControlTree tree;
    // "thin" is not JSON, so the container shows the error text where it would have been.
    tree.add("box", "page", "container", {{"border", "thin"}});
    ui::testing::WidgetTester t({300, 100});
    t.pumpWidget(tree.widget("box"));
    QVERIFY(t.findByText(QStringLiteral("Invalid JSON in attribute \"border\""), true));
}

KIVO_TEST_MAIN(TestControls)
#include "tst_controls.moc"
