#pragma once

#include "ui/foundation/widget.h"
#include "ui/painting/edge_insets.h"

#include <QSizeF>

class QQuickWindow;

// What the window tells the widgets below about where they are drawn: its size, pixel ratio, the
// platform's light or dark preference and the insets the system covers. WindowMediaQuery keeps it
// in step with a real window; MediaQuery places given values (tests, nested views).
namespace ui {

enum class PlatformBrightness { light, dark };

struct MediaQueryData {
    QSizeF size;
    double devicePixelRatio = 1.0;
    PlatformBrightness platformBrightness = PlatformBrightness::light;
    double textScaleFactor = 1.0;
    EdgeInsets padding;      // parts of the window the system draws over
    EdgeInsets viewPadding;  // as padding, not reduced by the insets
    EdgeInsets viewInsets;   // parts the system covers completely (an on-screen keyboard)

    // The window's values now; the brightness is read from the application palette.
    static MediaQueryData fromWindow(const QQuickWindow* window);

    friend bool operator==(const MediaQueryData&, const MediaQueryData&) = default;
};

class MediaQuery : public InheritedWidget {
  public:
    struct Args {
        Key key;
        MediaQueryData data;
        WidgetPtr child;
    };
    explicit MediaQuery(Args a) : InheritedWidget(std::move(a.key), std::move(a.child)), data(a.data) {}

    const MediaQueryData data;

    bool updateShouldNotify(const InheritedWidget& old) const override {
        return !(static_cast<const MediaQuery&>(old).data == data);
    }
    // The values in scope, or null outside any; registers a dependency.
    static const MediaQueryData* maybeOf(BuildContext& context);
    // The values in scope, or defaults (empty size) outside any.
    static MediaQueryData of(BuildContext& context);
};

// A MediaQuery that follows `window`: its size, pixel ratio and the application palette.
class WindowMediaQuery : public StatefulWidget {
  public:
    struct Args {
        Key key;
        QQuickWindow* window = nullptr;
        WidgetPtr child;
    };
    explicit WindowMediaQuery(Args a)
        : StatefulWidget(std::move(a.key)), window(a.window), child(std::move(a.child)) {}

    QQuickWindow* const window;
    const WidgetPtr child;

    std::unique_ptr<StateBase> createState() const override;

    // The window of the nearest WindowMediaQuery above `context` (the window the tree is shown
    // in), or null.
    static QQuickWindow* windowOf(const BuildContext& context) {
        const auto* w = context.findAncestorWidgetOfExactType<WindowMediaQuery>();
        return w ? w->window : nullptr;
    }
};

}  // namespace ui
