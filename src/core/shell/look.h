#pragma once
// How the window looks, as the player chose it in the View menu and grilmo.ini keeps it
// ("Look" and "Scheme" under [Settings]). The look is the window's arrangement only: both
// show the same game.

#include <optional>
#include <string_view>

namespace gridlark {

// Modern follows the desktop's colours and fills the window; Classic is the program's
// original design window, drawn to the twip.
enum class Look { Modern, Classic };
// The colours of the Modern look: the desktop's scheme, or light or dark whatever it is.
enum class ColourScheme { System, Light, Dark };

inline constexpr Look kDefaultLook = Look::Modern;
inline constexpr ColourScheme kDefaultScheme = ColourScheme::System;

// As grilmo.ini spells them: "Modern", "Classic"; "System", "Light", "Dark".
std::string_view look_name(Look look);
std::string_view scheme_name(ColourScheme scheme);
// The value a name stands for, in any mix of cases; nothing for any other text.
std::optional<Look> look_from_name(std::string_view name);
std::optional<ColourScheme> scheme_from_name(std::string_view name);

}  // namespace gridlark
