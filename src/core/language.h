#pragma once
// The one test of the game's language. A language code is what the settings file holds:
// exactly "Fr" (case-sensitive) means French; any other code, the empty one included, means
// English. The game itself writes only "Fr" and "En".

#include <string_view>

namespace gridlark {

inline constexpr std::string_view kFrenchCode = "Fr";
inline constexpr std::string_view kEnglishCode = "En";

inline bool is_french(std::string_view language_code) { return language_code == kFrenchCode; }

}  // namespace gridlark
