#pragma once
// The game: wires its parts together, takes the window's events and produces everything the
// window shows.
//
// The parts own their state: the settings and language (Settings), the puzzle being built
// and its tick loop (PuzzleBuilder), the player's board and the placing rules (PlaySession),
// the word list beside the board (WordListLabels), the puzzle files (PuzzleStore), the word
// lists (WordListStore) and the web commands (WebCommands). Every event runs to its end and
// leaves view() as the window must show it; the window only draws the view and forwards
// events. Texts are Windows-1252.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/program_folders.h"
#include "core/files/puzzle_store.h"
#include "core/files/word_lists.h"
#include "core/platform/platform.h"
#include "core/play/colour.h"
#include "core/play/painted_board.h"
#include "core/play/play_clock.h"
#include "core/play/play_history.h"
#include "core/play/play_session.h"
#include "core/play/time_source.h"
#include "core/play/word_list_labels.h"
#include "core/puzzle/difficulty.h"
#include "core/puzzle/grid.h"
#include "core/puzzle/numbered_puzzle.h"
#include "core/puzzle/puzzle_builder.h"
#include "core/puzzle/puzzle_number.h"
#include "core/puzzle/random.h"
#include "core/puzzle/reasoning_solver.h"
#include "core/shell/settings.h"
#include "core/shell/texts.h"
#include "core/update/web_commands.h"

namespace gridlark {

struct LabelButton {
  std::string caption;
  Colour colour = kLightYellow;
};

// A command of the board's right-click menu.
// The sharing commands (open a number, print, export) need the window's dialogs: the window
// runs them, through open_puzzle_number and puzzle_to_share.
enum class MenuCommand {
  NewPuzzle, Undo, Redo, Check, RevealWord, OpenNumber, Print, ExportPdf, ExportIpuz,
  EasyLevel, MediumLevel, HardLevel
};

// The keys the board answers to, besides letters.
enum class PlayKey { Left, Right, Up, Down, Enter, Backspace, Delete, Escape, Tab };

struct MenuEntry {
  MenuCommand command;
  std::string caption;   // Windows-1252
  std::string shortcut;  // in the portable form "Ctrl+N"; further ones after "; "; empty for none
  bool checkable = false;  // one of a set of choices, shown with a check mark when chosen
  bool checked = false;

  friend bool operator==(const MenuEntry&, const MenuEntry&) = default;
};

// Everything the main window shows. Positions are in twips.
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
  std::vector<MenuEntry> board_menu;
  // The puzzle's number and language for a corner of the window ("No 48213 · EN"); empty
  // when the puzzle has no number.
  std::string puzzle_label;
  // The level of the puzzle in play, as "Level: Medium", for the window's corner; "" while
  // none is in play or when reasoning alone cannot solve it.
  std::string level_caption;
  PaintedBoard board;
  std::string clock;  // the time spent on the puzzle in play, "" when none is
};

class Game {
 public:
  // The game draws from a random source seeded with `seed`.
  Game(ProgramFolders folders, MessageBoxService& messages, std::uint32_t seed);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  [[nodiscard]] const GameView& view() const { return m_view; }

  // Called while an event is still running, after a change the window must show at once
  // (a highlight while a command waits on the network, for instance).
  void set_repaint_callback(std::function<void()> repaint) { m_repaint = std::move(repaint); }

  // The platform services of start-up, quit and the web commands. Until they are given,
  // the licence agreement counts as accepted, Quit only saves, and the web commands do
  // nothing.
  void set_shell(ShellHost& shell) { m_shell = &shell; }
  void set_web_services(UrlFetcher& fetcher, BrowserLauncher& launcher);

  // --- Start-up, language and quit ---------------------------------------------------
  // Prepares the window before it is shown: the word labels, the normal text colour, no
  // Close command, the settings read (on a first run through the licence agreement, whose
  // refusal ends the program with nothing written) and the texts set for the language.
  // Then the stale temporary files of killed saves are removed. Settings that no folder can
  // keep are told of once.
  void load();
  // The start-up timer's one tick: restores the last puzzle, or starts one. Nothing while the
  // load waits on the licence agreement, after a refusal, or after the one tick.
  void startup_tick();
  // French becomes English and anything else French; saved at once, texts reset.
  void switch_language();
  // Saves the settings, fades the window out and ends the program.
  void quit();
  // A request to close the window: true to refuse it, which is always the answer except
  // while Quit is ending the program.
  [[nodiscard]] bool refuses_close() const { return !m_can_close; }
  // True once the program has been told to end.
  [[nodiscard]] bool ended() const { return m_ended; }

  // --- The maker's web server ---------------------------------------------------------
  void check_for_update();
  void open_home_page();

