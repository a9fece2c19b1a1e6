// Segmented button: joined segments of which one or several are selected; the selection is kept
// in "selected" and reported with "change". Wire type "segmentedbutton".
#include "kivo/controls/button_support.h"
#include "kivo/controls/control_context.h"
#include "kivo/controls/error_control.h"
#include "kivo/widgets/store_bindings.h"
#include "ui/material/segmented_button.h"
#include "ui/material/theme.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

namespace kivo::controls {

// Defined in segment.cpp.
ui::material::ButtonSegment buttonSegment(
    ui::BuildContext& context, const ControlViewModel& segment, bool buttonDisabled,
    const std::function<ui::WidgetPtr(const Control& child)>& buildChild);

namespace {

// Attributes read once per build; without them the button wants exactly one selected value and
// shows the selected icon, and the style stays unset unless "style" is given.
struct SegmentedButtonAttrs {
    QStringList selected;
    bool allowEmptySelection = false, allowMultipleSelection = false, showSelectedIcon = true;
    std::optional<ui::material::ButtonStyle> style;
};

// Each element of the list in its text form ("1" for the number 1).
std::optional<QStringList> selectionFromJson(const QJsonValue& json) {
    // A value that is not an array gives an empty array here, so it yields an empty list rather
    // than an error.
    QStringList values;
    for (const QJsonValue& v : json.toArray()) {
        // Null elements are skipped. Objects and arrays are written as compact JSON by wrapping
        // them in a one-element array and cutting off the outer brackets, so {"a":1} becomes
        // [{"a":1}] and then {"a":1}. Numbers use the shortest form, so 1.0 gives "1" and 0.5
        // gives "0.5".
        if (v.isString())
            values << v.toString();
        else if (v.isBool())
            values << (v.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
        else if (v.isDouble())
            values << QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
        else if (!v.isNull())
            values << QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact))
                          .mid(1)
                          .chopped(1);
    }
    // This parser never returns nullopt itself.
    return values;
}

// Default style values come from the theme's elevated button family.
SegmentedButtonAttrs read(const AttrReader& a, const ui::material::ThemeData& theme) {
    const ButtonStyleDefaults defaults = buttonStyleDefaults(theme, ButtonFamily::elevated);
    const ui::material::ColorScheme* scheme = a.colorScheme();
    // A missing "selected" becomes an empty list, which buildSegmentedButton then checks against
    // allowEmptySelection.
    return {.selected = a.json(u"selected", selectionFromJson).value_or(QStringList()),
            .allowEmptySelection = a.flag(u"allowemptyselection", false),
            .allowMultipleSelection = a.flag(u"allowmultipleselection", false),
            .showSelectedIcon = a.flag(u"showselectedicon", true),
            .style = a.json(u"style", [&](const QJsonValue& v) {
                return std::optional(buttonStyleFromJSON(scheme, v, defaults));
            })};
}

// Encodes the selection as a compact JSON array of strings: ["a","b"] gives ["a","b"] and an empty
// list gives []. Numbers chosen as [1] come back as ["1"], because selectionFromJson turned them
// into text.
QString encode(const QStringList& values) {
    return QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(values)).toJson(QJsonDocument::Compact));
}

}  // namespace

ui::WidgetPtr buildSegmentedButton(const ControlContext& c) {
    const SegmentedButtonAttrs at = read(c.attrs(), ui::material::Theme::of(c.buildContext()));
    // Only visible children named "segment" count. Their ids are what withControls later watches.
    QStringList segmentIds;
    for (const Control& child : c.children()) {
        if (child.isVisible() && child.name() == u"segment") segmentIds << child.id();
    }
    // Each failed check returns an ErrorControl in place of the button.
    if (segmentIds.isEmpty())
        return ui::make<ErrorControl>(QStringLiteral(
            "SegmentedButton.segments must be provided and contain at minimum one visible segment"));
    if (at.selected.isEmpty() && !at.allowEmptySelection)
        return ui::make<ErrorControl>(
            QStringLiteral("SegmentedButton.selected must be provided and contain at minimum "
                           "one value because allow_empty_selection=False"));
    // This check is skipped when empty selection is allowed. With allowEmptySelection=true and
    // single selection, ["a","b"] passes all four checks.
    if (!at.allowMultipleSelection && !at.allowEmptySelection && at.selected.size() != 1)
        return ui::make<ErrorControl>(
            QStringLiteral("SegmentedButton.selected must be provided and contain exactly "
                           "one value because allow_multiple_selection=False"));
    // Only the count is compared, not whether the values name existing segments: 3 values against
    // 2 visible segments fails, while 2 unknown values pass.
    if (at.allowMultipleSelection && at.selected.size() > segmentIds.size())
        return ui::make<ErrorControl>(
            QStringLiteral("The length of SegmentedButton.selected must be less than or equal to the number "
                           "of visible segments"));

    ui::material::SegmentedButton::Args args{.selected = at.selected,
                                             .multiSelectionEnabled = at.allowMultipleSelection,
                                             .emptySelectionAllowed = at.allowEmptySelection,
                                             .showSelectedIcon = at.showSelectedIcon,
                                             .selectedIcon = c.buildChildNamed(u"selectedIcon"),
                                             .style = at.style};
    // A disabled button gets no selection callback at all.
    if (!c.disabled()) {
        KivoControlBackend* backend = c.backend();
        // Captures the backend pointer and id by value, so the callback does not depend on the
        // ControlContext outliving it.
        args.onSelectionChanged = [backend, id = c.id()](const QStringList& selection) {
            if (!backend) return;
            const QString json = encode(selection);
            // The same JSON text is stored as "selected" first and then sent as the "change" data.
            backend->updateControlState(id, {{QStringLiteral("selected"), json}});
            backend->triggerControlEvent(id, QStringLiteral("change"), json);
        };
    }
    const bool disabled = c.disabled();
    auto buildGrandchild = c.childBuilder();
    // withControls builds from the current view models of the segment ids, and the lambda runs
    // again whenever they change.
    return c.constrained(withControls(
        segmentIds,
        [args, disabled, buildGrandchild](ui::BuildContext& context, const ControlsViewModel& segments) {
            // Works on a copy because the captured args is const. Appending to a shared list would
            // also pile up segments across rebuilds.
            ui::material::SegmentedButton::Args own = args;
            for (const ControlViewModel& segment : segments.controls)
                own.segments.push_back(buttonSegment(context, segment, disabled, buildGrandchild));
            return ui::make<ui::material::SegmentedButton>(std::move(own));
        }));
}

}  // namespace kivo::controls
