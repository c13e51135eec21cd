#pragma once
// The one test of the game's language. A language code is what the settings file holds:
// exactly "Fr" (case-sensitive) means French; any other code, the empty one included, means
// English. The game itself writes only "Fr" and "En".

#include <string_view>

namespace gridlark {

inline constexpr std::string_view kFrenchCode = "Fr";
inline constexpr std::string_view kEnglishCode = "En";

inline bool is_french(std::string_view language_code) { return language_code == kFrenchCode; }

// The game's name as the player reads it in the language of the code: Grillemots in French,
// Gridlark in English.
inline constexpr std::string_view game_name(std::string_view language_code) {
  return language_code == kFrenchCode ? std::string_view("Grillemots") : std::string_view("Gridlark");
}

// The game's language for a desktop whose locale variables are these (null for a variable
// that is not set): the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty
// decides, as the C library decides the language of messages. A locale whose language is
// French ("fr", "fr_FR.UTF-8", "fr_CA@euro"...) gives "Fr"; any other, or none at all, "En".
std::string_view language_from_locale(const char* lc_all, const char* lc_messages, const char* lang);

}  // namespace gridlark
