#pragma once

// Which of an application's themes is in force: the one matching the system's brightness, or
// always the light or the dark one.
namespace ui::material {

enum class ThemeMode { system, light, dark };

}  // namespace ui::material
