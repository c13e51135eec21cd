#pragma once
// The game's commands as data: one list of menu entries, in the game's language, grouped in
// the window's menus (Game, Edit, View, Hints, Level, Language, Help), that every menu of the
// window shows. Each entry says whether it can act now, so that a menu can disable it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/puzzle/difficulty.h"
#include "core/shell/look.h"

namespace gridlark {

class PlayController;

// A command of the game's menus.
// The sharing commands (open a number, print, export) and Statistics need the window's
// dialogs: the window runs them, through Game::open_puzzle_number, Game::puzzle_to_share and
// Game::record_summary; the help and About commands open the window's own help and About
// windows.
enum class MenuCommand {
  NewPuzzle, DailyPuzzle, Undo, Redo, Check, RevealWord, OpenNumber, Print, ExportPdf, ExportIpuz,
  CopyResult, Statistics, EasyLevel, MediumLevel, HardLevel,
  Quit, French, English, HowToPlay, KeyboardShortcuts, CheckForUpdates, HomePage, About,
  Erase, ModernLook, ClassicLook, SystemColours, LightColours, DarkColours, Pause, FullScreen, Status
};

// The menus, in the order the menu bar shows them; Colours is a menu inside View.
enum class MenuGroup { Game, Edit, View, Hints, Level, Language, Help, Colours };
inline constexpr int kMenuGroupCount = 8;
// The menu a group's menu opens from, when it is not on the menu bar itself.
constexpr std::optional<MenuGroup> parent_menu(MenuGroup group) {
  return group == MenuGroup::Colours ? std::optional(MenuGroup::View) : std::nullopt;
}

struct MenuEntry {
  MenuCommand command;
  MenuGroup group;
  std::string caption;   // Windows-1252
  std::string shortcut;  // in the portable form "Ctrl+N"; further ones after "; "; empty for none
  bool checkable = false;  // one of a set of choices, shown with a check mark when chosen
  bool checked = false;
  bool enabled = true;     // false while the command cannot act
  bool toggle = false;     // on or off by itself, shown with a check mark when on (`checked`)

  friend bool operator==(const MenuEntry&, const MenuEntry&) = default;
};

// What the entries depend on besides the language.
struct MenuState {
  Difficulty chosen_level = Difficulty::Any;  // the checked level; none for Any
  bool finished_puzzle = false;  // a finished puzzle is in play: it can be printed and exported
  bool can_undo = false;
  bool can_redo = false;
  bool can_check = false;   // a puzzle is in play and not solved yet
  bool can_reveal = false;  // ... and a cell is selected
  bool solved = false;      // the puzzle in play is solved: its result can be copied
  bool can_erase = false;   // a cell is selected
  bool can_pause = false;   // a puzzle is in play and not solved
  bool paused = false;      // ... and paused: the entry resumes it, and the board waits
  bool full_screen = false;
  Look look = kDefaultLook;
  ColourScheme scheme = kDefaultScheme;
};

// The entries in the language of the code, menu by menu. The language entries name each
// language in itself ("Français", "English"), the game's language checked.
std::vector<MenuEntry> menu_entries(std::string_view language_code, const MenuState& state);

// What the menus depend on while `play` is the play of the puzzle in play, `chosen_level`
// the player's level, and the window shows `look` in `scheme`.
MenuState menu_state(const PlayController& play, Difficulty chosen_level, Look look = kDefaultLook,
                     ColourScheme scheme = kDefaultScheme, bool full_screen = false);

// The title of a menu in the language of the code, with '&' before the letter that opens it
// with Alt ("&Game").
std::string menu_title(std::string_view language_code, MenuGroup group);

// The name of a level in the language of the code ("Medium"); "" for Any.
std::string level_name(std::string_view language_code, Difficulty level);

}  // namespace gridlark
