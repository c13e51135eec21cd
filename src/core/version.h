#pragma once
// The program's version text, shown in the window's caption, written to the settings file
// and compared by the update check. Defined once, in the top CMakeLists.txt, which derives
// the project's own version from it.

namespace gridlark {

inline constexpr const char* kAppVersion = GRIDLARK_APP_VERSION;

}  // namespace gridlark
