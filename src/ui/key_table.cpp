/*
 * Translates Qt input into what the board understands: a key press becomes a play key, a letter or
 * neither, a mouse button becomes the game's button number, and some keys are singled out as lone
 * modifiers or as the pane switch. All functions are static and keep no state. look_up tries the
 * Ctrl combinations first, then the fixed key table, then the typed text.
 */
#include "ui/key_table.h"

#include <QKeyEvent>
#include <QString>

#include <utility>

namespace gridlark::ui {
namespace {

// Searched in order by play_key. Return and Enter both give PlayKey::Enter, so the table maps many
// Qt keys to one play key and cannot be read backwards.
constexpr std::pair<Qt::Key, PlayKey> kPlayKeys[] = {
    {Qt::Key_Left, PlayKey::Left},
    {Qt::Key_Right, PlayKey::Right},
    {Qt::Key_Up, PlayKey::Up},
    {Qt::Key_Down, PlayKey::Down},
    {Qt::Key_Return, PlayKey::Enter},
    {Qt::Key_Enter, PlayKey::Enter},
    {Qt::Key_Backspace, PlayKey::Backspace},
    {Qt::Key_Delete, PlayKey::Delete},
    {Qt::Key_Escape, PlayKey::Escape},
    {Qt::Key_Tab, PlayKey::Tab},
    {Qt::Key_Backtab, PlayKey::BackTab},
};

}  // namespace

std::optional<PlayKey> KeyTable::play_key(int qt_key) {
  for (const auto& [key, play] : kPlayKeys) {
    if (key == qt_key) return play;
  }
  return std::nullopt;
}

int KeyTable::board_button(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return 1;
    case Qt::RightButton:
      return 2;
    case Qt::MiddleButton:
      return 4;
    default:
      return 0;
  }
}

bool KeyTable::is_modifier(int qt_key) {
  switch (qt_key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
      return true;
    default:
      return false;
  }
}

// Qt reports Shift+Tab as Key_Backtab, so both keys are checked for the Ctrl+Shift+Tab case.
bool KeyTable::switches_pane(const QKeyEvent& event) {
  if (event.key() == Qt::Key_F6) return true;
  return (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) &&
         (event.modifiers() & Qt::ControlModifier) != 0;
}

BoardKey KeyTable::look_up(const QKeyEvent& event) {
  // With Ctrl, the arrows jump to the next or previous run's first cell, and J to the next
  // run that still has an empty cell.
  if ((event.modifiers() & Qt::ControlModifier) != 0) {
    switch (event.key()) {
      case Qt::Key_Right: return {PlayKey::NextAcrossRun, std::nullopt};
      case Qt::Key_Left: return {PlayKey::PreviousAcrossRun, std::nullopt};
      case Qt::Key_Down: return {PlayKey::NextDownRun, std::nullopt};
      case Qt::Key_Up: return {PlayKey::PreviousDownRun, std::nullopt};
      case Qt::Key_J: return {PlayKey::NextRunWithEmptyCells, std::nullopt};
      default: break;
    }
  }
  // Table keys match whatever modifiers are held, so Ctrl+Enter counts as Enter and Shift+Tab
  // arrives here as Backtab.
  if (const auto key = play_key(event.key())) return {key, std::nullopt};
  const QString typed = event.text().toUpper();
  // The text is upper-cased before the test, so a typed 'é' becomes 'É' (0xC9) and passes the
  // below-0x100 check. Text of two or more characters, a non-letter, or a capital outside Latin-1
  // gives no letter. Shift is left out of the mask, so it never blocks a letter.
  if (typed.size() == 1 && typed.front().isLetter() && typed.front().unicode() < 0x100 &&
      (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0) {
    // The narrowing keeps every value, because the code point was checked to be below 0x100.
    return {std::nullopt, static_cast<char>(typed.front().unicode())};
  }
  // Neither a play key nor a letter.
  return {};
}

}  // namespace gridlark::ui
