#pragma once
// The keys the board answers to: the play keys (arrows, Enter, Backspace, Delete, Escape,
// Tab) and the letters a player types.

#include <Qt>

#include <optional>

#include "core/game.h"

class QKeyEvent;

namespace gridlark::ui {

// What a key press asks of the board: a play key, a letter, or neither.
struct BoardKey {
  std::optional<PlayKey> key;
  // Upper case, in Windows-1252.
  std::optional<char> letter;
};

class KeyTable {
 public:
  // A letter counts with no modifier but Shift, upper-cased, and only when the capital is
  // one of Latin-1 (A to Z, the accented capitals), which Windows-1252 spells alike.
  [[nodiscard]] static BoardKey look_up(const QKeyEvent& event);
  // The play key a Qt key stands for; nothing for any other.
  [[nodiscard]] static std::optional<PlayKey> play_key(int qt_key);
  // A modifier pressed alone (Shift, Ctrl, Alt, Meta, the locks), which is no key of its own.
  [[nodiscard]] static bool is_modifier(int qt_key);
  // F6, Ctrl+Tab or Ctrl+Shift+Tab: the keys that move the keyboard between the board and
  // the word list (Tab alone cycles through the words that fit).
  [[nodiscard]] static bool switches_pane(const QKeyEvent& event);
  // A mouse button as the game numbers it (1 left, 2 right, 4 middle); 0 for any other.
  [[nodiscard]] static int board_button(Qt::MouseButton button);
};

}  // namespace gridlark::ui
