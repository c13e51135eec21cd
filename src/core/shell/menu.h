#pragma once
// The game's commands as data: one list of menu entries, in the game's language, that every
// menu of the window shows.

#include <string>
#include <string_view>
#include <vector>

#include "core/puzzle/difficulty.h"

namespace gridlark {

// A command of the game's menus.
// The sharing commands (open a number, print, export) need the window's dialogs: the window
// runs them, through Game::open_puzzle_number and Game::puzzle_to_share.
enum class MenuCommand {
  NewPuzzle, Undo, Redo, Check, RevealWord, OpenNumber, Print, ExportPdf, ExportIpuz,
  EasyLevel, MediumLevel, HardLevel
};

struct MenuEntry {
  MenuCommand command;
  std::string caption;   // Windows-1252
  std::string shortcut;  // in the portable form "Ctrl+N"; further ones after "; "; empty for none
  bool checkable = false;  // one of a set of choices, shown with a check mark when chosen
  bool checked = false;

  friend bool operator==(const MenuEntry&, const MenuEntry&) = default;
};

// The entries in the language of the code, with the level `chosen` checked.
std::vector<MenuEntry> menu_entries(std::string_view language_code, Difficulty chosen);

// The name of a level in the language of the code ("Medium"); "" for Any.
std::string level_name(std::string_view language_code, Difficulty level);

}  // namespace gridlark
