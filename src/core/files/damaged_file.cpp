#include "core/files/damaged_file.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

#include <fcntl.h>

namespace gridlark {

std::optional<std::filesystem::path> keep_damaged_file(const std::filesystem::path& path) {
  constexpr int kMostCopies = 1000;
  const std::string from = path.string();
  for (int n = 1; n <= kMostCopies; ++n) {
    const std::string to = from + ".damaged" + (n == 1 ? "" : "-" + std::to_string(n));
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return to;
    if (errno == EEXIST) continue;
    // File systems without RENAME_NOREPLACE: look before renaming.
    if (errno != EINVAL && errno != ENOSYS) return std::nullopt;
#endif
    // Systems without renameat2 (the browser's in-memory files) look before renaming too.
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(to, ec))) continue;
    std::filesystem::rename(from, to, ec);
    if (ec) return std::nullopt;
    return to;
  }
  return std::nullopt;
}

}  // namespace gridlark
