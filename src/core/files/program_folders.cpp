/*
 * Works out two folders: the program folder the game reads its data from, found from the
 * executable's folder, and the files folder it writes to. The files folder is the first of a chain
 * (program folder, then the per-user data folders) where a file can really be created; missing
 * folders are created and probed, and the folders after the chosen one are kept as `later`.
 * Installed data is never written to: locate_program_folders sends its files straight to the user
 * folders.
 */
#include "core/files/program_folders.h"

#include <fstream>
#include <system_error>

#include <unistd.h>

namespace gridlark {

std::filesystem::path user_data_folder(const char* xdg_data_home, const char* home) {
  // An XDG value counts only when it starts with '/'; a relative or empty one falls through to
  // HOME.
  if (xdg_data_home != nullptr && *xdg_data_home == '/') {
    return std::filesystem::path(xdg_data_home) / "gridlark";
  }
  if (home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / "gridlark";
  }
  // Empty when neither gives a folder; folder_can_hold_files refuses an empty path.
  return {};
}

std::vector<std::filesystem::path> user_data_folders(const char* xdg_data_home,
                                                     const char* home) {
  std::vector<std::filesystem::path> folders;
  if (xdg_data_home != nullptr && *xdg_data_home == '/') {
    folders.push_back(std::filesystem::path(xdg_data_home) / "gridlark");
  }
  if (home != nullptr && *home != '\0') {
    folders.push_back(std::filesystem::path(home) / ".local" / "share" / "gridlark");
  }
  return folders;
}

bool folder_is_writable(const std::filesystem::path& folder) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return false;
  // The process id in the name keeps two running games from probing with the same file.
  const auto probe = folder / (".gridlark-write-test-" + std::to_string(::getpid()));
  bool created = false;
  {
    std::ofstream out(probe, std::ios::binary);
    created = static_cast<bool>(out);
  }
  // Removed whether or not it was created; an error stays in ec and is not reported.
  std::filesystem::remove(probe, ec);
  return created;
}

bool folder_can_hold_files(const std::filesystem::path& folder) {
  if (folder.empty()) return false;
  std::error_code ec;
  // A failure to create is not checked here: the probe decides.
  std::filesystem::create_directories(folder, ec);
  return folder_is_writable(folder);
}

namespace {

// The first folder of the chain that can hold files, with the ones after it; the first
// folder when none can.
ProgramFolders first_that_holds(const std::filesystem::path& program,
                                const std::vector<std::filesystem::path>& chain) {
  for (std::size_t i = 0; i < chain.size(); ++i) {
    if (folder_can_hold_files(chain[i])) {
      // For the chain {A, B, C} where A cannot hold files and B can: files B, later {C}.
      return {program, chain[i], {chain.begin() + static_cast<std::ptrdiff_t>(i) + 1, chain.end()}};
    }
  }
  // When none can hold files, the first user folder is returned anyway, with no later folders; the
  // program folder only when the chain is empty.
  return {program, chain.empty() ? program : chain.front(), {}};
}

}  // namespace

ProgramFolders resolve_program_folders(const std::filesystem::path& program_folder,
                                       const std::vector<std::filesystem::path>& user_folders) {
  // A writable program folder keeps the files, with every user folder as later.
  if (folder_is_writable(program_folder) || user_folders.empty()) {
    return {program_folder, program_folder, user_folders};
  }
  return first_that_holds(program_folder, user_folders);
}

ProgramFolders resolve_program_folders(const std::filesystem::path& program_folder,
                                       const std::filesystem::path& user_folder) {
  return resolve_program_folders(
      program_folder,
      user_folder.empty() ? std::vector<std::filesystem::path>{}
                          : std::vector<std::filesystem::path>{user_folder});
}

}  // namespace gridlark

namespace gridlark {

std::filesystem::path executable_folder() {
  std::error_code ec;
  // The link names the running executable; on error the folder is empty.
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

}  // namespace gridlark

namespace gridlark {

std::filesystem::path find_program_folder(const std::filesystem::path& exe_folder) {
  std::error_code ec;
  if (std::filesystem::exists(exe_folder / "words9.txt", ec)) return exe_folder;
  // lexically_normal folds the ".." away without touching the disk.
  const auto installed = (exe_folder / ".." / "share" / "gridlark").lexically_normal();
  if (std::filesystem::is_directory(installed, ec)) return installed;
  return exe_folder;
}

}  // namespace gridlark

namespace gridlark {

ProgramFolders locate_program_folders(const std::filesystem::path& exe_folder,
                                      const std::vector<std::filesystem::path>& user_folders) {
  const auto program = find_program_folder(exe_folder);
  // Data beside the executable, or no installed folder found, goes through the writability test;
  // installed data skips it and its files go to the user folders.
  if (program == exe_folder || user_folders.empty()) {
    return resolve_program_folders(program, user_folders);
  }
  return first_that_holds(program, user_folders);
}

ProgramFolders locate_program_folders(const std::filesystem::path& exe_folder,
                                      const std::filesystem::path& user_folder) {
  return locate_program_folders(
      exe_folder, user_folder.empty() ? std::vector<std::filesystem::path>{}
                                      : std::vector<std::filesystem::path>{user_folder});
}

}  // namespace gridlark
