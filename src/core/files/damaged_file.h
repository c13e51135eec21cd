#pragma once
// Keeping a damaged file of the game's own out of the way without losing it.

#include <filesystem>
#include <optional>

namespace gridlark {

// Moves the file to NAME.damaged, or NAME.damaged-2, -3 ... up to -1000 when that name is
// taken; a name already taken is never replaced, and a link moves as a link, whatever it
// points to untouched. Returns the new name; nullopt when the file could not be moved (it
// is then left where it was).
std::optional<std::filesystem::path> keep_damaged_file(const std::filesystem::path& path);

}  // namespace gridlark
