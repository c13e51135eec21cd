#pragma once
// access_ini_key: the one routine through which the game reads or writes a key of its settings
// file.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace gridlark {

// Reads or writes one key of the settings file files_folder / ini_name.
//
// The mode is "GET" or "WRITE", in any mix of cases. The arguments are checked in order and the
// first one missing or empty gives the result, with nothing else done: "ERROR MODE",
// "ERROR Secname", "ERROR Keyname"; a write without a value (absent, empty or only blanks)
// gives "ERROR KeyValue" and leaves the file alone.
//
// Values are read and written without the blanks (spaces, tabs) at their ends, even when the
// file quotes them: what GET returns, WRITE writes back unchanged.
//
// GET returns the value of the key, cut to 99 characters; a missing file, section or key
// reads as "", and so does any value whose first six characters are "Failed" (the default
// text the read uses to tell a missing key). WRITE writes the value and returns "", whether
// or not the file could be written. Any other mode does nothing and returns "".
std::string access_ini_key(const std::filesystem::path& files_folder, std::string_view ini_name,
                           std::optional<std::string_view> mode,
                           std::optional<std::string_view> section,
                           std::optional<std::string_view> key,
                           std::optional<std::string_view> value = std::nullopt);

}  // namespace gridlark