  // --- Building and restoring puzzles -------------------------------------------------
  // Starts a new puzzle: draws the seed, writes it, starts croise.txt and runs the first
  // turn. When the list of a drawn length is missing or empty, nothing starts: the player is
  // told which file, and the last puzzle stays.
  void start_puzzle();
  // One tick of the turn timer.
  void tick();
  // Restores entre.txt and sets it out for play; with no file, starts a new puzzle. A file
  // that is no playable puzzle (or is larger than any puzzle) counts as none: it is kept
  // beside as entre.txt.damaged and a new puzzle is started. The puzzle's number comes
  // back from numero.txt when that file was written for this entre.txt.
  void restore_puzzle();
  // Builds puzzle `number` (1 to PuzzleNumber::kLargest) in the current language, turn by
  // turn as any new puzzle; a number out of range changes nothing. start_puzzle draws the
  // number from the game's random source, from 1 to PuzzleNumber::kLargestDrawn.
  void open_puzzle_number(std::uint32_t number);
  // The number of the puzzle being built or in play.
  [[nodiscard]] const PuzzleNumber& puzzle_number() const { return m_number; }
  // The finished puzzle in play, to print or export; when there is none (a puzzle is being
  // built, or the restored file held no words) the player is told so and nothing is given.
  std::optional<NumberedPuzzle> puzzle_to_share();

  void set_draw_filter(bool on) { m_builder.set_draw_filter(on); }
  // The time a start may spend looking for a puzzle: for a good draw, and for a number whose
  // puzzle is of the player's level.
  void set_draw_time_limit(std::chrono::milliseconds limit) {
    m_draw_time_limit = limit;
    m_builder.set_draw_time_limit(limit);
  }
  [[nodiscard]] bool draw_filter() const { return m_builder.draw_filter(); }
  [[nodiscard]] const DrawStats& last_draw_stats() const { return m_builder.last_draw_stats(); }
  // The level new puzzles are drawn at: the player's level once load() has read it; before
  // that, Any, which draws one puzzle number as the game always has.
  [[nodiscard]] Difficulty level() const { return m_level; }
  // The level of the puzzle in play: Easy, Medium or Hard; Any while none is in play or
  // when reasoning alone cannot solve it.
  [[nodiscard]] Difficulty puzzle_level() const { return m_puzzle_level; }

  // --- Play ---------------------------------------------------------------------------
  // A press on the window at (x, y) twips with the given button (1 = left): a left press on
  // a free cell of the board selects it.
  void press_at(int button, double x_twips, double y_twips);
  // A click on a word label chooses its word (headings and empty labels do nothing).
  void choose_word(int label_index);
  // A double-click on a word label places the chosen word through the selected cell.
  void place_chosen_word(int label_index);
  void erase_selected_cell();
  // A command of the board's right-click menu.
  void run_menu_command(MenuCommand command);

  // Undoes the last placement, erasure or reveal of the puzzle in play, or redoes the last
  // one undone; nothing when there is none.
  void undo();
  void redo();
  // Marks the cells whose letter is wrong until the next move; counts a hint.
  void check_board();
  // Places the solution's word of the run through the selected cell (the longer run, the
  // across one when both are as long); counts a hint unless the word was already in place.
  void reveal_word();
  // A key: arrows move the selection over free cells, Enter places the chosen word, Delete
  // erases the selected cell, Backspace and Escape shorten or clear what was typed, Tab
  // chooses the next word of the list.
  void press_key(PlayKey key);
  // A typed letter: chooses the first word of the list that fits a run through the selected
  // cell and starts with what was typed; a letter no such word continues with is ignored.
  void type_letter(char letter);
  [[nodiscard]] const std::string& typed() const { return m_typed; }

  // --- Clock and progress -------------------------------------------------------------
  // The clock reads this source from now on; it must outlive the game.
  void set_time_source(const TimeSource& time) { m_clock.set_time_source(time); }
  // Brings view().clock up to date.
  void clock_tick();
  // The clock pauses while the window is minimized.
  void set_minimized(bool minimized);
  [[nodiscard]] std::int64_t clock_seconds() const { return m_clock.seconds(); }
  [[nodiscard]] bool clock_running() const { return m_clock.running(); }
  [[nodiscard]] int hints_used() const { return m_hints; }
  [[nodiscard]] bool solved() const { return m_solved; }

