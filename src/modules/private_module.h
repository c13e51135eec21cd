#pragma once
// The program's private modules: shared objects that hold what a program needs only now and
// then (gridlark-gen's PDF writer, the game's statistics chart), loaded when first needed so
// that the program starts without their libraries.

#include <string>

namespace gridlark {

struct PrivateModule {
  void* entry = nullptr;  // the module's entry point; nullptr when it could not be loaded
  std::string problem;    // why not, for the player: the file looked for and what went wrong
};

// Loads `file_name` from beside the running program (a build folder), or else from
// ../`installed_dir` from it (an installed copy, from /usr/bin as from /usr/games), and finds
// `entry` in it. Never unloaded.
PrivateModule load_private_module(const std::string& file_name, const std::string& installed_dir, const char* entry);

}  // namespace gridlark
