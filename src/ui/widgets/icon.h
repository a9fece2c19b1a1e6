// Icons: glyphs of icon fonts, sized and coloured by the inherited IconTheme.
#pragma once

#include "ui/foundation/widget.h"
#include "ui/painting/box_shadow.h"

#include <QColor>
#include <QString>
#include <optional>

namespace ui {

// A glyph of an icon font.
struct IconData {
    char32_t codePoint = 0;
    QString fontFamily;
    bool matchTextDirection = false;
    friend bool operator==(const IconData&, const IconData&) = default;
};

// Defaults for icons below an IconTheme.
struct IconThemeData {
    std::optional<QColor> color;
    std::optional<double> size;
    std::optional<double> opacity;
    std::optional<double> fill;
    std::optional<double> weight;
    std::optional<double> grade;
    std::optional<double> opticalSize;
    std::optional<BoxShadows> shadows;

    // `other`'s set members over these.
    IconThemeData merge(const IconThemeData& other) const;
    friend bool operator==(const IconThemeData&, const IconThemeData&) = default;
};

class IconTheme : public InheritedWidget {
  public:
    struct Args {
        Key key;
        IconThemeData data;
        WidgetPtr child;
    };
    explicit IconTheme(Args a)
        : InheritedWidget(std::move(a.key), std::move(a.child)), data(std::move(a.data)) {}
    const IconThemeData data;
    bool updateShouldNotify(const InheritedWidget& old) const override {
        return static_cast<const IconTheme&>(old).data != data;
    }
    // The theme in scope merged over the fallback (size 24, black).
    static IconThemeData of(BuildContext& context);
};

// An icon: its glyph centred in a square of `size`. The variable axes are passed on as font
// variations (fill "FILL", weight "wght", grade "GRAD", optical size "opsz"); Qt 6.4 applies only
// the weight (as the nearest face).
class Icon : public StatelessWidget {
  public:
    struct Args {
        Key key;
        std::optional<IconData> icon;
        std::optional<double> size;
        std::optional<QColor> color;
        std::optional<double> fill;
        std::optional<double> weight;
        std::optional<double> grade;
        std::optional<double> opticalSize;
        std::optional<BoxShadows> shadows;
        QString semanticsLabel;
    };
    explicit Icon(Args a) : StatelessWidget(std::move(a.key)), args(std::move(a)) {}
    const Args args;
    WidgetPtr build(BuildContext& context) const override;
};

}  // namespace ui
