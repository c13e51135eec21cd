#pragma once
// The whole game on the desktop: platform services, the game, its window and the load
// sequence, then the event loop.

#include <filesystem>

#include "core/files/program_folders.h"

namespace gridlark::ui {

// The folders of the installed or built game: data beside the executable (or installed
// under share/gridlark), files there when writable, else in the user's data folder.
ProgramFolders desktop_folders();

// Runs the game until Quit (which ends the process) or a refused licence agreement
// (after which it returns 0). A QApplication must exist.
int run_game(const ProgramFolders& folders);

}  // namespace gridlark::ui
