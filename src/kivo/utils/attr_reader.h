#pragma once

#include "kivo/errors.h"
#include "kivo/models/control.h"
#include "kivo/models/page_args_model.h"
#include "kivo/utils/attr_json.h"
#include "kivo/utils/keywords.h"
#include "ui/material/theme_data.h"
#include "ui/painting/alignment.h"
#include "ui/painting/basic_types.h"
#include "ui/painting/borders.h"
#include "ui/painting/box_decoration.h"
#include "ui/painting/edge_insets.h"
#include "ui/painting/gradient.h"
#include "ui/painting/image_types.h"
#include "ui/rendering/box_constraints.h"

#include <QColor>
#include <QJsonValue>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

namespace ui {
class BuildContext;
}

// One reader for the attributes of one control: made once per build from the control and the
// place it is built (theme, text direction, page arguments), with one method per value kind. A
// missing attribute gives the default (absent when none is given); unreadable numbers and flags
// give the default and unknown keywords absent, as the grammars say. Text that should be JSON but
// is not, JSON of the wrong shape and malformed colours raise ParseError whose message names the
// attribute.
namespace kivo {

// What the grammars need to know of the place where a control is built.
struct AttrScope {
    const ui::material::ThemeData* theme = nullptr;  // the Material theme in scope, if any
    ui::TextDirection textDirection = ui::TextDirection::ltr;
    const PageArgsModel* pageArgs = nullptr;  // resolves relative image sources

    // The scope at `context`: reading it makes the caller depend on the theme, the text direction
    // and the page arguments there.
    static AttrScope of(ui::BuildContext& context);
};

class AttrReader {
  public:
    AttrReader(const Control& control, AttrScope scope) : control_(control), scope_(scope) {}
    AttrReader(const Control& control, ui::BuildContext& context)
        : AttrReader(control, AttrScope::of(context)) {}

    const Control& control() const { return control_; }
    const AttrScope& scope() const { return scope_; }
    const ui::material::ColorScheme* colorScheme() const;

    bool has(QStringView name) const { return control_.attrString(name).has_value(); }

    std::optional<QString> text(QStringView name) const { return control_.attrString(name); }
    QString text(QStringView name, const QString& def) const { return control_.attrString(name, def); }
    std::optional<bool> flag(QStringView name) const { return control_.attrBool(name); }
    bool flag(QStringView name, bool def) const { return control_.attrBool(name, def); }
    std::optional<qint64> integer(QStringView name) const { return control_.attrInt(name); }
    qint64 integer(QStringView name, qint64 def) const { return control_.attrInt(name, def); }
    std::optional<double> number(QStringView name) const { return control_.attrDouble(name); }
    double number(QStringView name, double def) const { return control_.attrDouble(name, def); }

    // Colours resolve theme role names against the theme in scope.
    std::optional<QColor> color(QStringView name) const;
    QColor color(QStringView name, const QColor& def) const { return color(name).value_or(def); }

    template <class E>
    std::optional<E> keyword(QStringView name) const {
        return parseKeyword<E>(control_.attrString(name));
    }
    template <class E>
    E keyword(QStringView name, E def) const {
        return keyword<E>(name).value_or(def);
    }

    std::optional<ui::EdgeInsets> insets(QStringView name) const;
    std::optional<ui::BorderRadius> radius(QStringView name) const;
    // Sides without a colour take `defaultSideColor` (opaque black when absent).
    std::optional<ui::Border> border(QStringView name, std::optional<QColor> defaultSideColor = {}) const;
    std::optional<ui::BorderSide> borderSide(QStringView name) const;
    std::optional<ui::ShapeBorder> outlinedBorder(QStringView name) const;
    std::optional<ui::BoxShadows> shadows(QStringView name) const;
    std::optional<ui::Gradient> gradient(QStringView name) const;
    std::optional<ui::BoxDecoration> decoration(QStringView name) const;
    std::optional<ui::DecorationImage> decorationImage(QStringView name) const;
    std::optional<ui::BoxConstraints> constraints(QStringView name) const;
    std::optional<ui::Alignment> alignment(QStringView name) const;
    std::optional<ui::Offset> offset(QStringView name) const;
    // The image of `srcName` or, preferred, of `base64Name`, resolved with the page arguments.
    std::optional<ui::ImageSource> image(QStringView srcName, QStringView base64Name) const;

    // The theme of the attribute with `brightness` over `parent` (none: a fresh theme). A missing
    // attribute is the theme of an empty object; one that cannot be read prints a debug line and
    // gives that theme too, never an error. The same text read alike again gives the kept object.
    std::shared_ptr<const ui::material::ThemeData> theme(
        QStringView name, std::optional<ui::material::Brightness> brightness,
        const ui::material::ThemeData* parent = nullptr) const;

    // The attribute decoded as JSON and handed to `read` (a grammar's FromJson entry point);
    // absent when the attribute is missing.
    template <class F>
    auto json(QStringView name, F&& read) const
        -> std::optional<std::decay_t<decltype(*read(std::declval<const QJsonValue&>()))>> {
        return guard(name, [&] { return readJson(name, std::forward<F>(read)); });
    }

    // For attributes whose unreadable values a control leaves out rather than showing an error:
    // `read()` (which reads the attribute `name`), or absent with a debug line naming the control
    // and the attribute when that raises.
    template <class F>
    auto orAbsent(QStringView name, F&& read) const -> decltype(read()) {
        try {
            return read();
        } catch (const KivoError& e) {
            reportIgnored(name, e);
            return std::nullopt;
        }
    }

  private:
    void reportIgnored(QStringView name, const KivoError& e) const;

    template <class F>
    auto readJson(QStringView name, F&& read) const
        -> std::optional<std::decay_t<decltype(*read(std::declval<const QJsonValue&>()))>>;

    // Runs `fn`; a ParseError that does not name the attribute yet is raised again naming it.
    template <class F>
    auto guard(QStringView name, F&& fn) const -> decltype(fn()) {
        try {
            return fn();
        } catch (const ParseError& e) {
            throw namingAttribute(name, e);
        }
    }

    Control control_;
    AttrScope scope_;
};

template <class F>
auto AttrReader::readJson(QStringView name, F&& read) const
    -> std::optional<std::decay_t<decltype(*read(std::declval<const QJsonValue&>()))>> {
    const std::optional<QJsonValue> value = attrJson(control_, name);
    if (!value) return std::nullopt;
    return read(*value);
}

}  // namespace kivo
