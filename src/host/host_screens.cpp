/*
 * Builds the host's own widgets from the current Material theme: a themed frame around the
 * application's home widget, a blank surface page, a small icon-and-label button, an
 * inverse-coloured notice and the error page. The error page's state ties them together. Its Copy
 * button calls copy(), which sends the text to the caller's callback or the system clipboard. It
 * then sets a flag that adds the notice as a bottom layer of a Stack, and starts a timer that
 * clears the flag after ErrorScreen::kNoticeMs.
 */
#include "host/host_screens.h"

#include "ui/foundation/timer.h"
#include "ui/material/theme.h"
#include "ui/material/theme_data.h"
#include "ui/text/font_loader.h"
#include "ui/widgets/container.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/gesture_detector.h"
#include "ui/widgets/icon.h"
#include "ui/widgets/padding.h"
#include "ui/widgets/scroll/single_child_scroll_view.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/stack.h"
#include "ui/widgets/text.h"

#include <QClipboard>
#include <QGuiApplication>

namespace host {

namespace {

using ui::material::TextThemeStyle;

// Built once on first use and shared, so every applicationFrame call hands the same immutable
// light theme to Theme.
const ui::material::ThemeDataPtr& defaultTheme() {
    static const ui::material::ThemeDataPtr theme =
        std::make_shared<const ui::material::ThemeData>(ui::material::ThemeData::light());
    return theme;
}

// Keeps the notice flag and its timer across rebuilds, while build reads widget().args each time,
// so a new ErrorScreen with other text shows that text without losing the flag.
class ErrorScreenState : public ui::State<ErrorScreen> {
  public:
    ui::WidgetPtr build(ui::BuildContext& context) override;

  private:
    // A set copyToClipboard callback takes precedence over the system clipboard; when neither is
    // available nothing is copied, but the notice is still shown.
    void copy() {
        const QString& text = widget().args.text;
        if (widget().args.copyToClipboard)
            widget().args.copyToClipboard(text);
        else if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->setText(text);
        setState([this] { noticeShown_ = true; });
        // Pressing Copy again while the notice is up calls start on the timer again; the mounted()
        // check keeps setState from running on a state that has left the tree.
        notice_.start(ErrorScreen::kNoticeMs, [this] {
            if (mounted()) setState([this] { noticeShown_ = false; });
        });
    }

    // True while the notice is shown; build adds the SnackNotice layer only then.
    bool noticeShown_ = false;
    ui::Timer notice_;
};

}  // namespace

ui::WidgetPtr applicationFrame(ui::WidgetPtr home) {
    return ui::make<ui::material::Theme>({.data = defaultTheme(), .child = std::move(home)});
}

ui::WidgetPtr BlankScreen::build(ui::BuildContext& context) const {
    const auto& scheme = ui::material::Theme::of(context).colorScheme;
    return ui::make<ui::Container>({.color = scheme.resolvedSurface(), .child = ui::make<ui::SizedBox>({})});
}

// Icon and label share the theme's primary colour, and the label keeps the rest of labelLarge. The
// row is only as wide as its content (mainAxisSize min), with 8 between icon and label.
ui::WidgetPtr IconTextButton::build(ui::BuildContext& context) const {
    const auto& theme = ui::material::Theme::of(context);
    const QColor fg = theme.colorScheme.resolvedPrimary();
    const ui::TextStyle label =
        theme.textTheme.get(TextThemeStyle::labelLarge).copyWith(ui::TextStyle{.color = fg});
    return ui::make<ui::GestureDetector>(
        {.onTap = args.onPressed,
         .child = ui::make<ui::Container>(
             {.padding = ui::EdgeInsets::symmetric(12, 8),
              .child = ui::make<ui::Row>(
                  {.settings = {.mainAxisSize = ui::MainAxisSize::min, .spacing = 8},
                   .children = {
                       ui::make<ui::Icon>({.icon = ui::IconData{.codePoint = args.iconCodePoint,
                                                                .fontFamily = ui::IconFonts::materialIcons},
                                           .size = 16.0,
                                           .color = fg}),
                       ui::make<ui::Text>({.data = args.label, .style = label})}})})});
}

// Inverse surface colours set the notice apart from the page; the margin of 12 keeps it off the
// screen edges when the parent stretches it across the width.
ui::WidgetPtr SnackNotice::build(ui::BuildContext& context) const {
    const auto& theme = ui::material::Theme::of(context);
    const ui::TextStyle style =
        theme.textTheme.get(TextThemeStyle::bodyMedium)
            .copyWith(ui::TextStyle{.color = theme.colorScheme.resolvedOnInverseSurface()});
    return ui::make<ui::Container>(
        {.padding = ui::EdgeInsets::symmetric(16, 14),
         .decoration = ui::BoxDecoration{.color = theme.colorScheme.resolvedInverseSurface(),
                                         .borderRadius = ui::BorderRadius::circular(4)},
         .margin = ui::EdgeInsets::all(12),
         .child = ui::make<ui::Text>({.data = message, .style = style})});
}

std::unique_ptr<ui::StateBase> ErrorScreen::createState() const {
    return std::make_unique<ErrorScreenState>();
}

// Flexible lets a long title give up width instead of pushing the Copy button out. Expanded gives
// the scroll view the rest of the column, so long error text scrolls instead of overflowing.
ui::WidgetPtr ErrorScreenState::build(ui::BuildContext& context) {
    const auto& theme = ui::material::Theme::of(context);
    const auto& args = widget().args;
    // The "content_copy" glyph of the Material Icons font.
    constexpr char32_t kCopyIcon = 0xe14d;
    ui::WidgetPtr page = ui::make<ui::Padding>(
        {.padding = ui::EdgeInsets::all(8),
         .child = ui::make<ui::Column>(
             {.settings = {.crossAxisAlignment = ui::CrossAxisAlignment::start},
              .children = {
                  ui::make<ui::Row>(
                      {.settings = {.mainAxisAlignment = ui::MainAxisAlignment::spaceBetween},
                       .children = {ui::make<ui::Flexible>(
                                        {.child = ui::make<ui::Text>(
                                             {.data = args.title,
                                              .style = theme.textTheme.get(TextThemeStyle::titleMedium)})}),
                                    ui::make<IconTextButton>({.iconCodePoint = kCopyIcon,
                                                              .label = QStringLiteral("Copy"),
                                                              .onPressed = [this] { copy(); }})}}),
                  ui::make<ui::Expanded>(
                      {.child = ui::make<ui::SingleChildScrollView>(
                           {.child = ui::make<ui::Text>(
                                {.data = args.text,
                                 .style = theme.textTheme.get(TextThemeStyle::bodySmall)})})}),
              }})});
    // The page always fills the Stack. When the notice is shown, it is a second layer pinned to
    // the bottom and stretched between left and right, covering the lower part of the page rather
    // than moving it.
    ui::WidgetList layers{ui::Positioned::fill(page)};
    if (noticeShown_)
        layers.push_back(ui::make<ui::Positioned>(
            {.left = 0.0,
             .right = 0.0,
             .bottom = 0.0,
             .child = ui::make<SnackNotice>(QStringLiteral("Copied to clipboard"))}));
    return ui::make<ui::Container>({.color = theme.colorScheme.resolvedSurface(),
                                    .child = ui::make<ui::Stack>({.children = std::move(layers)})});
}

}  // namespace host
