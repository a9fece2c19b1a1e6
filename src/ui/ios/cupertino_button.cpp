/*
 * Builds the button in layers: text and icon style, alignment, padding, an optional fill, press
 * opacity and a minimum size, then gesture, cursor and focus handling. Tap callbacks drive
 * setPressed, which animates one controller towards 1 on press and back to 0 on release or cancel.
 * Every tick of the controller rebuilds, so the Opacity layer follows it. The press action runs
 * after a completed tap, or on Return, Enter or Space while focused. No tap handlers are attached
 * while the button is disabled.
 */
#include "ui/ios/cupertino_button.h"

#include "ui/animation/animation_controller.h"
#include "ui/focus/focus_widget.h"
#include "ui/ios/cupertino_theme_widget.h"
#include "ui/widgets/align.h"
#include "ui/widgets/constrained_box.h"
#include "ui/widgets/decorated_box.h"
#include "ui/widgets/gesture_detector.h"
#include "ui/widgets/icon.h"
#include "ui/widgets/mouse_region.h"
#include "ui/widgets/opacity.h"
#include "ui/widgets/padding.h"
#include "ui/widgets/text.h"

namespace ui::ios {

namespace {

using std::chrono::milliseconds;

// The fade of a press: out in 120 ms, back in 180 ms.
constexpr milliseconds kFadeOut{120};
constexpr milliseconds kFadeIn{180};
constexpr EdgeInsets kPadding = EdgeInsets::all(16);
constexpr EdgeInsets kFilledPadding = EdgeInsets::symmetric(64, 14);
// Icons are a fifth larger than the text.
constexpr double kIconScale = 1.2;

class CupertinoButtonState : public State<CupertinoButton> {
  public:
    void initState() override {
        // Each animateTo call passes its own duration, so fading out and fading back in run at
        // different speeds.
        fade_ = std::make_unique<AnimationController>(AnimationController::Options{.duration = kFadeOut});
        // Every tick rebuilds so the opacity tracks the controller value. The mounted check skips
        // ticks that arrive after the state has left the tree.
        fade_->addListener([this] {
            if (mounted()) setState();
        });
    }

    void dispose() override { fade_.reset(); }

    void didUpdateWidget(const CupertinoButton& old) override {
        // A disabled build attaches no tap callbacks, so no up or cancel would arrive to end a
        // press already in progress; this call releases it.
        if (old.enabled() && !widget().enabled()) setPressed(false);
    }

    WidgetPtr build(BuildContext& context) override {
        const CupertinoButton::Args& a = widget().args;
        const bool enabled = widget().enabled();
        const CupertinoThemeData theme = CupertinoTheme::of(context);
        const Brightness brightness = CupertinoTheme::brightnessOf(context);
        const bool filled = a.color.has_value();

        TextStyle text = theme.resolvedActionTextStyle(brightness);
        QColor foreground = filled ? theme.resolvedPrimaryContrastingColor(brightness)
                                   : theme.resolvedPrimaryColor(brightness);
        // Order of precedence: the grey of a disabled button, then foregroundColor, then the
        // theme's colour.
        if (a.foregroundColor) foreground = *a.foregroundColor;
        if (!enabled) foreground = colors::inactiveGray().resolve(brightness);
        text.color = foreground;

        WidgetPtr face = make<DefaultTextStyle>(
            {.style = text,
             .child = make<IconTheme>(
                 {.data = {.color = foreground, .size = text.fontSize.value_or(17.0) * kIconScale},
                  .child = a.child})});
        face = make<Align>(
            {.alignment = a.alignment, .widthFactor = 1.0, .heightFactor = 1.0, .child = std::move(face)});
        face = make<Padding>(
            {.padding = a.padding.value_or(filled ? kFilledPadding : kPadding), .child = std::move(face)});
        if (filled) {
            // A disabled fill without disabledColor uses a system fill looked up by name; the
            // dereference needs that name to be in the colour table.
            const QColor fill =
                enabled ? *a.color
                        : a.disabledColor.value_or(
                              iosColor(QStringLiteral("quaternarysystemfill"))->resolve(brightness));
            face = make<DecoratedBox>(
                {.decoration = {.color = fill, .borderRadius = a.borderRadius}, .child = std::move(face)});
        }
        face = make<Opacity>(
            {.opacity = 1.0 - (1.0 - a.pressedOpacity) * fade_->value(), .child = std::move(face)});
        face = make<ConstrainedBox>(
            {.constraints = {a.minSize, kInfinity, a.minSize, kInfinity}, .child = std::move(face)});

        GestureDetector::Args g;
        // Opaque hit testing lets taps on padding and transparent areas count.
        g.behavior = HitTestBehavior::opaque;
        if (enabled) {
            g.onTapDown = [this](const TapDownDetails&) { setPressed(true); };
            g.onTapUp = [this](const TapUpDetails&) { setPressed(false); };
            g.onTapCancel = [this] { setPressed(false); };
            g.onTap = [this] { press(); };
        }
        g.child = std::move(face);
        WidgetPtr detector = make<GestureDetector>(std::move(g));
        WidgetPtr region =
            make<MouseRegion>({.cursor = enabled ? SystemMouseCursor::click : SystemMouseCursor::basic,
                               .child = std::move(detector)});
        return make<Focus>({.focusNode = a.focusNode,
                            .autofocus = a.autofocus,
                            .canRequestFocus = enabled,
                            .onKeyEvent = [this](FocusNode&, const KeyEvent& e) { return handleKey(e); },
                            .onFocusChange = a.onFocusChange,
                            .child = std::move(region)});
    }

  private:
    void setPressed(bool pressed) {
        // Ignores calls after dispose and calls that repeat the current state, so a second down
        // does not restart a fade already running.
        if (!fade_ || pressed == pressed_) return;
        pressed_ = pressed;
        if (pressed) {
            fade_->animateTo(1.0, kFadeOut);
        } else {
            fade_->animateTo(0.0, kFadeIn);
        }
    }

    void press() {
        // Reads the current widget, so the latest onPressed is the one called.
        if (widget().args.onPressed) widget().args.onPressed();
    }

    KeyEventResult handleKey(const KeyEvent& e) {
        // Only key-down events act; key releases and all other keys are returned as ignored.
        if (!widget().enabled() || e.kind != KeyEventKind::down) return KeyEventResult::ignored;
        if (e.qtKey != Qt::Key_Return && e.qtKey != Qt::Key_Enter && e.qtKey != Qt::Key_Space)
            return KeyEventResult::ignored;
        // A key press calls onPressed without running the fade.
        press();
        return KeyEventResult::handled;
    }

    std::unique_ptr<AnimationController> fade_;
    bool pressed_ = false;
};

}  // namespace

std::unique_ptr<StateBase> CupertinoButton::createState() const {
    return std::make_unique<CupertinoButtonState>();
}

}  // namespace ui::ios