  // --- State --------------------------------------------------------------------------
  // The puzzle grid: the one being built during a generation, the solution in play.
  [[nodiscard]] const Grid& solution() const { return m_solution; }
  [[nodiscard]] const Grid& player_grid() const { return m_play.player_grid(); }
  // The words of the puzzle in play, in puzzle-file order.
  [[nodiscard]] const std::vector<std::string>& puzzle_words() const { return m_puzzle_words; }
  // The words of the generation: the seed first.
  [[nodiscard]] const std::vector<std::string>& used_words() const { return m_builder.used_words(); }
  [[nodiscard]] const std::string& chosen_word() const { return m_play.chosen_word(); }
  [[nodiscard]] int selected_x() const { return m_play.selected_x(); }
  [[nodiscard]] int selected_y() const { return m_play.selected_y(); }
  [[nodiscard]] bool finishing() const { return m_builder.finishing(); }
  [[nodiscard]] int turns() const { return m_builder.turns(); }
  [[nodiscard]] Colour highlight_colour() const { return m_highlight; }
  [[nodiscard]] Colour normal_colour() const { return m_normal_colour; }
  [[nodiscard]] const ProgramFolders& folders() const { return m_folders; }
  // The game's message boxes, for the window's own dialogs to speak through.
  [[nodiscard]] MessageBoxService& messages() const { return m_messages; }
  [[nodiscard]] const std::string& language_code() const { return m_settings.language_code(); }
  void set_language_code(std::string code) { m_settings.set_language_code(std::move(code)); }

 private:
  // The word lists of the current language.
  class CurrentLanguageLists : public WordSource {
   public:
    CurrentLanguageLists(WordListStore& store, const Settings& settings)
        : m_store(store), m_settings(settings) {}
    const WordList* word_list(int length) override {
      return m_store.load(m_settings.language_code(), length);
    }
    const WordIndex* word_index(int length) override {
      return m_store.index(m_settings.language_code(), length);
    }

   private:
    WordListStore& m_store;
    const Settings& m_settings;
  };

  void set_texts();
  void choose_level(Difficulty level);
  // Grades the puzzle set out for play and shows its level.
  void grade_puzzle();
  [[nodiscard]] std::string level_text(Difficulty level) const;
  void start_numbered_puzzle(const PuzzleNumber& number);
  void set_number(const PuzzleNumber& number);
  void save_number(std::string_view puzzle_bytes);
  void finish_puzzle();
  bool save_puzzle();
  void set_out_for_play(std::string_view puzzle_bytes);
  void paint_blocks();
  void show_selection();
  void show_marker_on_examined_cell();
  void mirror_used_words();
  void say(Text which, std::string_view detail = {});
  [[nodiscard]] PlayState play_state() const;
  void apply_play_state(const PlayState& state);
  // Puts the board back as the history handed it (an undo or a redo); nothing when there
  // was no step to take.
  void return_to(const std::optional<PlayState>& state);
  // After a move that changed the board: remembers it, tells a solved or full board, saves.
  void after_move(const PlayState& before);
  void follow_clock();
  void save_progress(bool durable = true) const;
  void load_progress();
  // Chooses the first word of the list that fits a run through the selected cell and starts
  // with `typed`; false when there is none.
  bool choose_typed_word(const std::string& typed);
  void settle_board();
  [[nodiscard]] int framed_label() const;
  void show_marker_on_selection();
  void tell_if_settings_not_kept();
  void end_program();
  [[nodiscard]] WebContext web_context();
  void repaint() const {
    if (m_repaint) m_repaint();
  }

  ProgramFolders m_folders;
  MessageBoxService& m_messages;
  Settings m_settings;
  WordListStore m_word_lists;
  CurrentLanguageLists m_lists{m_word_lists, m_settings};
  PuzzleStore m_store;
  Random m_random;
  GameView m_view;
  Grid m_solution;
  PuzzleBuilder m_builder{m_solution, m_lists};
  PlaySession m_play{m_solution, m_view.board};
  std::vector<std::string> m_puzzle_words;
  PuzzleNumber m_number = PuzzleNumber::unnumbered(kEnglishCode);
  std::size_t m_mirrored_words = 0;
  Colour m_highlight = 0;
  Colour m_normal_colour = 0;
  std::function<void()> m_repaint;
  ShellHost* m_shell = nullptr;
  std::optional<WebCommands> m_web;
  bool m_can_close = false;
  bool m_ended = false;
  SteadyTimeSource m_steady_time;
  PlayClock m_clock{m_steady_time};
  PlayHistory m_history;
  std::string m_puzzle_digest;
  std::string m_typed;
  int m_hints = 0;
  bool m_in_play = false;
  ReasoningSolver m_reasoner;
  Difficulty m_level = Difficulty::Any;
  std::chrono::milliseconds m_draw_time_limit{300};
  Difficulty m_puzzle_level = Difficulty::Any;
  bool m_solved = false;
  bool m_minimized = false;
  bool m_loading = false;  // the load is waiting on the licence agreement
  bool m_told_settings_not_kept = false;
  bool m_damaged_file_stays = false;  // a damaged entre.txt that could not be moved aside
};

}  // namespace gridlark
