#include "core/files/program_folders.h"

#include <fstream>
#include <system_error>

#include <unistd.h>

namespace gridlark {

std::filesystem::path user_data_folder(const char* xdg_data_home, const char* home) {
  if (xdg_data_home != nullptr && *xdg_data_home == '/') {
    return std::filesystem::path(xdg_data_home) / "gridlark";
  }
  if (home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / "gridlark";
  }
  return {};
}

bool folder_is_writable(const std::filesystem::path& folder) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return false;
  const auto probe = folder / (".gridlark-write-test-" + std::to_string(::getpid()));
  bool created = false;
  {
    std::ofstream out(probe, std::ios::binary);
    created = static_cast<bool>(out);
  }
  std::filesystem::remove(probe, ec);
  return created;
}

ProgramFolders resolve_program_folders(const std::filesystem::path& program_folder,
                                       const std::filesystem::path& user_folder) {
  if (folder_is_writable(program_folder) || user_folder.empty()) {
    return {program_folder, program_folder};
  }
  std::error_code ec;
  std::filesystem::create_directories(user_folder, ec);
  return {program_folder, user_folder};
}

}  // namespace gridlark

namespace gridlark {

std::filesystem::path executable_folder() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

}  // namespace gridlark

namespace gridlark {

std::filesystem::path find_program_folder(const std::filesystem::path& exe_folder) {
  std::error_code ec;
  if (std::filesystem::exists(exe_folder / "words9.txt", ec)) return exe_folder;
  const auto installed = (exe_folder / ".." / "share" / "gridlark").lexically_normal();
  if (std::filesystem::is_directory(installed, ec)) return installed;
  return exe_folder;
}

}  // namespace gridlark

namespace gridlark {

ProgramFolders locate_program_folders(const std::filesystem::path& exe_folder,
                                      const std::filesystem::path& user_folder) {
  const auto program = find_program_folder(exe_folder);
  if (program == exe_folder || user_folder.empty()) {
    return resolve_program_folders(program, user_folder);
  }
  std::error_code ec;
  std::filesystem::create_directories(user_folder, ec);
  return {program, user_folder};
}

}  // namespace gridlark
