#pragma once

#include "kivo/models/control.h"
#include "kivo/models/page_view_models.h"
#include "ui/material/theme.h"
#include "ui/material/theme_mode.h"

#include <optional>

// What the page decided on its last build and hands to its navigator and views: the design
// language, the target platform, the theme mode, the display brightness, the two themes, and the
// page attributes they apply (direction, disabled).
namespace kivo::controls {

enum class PageDesign { material, cupertino };

struct PageSettings {
    Control page;
    PageDesign design = PageDesign::material;
    ui::material::TargetPlatform platform = ui::material::TargetPlatform::linuxOS;
    std::optional<bool> adaptive;
    std::optional<ui::material::ThemeMode> themeMode;
    bool rtl = false;       // every view right-to-left
    bool disabled = false;  // handed to the overlay and non-visual controls
    ui::material::Brightness displayBrightness = ui::material::Brightness::light;
    ui::material::ThemeDataPtr lightTheme;
    ui::material::ThemeDataPtr darkTheme;
    bool hideLoadingPage = false;

    // Light when the mode is light, or system (or absent) under a light display.
    bool usesLightTheme() const {
        return themeMode == ui::material::ThemeMode::light ||
               (themeMode != ui::material::ThemeMode::dark &&
                displayBrightness == ui::material::Brightness::light);
    }
    const ui::material::ThemeDataPtr& activeTheme() const {
        return usesLightTheme() ? lightTheme : darkTheme;
    }
};

}  // namespace kivo::controls
