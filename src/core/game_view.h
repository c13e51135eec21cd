#pragma once
// Everything the main window shows, as the game leaves it after each event. Positions are
// in twips; texts are Windows-1252.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/play/colour.h"
#include "core/play/painted_board.h"
#include "core/play/play_controller.h"
#include "core/play/speech.h"
#include "core/play/word_list_labels.h"
#include "core/shell/look.h"
#include "core/shell/menu.h"

namespace gridlark {

struct LabelButton {
  std::string caption;
  Colour colour = kLightYellow;
};

struct GameView {
  std::string caption = "Grillemots";
  LabelButton erase_button;
  LabelButton generate_button;
  LabelButton quit_button;
  LabelButton language_button;
  LabelButton web_page_button;
  LabelButton update_button;
  std::string across_length;  // the run lengths through the selected cell, "" when none
  std::string down_length;
  Colour copyright_colour = kLightYellow;
  WordListLabels word_list;
  int marker_left = 5760;
  int marker_top = 2760;
  bool turn_timer_running = false;
  // Fires once; the window starts it when it first shows, after the load.
  bool startup_timer_running = true;
  bool close_command = true;  // the window offers a Close command (title-bar close box)
  // The one list of the game's commands, shown by the menu bar (grouped by MenuGroup) and by
  // the board's right-click menu; entries that cannot act now are disabled.
  std::vector<MenuEntry> board_menu;
  // The menus' titles by MenuGroup, '&' before the letter that opens each with Alt.
  std::vector<std::string> menu_titles;
  // The puzzle's number and language for a corner of the window ("No 48213 · EN"); empty
  // when the puzzle has no number.
  std::string puzzle_label;
  // The level of the puzzle in play, as "Level: Medium", for the window's corner; "" while
  // none is in play or when reasoning alone cannot solve it.
  std::string level_caption;
  // "Puzzle of the day 2025-03-15" while the puzzle in play is a day's puzzle; "" otherwise.
  std::string daily_caption;
  PaintedBoard board;
  std::string clock;  // the time spent on the puzzle in play, "" when none is
  // The window's look and the Modern look's colours, as the player chose them.
  Look look = kDefaultLook;
  ColourScheme scheme = kDefaultScheme;
  // The Modern look's texts: the runs through the selected cell in the words of the trade
  // ("Across 5", "" when there is no such run) and the hints used on the puzzle in play
  // ("Hints: 2", "" while none is in play).
  std::string across_run;
  std::string down_run;
  std::string hints_caption;
  // Routine news that the Modern look shows in the window for a moment instead of a message
  // box (a refused word, a copied result); `news_count` grows with each, so that the same
  // news told twice shows twice. The Classic look shows such news in message boxes.
  std::string news_text;
  std::uint32_t news_count = 0;
  // While the puzzle in play is solved, what the Modern look's solved panel says, a line
  // each (a title, the time, the hints, the level, the puzzle's name, the days in a row for a
  // day's puzzle); empty otherwise.
  std::vector<std::string> solved_lines;
  // A paused puzzle's board and list are hidden under this caption.
  bool paused = false;
  std::string paused_caption;
  bool full_screen = false;
  Speech speech;      // what a screen reader reads of the play and is told of it

  // The texts that depend on the language alone: the window's caption, the commands'
  // captions, the menus' titles and the language the speech is in.
  void set_language(std::string_view language_code);
  void set_button_captions(std::string_view language_code);
  // Shows the play as an event left it: the run lengths through the selected cell, the
  // marker on a newly selected cell, the clock, and what the speech says of the event.
  void show_play(const PlayController& play, const PlayNews& news);
  // The run lengths through the selected cell, in both forms, and the hints used.
  void show_runs(const PlayController& play);
  // What a label of the word list reads in the Modern look: a word as it is, a heading as
  // its length and the number of its words left ("5 letters · 3 to place"); "" for an
  // empty label.
  [[nodiscard]] std::string list_text(const WordLabel& label) const;
};

}  // namespace gridlark
