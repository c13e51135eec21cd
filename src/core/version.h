#pragma once
// The program's version text, shown in the window's caption, written to the settings file
// and compared by the update check; and the version of the package it ships in (the Debian
// package's, packaging/changelog's), which the top CMakeLists.txt derives from it. Both are
// defined once, there.

#include <string>
#include <string_view>

namespace gridlark {

inline constexpr const char* kAppVersion = GRIDLARK_APP_VERSION;
inline constexpr const char* kPackageVersion = GRIDLARK_PACKAGE_VERSION;

// What `--version` prints for `program`: "gridlark-gen 1.00.18b", followed by
// " (package 1.0.18)" when the package's version is written otherwise.
inline std::string version_line(std::string_view program) {
  std::string line = std::string(program) + ' ' + kAppVersion;
  if (std::string_view(kPackageVersion) != kAppVersion) line += std::string(" (package ") + kPackageVersion + ')';
  return line;
}

}  // namespace gridlark
