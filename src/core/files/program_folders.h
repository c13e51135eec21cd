#pragma once
// Where the game finds its data and keeps its files.
//
// The program folder holds the executable with its word lists and picture. The files
// the game writes (settings, used words, last puzzle) live in the program folder when the
// game may write there, and otherwise in the per-user data folder, so that an installed
// copy in a read-only place works too.

#include <filesystem>
#include <string>
#include <vector>

namespace gridlark {

struct ProgramFolders {
  std::filesystem::path program;  // read-only data: word lists, picture
  std::filesystem::path files;    // the files the game writes and the optional webid.txt
  // The folders that come after `files` in the chain of places for the game's files, in
  // order: where the settings go when they cannot be kept in `files`.
  std::vector<std::filesystem::path> later = {};

  // `files`, then the folders after it.
  [[nodiscard]] std::vector<std::filesystem::path> files_chain() const {
    std::vector<std::filesystem::path> chain{files};
    chain.insert(chain.end(), later.begin(), later.end());
    return chain;
  }
};

// The per-user data folder: $XDG_DATA_HOME/gridlark, else $HOME/.local/share/gridlark.
// Empty when neither variable is set.
std::filesystem::path user_data_folder(const char* xdg_data_home, const char* home);

// The per-user data folders in the order they are tried: $XDG_DATA_HOME/gridlark when that
// variable is an absolute path, then $HOME/.local/share/gridlark when HOME is set.
std::vector<std::filesystem::path> user_data_folders(const char* xdg_data_home, const char* home);

// True when a file can be created in the folder (it is tried, then removed).
bool folder_is_writable(const std::filesystem::path& folder);

// True when the folder can take the game's files: it is created when missing, and a file
// can be created in it.
bool folder_can_hold_files(const std::filesystem::path& folder);

// The program folder as given, and the files folder: the first folder of the chain (the
// program folder, then the user folders in order) that can hold files, created when
// needed; the folders after it are kept as `later`. When none can, the program folder.
ProgramFolders resolve_program_folders(const std::filesystem::path& program_folder,
                                       const std::vector<std::filesystem::path>& user_folders);
ProgramFolders resolve_program_folders(const std::filesystem::path& program_folder,
                                       const std::filesystem::path& user_folder);

}  // namespace gridlark

namespace gridlark {

// The folder of the running executable; empty when the system cannot tell.
std::filesystem::path executable_folder();

}  // namespace gridlark

namespace gridlark {

// The folder that holds the game's data for an executable in exe_folder: the executable's
// own folder when the word lists lie beside it (a build, or a copy unpacked anywhere),
// else the installed data folder exe_folder/../share/gridlark when that exists, else the
// executable's folder.
std::filesystem::path find_program_folder(const std::filesystem::path& exe_folder);

}  // namespace gridlark

namespace gridlark {

// The folders of the game run from exe_folder: its data as find_program_folder finds it.
// An installed copy (data in exe_folder/../share/gridlark) is shared by every user of the
// machine, so its files always go to the first user folder that can hold them (created
// when needed), even when the data folder happens to be writable; a copy whose data lies
// beside the executable keeps its files there when it may write them. When no user folder
// is given the files stay with the data, as resolve_program_folders does.
ProgramFolders locate_program_folders(const std::filesystem::path& exe_folder,
                                      const std::vector<std::filesystem::path>& user_folders);
ProgramFolders locate_program_folders(const std::filesystem::path& exe_folder,
                                      const std::filesystem::path& user_folder);

}  // namespace gridlark
