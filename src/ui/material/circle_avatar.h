#pragma once

#include "ui/foundation/widget.h"
#include "ui/painting/image_types.h"

#include <QColor>
#include <QString>
#include <functional>
#include <optional>

// CircleAvatar: a circle that shows a person or thing as a picture, or as initials or an icon.
namespace ui::material {

// A circle `radius` wide (with no radius: at least `minRadius` and at most `maxRadius`, 20 when
// neither is given) filled with `backgroundColor` and `backgroundImage` (covering the circle).
// `child` is centred on it in `foregroundColor` (its text style and icon colour), and
// `foregroundImage` covers both, so the child shows wherever that image has not loaded. Unset
// colours, radius and text style come from the circle avatar defaults. An image that fails to load
// is reported once through its error callback, on a later turn of the event loop.
class CircleAvatar : public StatefulWidget {
  public:
    using ErrorCallback = std::function<void(const QString& error)>;
    struct Args {
        Key key;
        WidgetPtr child;
        std::optional<QColor> backgroundColor;
        std::optional<QColor> foregroundColor;
        std::optional<ImageSource> backgroundImage;
        std::optional<ImageSource> foregroundImage;
        ErrorCallback onBackgroundImageError;
        ErrorCallback onForegroundImageError;
        std::optional<double> radius;
        std::optional<double> minRadius;
        std::optional<double> maxRadius;
    };
    explicit CircleAvatar(Args a) : StatefulWidget(a.key), args(std::move(a)) {}
    const Args args;
    std::unique_ptr<StateBase> createState() const override;
};

}  // namespace ui::material
