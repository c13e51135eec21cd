#pragma once
// The texts of the help window (How to play, Keyboard shortcuts) and of the About window,
// one table per language, handed out in Windows-1252. They are written for players; the
// window only lays them out.

#include <string>
#include <string_view>
#include <vector>

#include "core/shell/menu.h"

namespace gridlark {

// One row of a table of keys: what the player presses, and what it does.
struct KeyHelp {
  std::string keys;
  std::string action;

  friend bool operator==(const KeyHelp&, const KeyHelp&) = default;
};

// A heading and its paragraphs.
struct HelpSection {
  std::string heading;
  std::vector<std::string> paragraphs;
};

// A table of keys under its heading.
struct KeyTable {
  std::string heading;
  std::vector<KeyHelp> rows;
};

struct HelpPages {
  std::string window_title;  // names the game and its version
  std::string how_to_play_title;
  std::vector<HelpSection> how_to_play;
  std::string shortcuts_title;
  // The board's own keys, the commands' shortcuts, then the mouse.
  std::vector<KeyTable> shortcuts;
  std::string close_button;
};

// The help in the language of the code. The entries of the game's menus that have a
// shortcut make the second table of the shortcuts page (command_key_rows), so that page
// names every shortcut the menus hold.
HelpPages help_pages(std::string_view language_code, const std::vector<MenuEntry>& menu);

// The menu entries' rows for the shortcuts page: each caption without a trailing "…", and
// its shortcuts given in the menus' portable form ("Ctrl+Shift+Z; Ctrl+Y") shown as
// "Ctrl+Shift+Z, Ctrl+Y". Entries without a shortcut are left out.
std::vector<KeyHelp> command_key_rows(const std::vector<MenuEntry>& menu);

struct AboutText {
  std::string window_title;   // "About Gridlark"
  std::string name;           // the game's name and version, "Gridlark 1.00.18b"
  std::string summary;        // what the game is, in a sentence
  std::string copyright;
  std::string licence;        // names GPL-3.0-or-later
  std::string home_page_label;
  std::string home_page;      // the address
  std::string credits_heading;
  // Where the word lists and the fonts come from and under which licences.
  std::vector<HelpSection> credits;
  std::string close_button;
};

AboutText about_text(std::string_view language_code);

}  // namespace gridlark
