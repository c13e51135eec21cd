#pragma once
// The play of one puzzle: the player's board and selection (through PlaySession), the chosen
// word and the letters typed to choose it, the set of placed words, the undo history, hints,
// the clock and solved detection, and the progress it keeps in the puzzle's store.
//
// The placed words are the state: the word list's colours, strike-through and counts are
// drawn from them after every change. The controller paints the board and the word list it
// is given, reads the solution grid it is given, and says nothing to the player itself:
// each event returns what happened (PlayNews) for the game to tell. Every move that changes
// the board or the placed words is recorded for undo and saved at once.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/puzzle_store.h"
#include "core/play/colour.h"
#include "core/play/painted_board.h"
#include "core/play/play_clock.h"
#include "core/play/play_history.h"
#include "core/play/play_session.h"
#include "core/play/time_source.h"
#include "core/play/word_list_labels.h"
#include "core/puzzle/grid.h"

namespace gridlark {

// The keys the board answers to, besides letters.
enum class PlayKey {
  Left, Right, Up, Down, Enter, Backspace, Delete, Escape, Tab, BackTab,
  // Jumps of the selection to the first cell of a run (see RunJump).
  NextAcrossRun, PreviousAcrossRun, NextDownRun, PreviousDownRun, NextRunWithEmptyCells
};

// What an event did.
enum class PlayEvent {
  Nothing,           // no change (no puzzle in play, no cell selected, nothing to undo...)
  Selected,          // the selection moved
  Chosen,            // a word of the list was chosen
  Placed,
  UseDifferentCell,  // refused: both runs through the selected cell have the word's length
  DoesNotFit,        // refused: a letter already placed disagrees
  Erased,
  Undone,
  Redone,
  Checked,           // wrong letters are marked
  Revealed,
  AlreadyInPlace,    // a reveal found the word already there
  NoWordStarts,      // a typed letter: no word fitting a run here starts with the letters
  NoWordFits,        // Tab: no word left to place fits a run through the selected cell
  NothingToPlace,    // Enter: no word chosen, or the chosen one fits no run here
};

struct PlayNews {
  PlayEvent event = PlayEvent::Nothing;
  bool solved = false;          // this event solved the puzzle
  bool full_but_wrong = false;  // this event left the board full with a wrong letter
  std::string letters{};        // NoWordStarts: the letters no word starts with
  // Undone, Redone, Revealed: the word the move put on the board or took off it, and
  // whether it is placed now; empty when no word changed.
  std::string word{};
  bool word_placed = false;
};

class PlayController {
 public:
  // Reads `solution`, paints `board` and `word_list`, and keeps progress in `store`; all
  // must outlive the controller. Word labels not placed are shown in `word_colour`.
  PlayController(const Grid& solution, PaintedBoard& board, WordListLabels& word_list,
                 const PuzzleStore& store, Colour word_colour);
  PlayController(const PlayController&) = delete;
  PlayController& operator=(const PlayController&) = delete;

  // --- The puzzle in play -------------------------------------------------------------
  // No puzzle in play (one is being built): the board, selection, chosen and typed word,
  // history and placed words are forgotten; the clock stops. The word list is left as it is.
  void stop_play();
  // Starts play on the solution grid as it now stands, with the words of its puzzle file
  // (nothing when the file held no word list) and the digest of the file's bytes that
  // progress is kept under. The board shows the solution's blocks, the word list is filled,
  // the clock starts from zero, no hint is used.
  void start_play(std::optional<std::vector<std::string>> words, std::string digest);
  // Brings back the progress kept for the puzzle in play: the board, the placed words, the
  // time and the hints. Nothing when none is kept for it. Returns true when progress came
  // back.
  bool restore_progress();
  // The same from the progress given, when it belongs to the puzzle in play (its digest);
  // nothing otherwise. The progress is not saved here.
  bool restore_progress(const Progress& progress);
  // Saves the progress of the puzzle in play; nothing when none is in play.
  void save_progress(bool durable = true) const;
  // The progress of the puzzle in play, as save_progress keeps it; nothing when none is in
  // play.
  [[nodiscard]] std::optional<Progress> progress() const;
  // The digest of the puzzle file in play (see start_play); "" when none is in play.
  [[nodiscard]] const std::string& digest() const { return m_digest; }
  // False once a save of the progress has failed, until one succeeds again.
  [[nodiscard]] bool progress_kept() const { return m_progress_kept; }

