#pragma once

#include "ui/material/theme_data.h"
#include "ui/painting/box_decoration.h"
#include "ui/rendering/box_constraints.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QStringView>

#include <optional>

// The reader the theme grammar's parsers share: one JSON object of a theme, read against a base
// theme. Each `read` replaces its slot with the value of `key` when that value reads as one and
// leaves the slot alone when the key is missing, null or unreadable; values of the wrong JSON kind
// (a text where an object is needed) throw ParseError(type) as their grammars do.
namespace kivo {

class ThemeReader {
  public:
    // `json` must be an object; anything else throws ParseError(type) naming `what`.
    ThemeReader(const ui::material::ThemeData& theme, const QJsonValue& json, QStringView what);

    const ui::material::ThemeData& theme() const { return theme_; }
    // The colour scheme colour texts resolve against; null once colours are read without a theme.
    const ui::material::ColorScheme* scheme() const { return scheme_; }
    void readColorsWithoutTheme() { scheme_ = nullptr; }

    QJsonValue value(QStringView key) const { return json_.value(key); }
    // Whether `key` is there and not null.
    bool has(QStringView key) const;

    void read(std::optional<QColor>& slot, QStringView key) const;
    void read(std::optional<double>& slot, QStringView key) const;
    void read(std::optional<bool>& slot, QStringView key) const;
    void read(std::optional<ui::TextStyle>& slot, QStringView key) const;
    void read(std::optional<ui::ShapeBorder>& slot, QStringView key) const;
    void read(std::optional<ui::EdgeInsetsGeometry>& slot, QStringView key) const;
    void read(std::optional<ui::AlignmentGeometry>& slot, QStringView key) const;
    void read(std::optional<ui::Clip>& slot, QStringView key) const;
    void read(std::optional<ui::BoxConstraints>& slot, QStringView key) const;
    void read(std::optional<ui::BoxDecoration>& slot, QStringView key) const;
    void read(std::optional<QPointF>& slot, QStringView key) const;
    void read(std::optional<ui::material::VisualDensity>& slot, QStringView key) const;
    void read(std::optional<ui::material::Duration>& slot, QStringView key) const;
    void read(std::optional<ui::material::ButtonStyle>& slot, QStringView key) const;
    void read(std::optional<ui::material::MenuStyle>& slot, QStringView key) const;
    void read(std::optional<ui::MainAxisAlignment>& slot, QStringView key) const;
    // A border side; sides without a colour take `defaultColor` (black when absent).
    void read(std::optional<ui::BorderSide>& slot, QStringView key,
              std::optional<QColor> defaultColor = std::nullopt) const;

    // Per-state values.
    void read(std::optional<ui::material::ColorProperty>& slot, QStringView key) const;
    void read(std::optional<ui::material::DoubleProperty>& slot, QStringView key) const;
    void read(std::optional<ui::material::BoolProperty>& slot, QStringView key) const;
    void read(std::optional<ui::material::TextStyleProperty>& slot, QStringView key) const;
    void read(std::optional<ui::material::ShapeProperty>& slot, QStringView key) const;
    void read(std::optional<ui::material::EdgeInsetsProperty>& slot, QStringView key) const;
    void read(std::optional<ui::material::BorderSideProperty>& slot, QStringView key) const;
    void read(std::optional<ui::material::CursorProperty>& slot, QStringView key) const;
    void read(std::optional<ui::material::IconProperty>& slot, QStringView key) const;

    // The text of `key` (absent when missing or null; a non-text value throws).
    std::optional<QString> text(QStringView key) const;

  private:
    const ui::material::ThemeData& theme_;
    const ui::material::ColorScheme* scheme_;
    QJsonObject json_;
};

// An icon name read by the installed theme icon lookup; absent when none is installed or the name
// names nothing.
std::optional<ui::IconData> themeIcon(const QString& name);

}  // namespace kivo