  // --- Events -------------------------------------------------------------------------
  // A left press at (x, y) twips: selects the free cell there.
  PlayNews press_at(double x_twips, double y_twips);
  // Chooses the word of the label (headings and empty labels do nothing).
  PlayNews choose_word(int label_index);
  // Places the chosen word through the selected cell, when the label holds a word, and
  // marks that label's word placed.
  PlayNews place_chosen_word(int label_index);
  PlayNews erase_selected_cell();
  PlayNews undo();
  PlayNews redo();
  // Marks the cells whose letter is wrong until the next move; counts a hint.
  PlayNews check_board();
  // Places the solution's word of the run through the selected cell (the longer run, the
  // across one when both are as long) and marks the first not yet placed word of the list
  // that is that word; counts a hint unless the word was already in place.
  PlayNews reveal_word();
  // Arrows move the selection over free cells, Enter places the chosen word, Delete erases
  // the selected cell, Backspace and Escape shorten or clear what was typed, Tab and BackTab
  // choose the next or previous word of the list that is not placed yet and fits a run
  // through the selected cell (NoWordFits when none does). Enter, a move of the selection
  // and Escape clear the typed letters; Enter with no chosen word, or one that fits no run
  // here, places nothing and says so (NothingToPlace).
  PlayNews press_key(PlayKey key);
  // A typed letter: chooses the first word of the list that fits a run through the selected
  // cell and starts with what was typed; a letter no such word continues with changes
  // nothing and is told (NoWordStarts, with the letters).
  PlayNews type_letter(char letter);

  // --- Clock --------------------------------------------------------------------------
  // The clock reads this source from now on; it must outlive the controller.
  void set_time_source(const TimeSource& time) { m_clock.set_time_source(time); }
  // The clock pauses while the window is minimized.
  void set_minimized(bool minimized);
  // A paused puzzle's clock stands still and the window hides its board and list until it is
  // resumed; the pause is kept with the progress. Only a puzzle in play and not solved can be
  // paused. True when the pause changed.
  bool set_paused(bool paused);
  [[nodiscard]] bool paused() const { return m_paused; }
  // The clock stands still while one of the game's own windows holds it (help, About, a
  // dialog); each hold must be let go once.
  void hold_clock(bool held);
  // The time spent as the window shows it, "" when no puzzle is in play.
  [[nodiscard]] std::string clock_text() const;
  [[nodiscard]] std::int64_t clock_seconds() const { return m_clock.seconds(); }
  [[nodiscard]] bool clock_running() const { return m_clock.running(); }

  // --- State --------------------------------------------------------------------------
  [[nodiscard]] bool in_play() const { return m_in_play; }
  [[nodiscard]] bool solved() const { return m_solved; }
  // A puzzle in play, not solved, with at least one letter on the player's board: what a new
  // puzzle would throw away.
  [[nodiscard]] bool in_progress() const;
  [[nodiscard]] int hints_used() const { return m_hints; }
  [[nodiscard]] const Grid& player_grid() const { return m_session.player_grid(); }
  [[nodiscard]] const std::vector<std::string>& words() const { return m_words; }
  // Which words of words() are placed, by place in the list.
  [[nodiscard]] const std::vector<bool>& placed() const { return m_placed; }
  [[nodiscard]] const std::string& chosen_word() const { return m_session.chosen_word(); }
  [[nodiscard]] const std::string& typed() const { return m_typed; }
  [[nodiscard]] int selected_x() const { return m_session.selected_x(); }
  [[nodiscard]] int selected_y() const { return m_session.selected_y(); }
  [[nodiscard]] std::optional<int> across_run_length() const { return m_session.across_run_length(); }
  [[nodiscard]] std::optional<int> down_run_length() const { return m_session.down_run_length(); }
  [[nodiscard]] bool can_undo() const { return m_in_play && m_history.can_undo(); }
  [[nodiscard]] bool can_redo() const { return m_in_play && m_history.can_redo(); }

 private:
  [[nodiscard]] PlayState state() const;
  // After an event that may have changed the board or the placed words: when it did, the
  // move is recorded, the list and clock follow, and the progress is saved.
  PlayNews after_move(const PlayState& before, PlayEvent event);
  // The list, the solved state and the clock follow the board; the progress is saved.
  PlayNews settle(PlayEvent event);
  PlayNews return_to(const std::optional<PlayState>& state, PlayEvent event);
  void show_placed();
  void follow_clock();
  // One more hint used; the count stops at the most a progress file keeps.
  void count_hint();
  bool choose_typed_word(const std::string& typed);
  PlayNews move_selection(int dx, int dy);
  PlayNews jump_to_run(RunJump jump);
  // The next (step 1) or previous (step -1) word of the list not placed yet that fits a run
  // through the selected cell.
  PlayNews choose_next_word(int step);

  const Grid& m_solution;
  PaintedBoard& m_board;
  WordListLabels& m_list;
  const PuzzleStore& m_store;
  Colour m_word_colour;
  PlaySession m_session;
  SteadyTimeSource m_steady_time;
  PlayClock m_clock{m_steady_time};
  PlayHistory m_history;
  std::vector<std::string> m_words;
  std::vector<bool> m_placed;
  std::string m_digest;
  std::string m_typed;
  int m_hints = 0;
  mutable bool m_progress_kept = true;
  bool m_in_play = false;
  bool m_solved = false;
  bool m_minimized = false;
  bool m_paused = false;
  int m_holds = 0;
};

}  // namespace gridlark
