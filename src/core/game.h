#pragma once
// The game: wires its parts together, takes the window's events and produces everything the
// window shows.
//
// The parts own their state: the settings and language (Settings), the puzzle being built
// and its tick loop (PuzzleBuilder), the play of the puzzle in play (PlayController), what
// names the puzzle (PuzzleIdentity), the puzzle's files (PuzzleStore), the word lists
// (WordListStore), the player's record (RecordBook, kept by RecordStore) and the web
// commands (WebCommands). Every event runs to its end and leaves
// view() as the window must show it; the window only draws the view and forwards events.
// Texts are Windows-1252.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/build_display.h"
#include "core/files/program_folders.h"
#include "core/files/puzzle_store.h"
#include "core/files/word_lists.h"
#include "core/game_view.h"
#include "core/platform/platform.h"
#include "core/play/daily_play.h"
#include "core/play/play_controller.h"
#include "core/puzzle/calendar_date.h"
#include "core/puzzle/grid.h"
#include "core/puzzle/numbered_puzzle.h"
#include "core/puzzle/puzzle_builder.h"
#include "core/puzzle/random.h"
#include "core/shell/menu.h"
#include "core/shell/puzzle_identity.h"
#include "core/shell/settings.h"
#include "core/shell/texts.h"
#include "core/update/web_commands.h"

namespace gridlark {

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
  // Prepares the window before it is shown: the word labels, no Close command, the settings
  // read (on a first run through the licence agreement, whose refusal ends the program with
  // nothing written) and the texts set for the language. Then the stale temporary files of
  // killed saves are removed. Settings that no folder can keep are told of once.
  void load();
  // The start-up timer's one tick: restores the last puzzle with the player's progress on
  // it, or starts one. Nothing while the load waits on the licence agreement, after a
  // refusal, or after the one tick.
  void startup_tick();
  // French becomes English and anything else French; saved at once, texts reset.
  void switch_language();
  // Saves the settings and the progress, fades the window out and ends the program.
  void quit();
  // Saves the settings and the progress, as quit() does, and goes on (the desktop's session
  // ending asks for it).
  void save();
  // A request to close the window (its close box, the desktop's close keys, the end of the
  // session) is answered by quit(): the game saves and ends. The window closes after it.
  // True once the program has been told to end.
  [[nodiscard]] bool ended() const { return m_ended; }

  // --- The maker's web server ---------------------------------------------------------
  void check_for_update();
  void open_home_page();

  // --- Building and restoring puzzles -------------------------------------------------
  // Starts a new puzzle at the player's level: draws its number, writes the seed, starts
  // croise.txt and runs the first turn. A puzzle in progress (see may_leave_board) is left
  // only when the player agrees. When the list of a drawn length is missing or empty,
  // nothing starts: the player is told which file, and the last puzzle stays.
  void start_puzzle();
  // One tick of the turn timer.
  void tick();
  // While a puzzle is being built before the player's eyes: runs the rest of its turns at
  // once, as the turn timer would, so the same puzzle and the same files come of it, and
  // sets it out for play. Nothing when no puzzle is being built.
  void skip_build();
  [[nodiscard]] bool building() const { return m_builder.turn_timer_running(); }
  // Restores entre.txt and sets it out for play; with no file, starts a new puzzle. A file
  // that is no playable puzzle (or is larger than any puzzle) counts as none: it is kept
  // beside as entre.txt.damaged and a new puzzle is started. The puzzle's number comes
  // back from numero.txt when that file was written for this entre.txt.
  void restore_puzzle() { restore_last_puzzle(std::nullopt); }
  // Builds puzzle `number` (1 to PuzzleNumber::kLargest) in the current language, turn by
  // turn as any new puzzle; a number out of range changes nothing. start_puzzle draws the
  // number from the game's random source, from 1 to PuzzleNumber::kLargestDrawn.
  void open_puzzle_number(std::uint32_t number);
  // The finished puzzle in play, to print or export; when there is none (a puzzle is being
  // built, or the restored file held no words) the player is told so and nothing is given.
  std::optional<NumberedPuzzle> puzzle_to_share();

  // With the filter on (the default) a start keeps a draw whose puzzle is consistent with
  // exactly one solution; with it off, the first draw.
  void set_draw_filter(bool on) { m_builder.set_draw_filter(on); }
  // The time a start may spend looking for a puzzle: for a good draw, and for a number whose
  // puzzle is of the player's level.
  void set_draw_time_limit(std::chrono::milliseconds limit) { m_builder.set_draw_time_limit(limit); }

  // --- Play ---------------------------------------------------------------------------
  // A press on the window at (x, y) twips with the given button (1 = left): a left press on
  // a free cell of the board selects it; while a puzzle is being built, a left press
  // finishes it at once (skip_build).
  void press_at(int button, double x_twips, double y_twips);
  // A click on a word label chooses its word (headings and empty labels do nothing).
  // Board events do nothing while the puzzle is paused.
  void choose_word(int label_index) { play_unless_paused([&] { return m_play.choose_word(label_index); }); }
  // A double-click on a word label places the chosen word through the selected cell.
  void place_chosen_word(int label_index) {
    play_unless_paused([&] { return m_play.place_chosen_word(label_index); });
  }
  void erase_selected_cell() { play_unless_paused([&] { return m_play.erase_selected_cell(); }); }
  // A command of the game's menus.
  void run_menu_command(MenuCommand command);
  // A key of the board (see PlayController::press_key); while a puzzle is being built, any
  // key finishes it at once instead (skip_build).
  void press_key(PlayKey key);
  // A typed letter (see PlayController::type_letter); while a puzzle is being built, it
  // finishes it at once instead.
  void type_letter(char letter);
  // Any other key but a modifier alone: finishes a puzzle being built at once; nothing
  // otherwise.
  void press_other_key() { skip_build(); }
  // Brings view().clock up to date.
  void clock_tick();
  // The clock pauses while the window is minimized.
  void set_minimized(bool minimized);
  // Pauses the puzzle in play (its clock stops, the window hides its board and list) or
  // resumes it. Nothing when no puzzle is in play or it is solved.
  void toggle_pause();
  // What the status command speaks: the puzzle's name, level, time, hints and words left,
  // in the game's language; that no puzzle is in play yet, when none is.
  [[nodiscard]] std::string status() const;
  // The clock stands still while one of the window's own dialogs or windows is open; each
  // hold is let go once.
  void hold_clock(bool held);
  // The window tells whether it fills the screen, for the menus' check mark.
  void set_full_screen(bool full_screen);

  // --- The puzzle of the day and the player's record ------------------------------------
  // The player's local date, read for the puzzle of the day and the streak; local_today
  // until another source is given.
  void set_date_source(std::function<CalendarDate()> today) { m_daily.set_date_source(std::move(today)); }
  // The clipboard Copy result writes to; until one is given, Copy result writes nothing.
  void set_clipboard(Clipboard& clipboard) { m_clipboard = &clipboard; }
  // Sets out today's puzzle in the window's language (see find_daily_puzzle). When that
  // puzzle was set out before, the same day, its board comes back as the player left it,
  // clock and hints included, however many puzzles were played since; otherwise it is built
  // before the player's eyes as any numbered puzzle. Nothing happens while it is in play or
  // being built already.
  void open_daily_puzzle();
  // The day whose puzzle is in play; nothing for any other puzzle.
  [[nodiscard]] const std::optional<CalendarDate>& daily_day() const { return m_daily.day_in_play(); }
  // The record's figures as they stand today, for the statistics window.
  [[nodiscard]] RecordSummary record_summary() { return m_daily.record_summary(); }
  // What Copy result puts on the clipboard (see result_text), with the link to the puzzle on
  // the play page the settings name; nothing while the puzzle in play is not solved.
  [[nodiscard]] std::optional<std::string> result_to_share() const {
    return m_daily.result(language_code(), m_settings.play_address());
  }

  // --- The parts ----------------------------------------------------------------------
  [[nodiscard]] const PlayController& play() const { return m_play; }
  // For tests that drive the play without the window: events sent here change the board
  // and the progress file, but the game tells the player nothing of them.
  [[nodiscard]] PlayController& play() { return m_play; }
  [[nodiscard]] const PuzzleBuilder& builder() const { return m_builder; }
  [[nodiscard]] const PuzzleIdentity& identity() const { return m_identity; }
  [[nodiscard]] const Settings& settings() const { return m_settings; }
  // The language can be set here before the load, as the licence agreement would.
  [[nodiscard]] Settings& settings() { return m_settings; }
  // The puzzle grid: the one being built during a generation, the solution in play.
  [[nodiscard]] const Grid& solution() const { return m_solution; }
  [[nodiscard]] const ProgramFolders& folders() const { return m_folders; }
  // The game's message boxes, for the window's own dialogs to speak through.
  [[nodiscard]] MessageBoxService& messages() const { return m_messages; }
  [[nodiscard]] const std::string& language_code() const { return m_settings.language_code(); }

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
  // The menus follow the play: what can be undone, checked, printed.
  void update_menu();
  void choose_level(Difficulty level);
  // The window's look and colours, kept in the settings and shown at once.
  void choose_look(Look look);
  void choose_scheme(ColourScheme scheme);
  // Starts building the puzzle; `day` names the day when it is that day's puzzle.
  void start_numbered_puzzle(const PuzzleNumber& number, std::optional<CalendarDate> day = std::nullopt,
                             std::optional<DrawResult> searched = std::nullopt);
  // restore_puzzle, the puzzle being the puzzle of `day` when one is given; otherwise the
  // daily files tell whether it is one.
  void restore_last_puzzle(std::optional<CalendarDate> day);
  // A puzzle is set out for play: it becomes the puzzle of `day` (or of no day), and the
  // record counts it started.
  void take_up_puzzle(std::optional<CalendarDate> day);
  // Sets out a day's puzzle from its daily file, with its progress; false when the files
  // folder cannot take it (nothing then changed).
  bool bring_back_daily(const DailySave& save);
  // True when the save's number builds the puzzle it holds with the lists of its language.
  bool builds_saved_puzzle(const DailySave& save);
  // Brings back the progress kept for the puzzle in play (from the day's file when the
  // progress file has none for it), and counts a board that comes back solved.
  void bring_back_progress();
  // Puts the result of the solved puzzle on the clipboard; tells the player there is none
  // yet otherwise.
  void copy_result();
  void set_number(const PuzzleNumber& number);
  // True when the number names the puzzle in play: its language's lists build this puzzle
  // from it. A number file that says otherwise (edited, or the lists changed) is not shown.
  bool names_puzzle_in_play(const PuzzleNumber& number);
  void finish_puzzle();
  void set_out_for_play(std::string_view puzzle_bytes);
  // Shows what the play changed (the run lengths, the clock) and tells the player what the
  // event did when it calls for a message.
  void show(const PlayNews& news);
  // An event of the board: while a puzzle is being built it finishes the build at once;
  // otherwise `event` plays it and its news is shown.
  template <typename PlayEventFunction>
  void play_unless_building(PlayEventFunction event) {
    if (building()) {
      skip_build();
    } else if (!m_play.paused()) {
      show(event());
    }
  }
  // An event of the play that does nothing while the puzzle is paused.
  template <typename PlayEventFunction>
  void play_unless_paused(PlayEventFunction event) {
    if (!m_play.paused()) show(event());
  }
  void say(Text which, std::string_view detail = {});
  // Tells the player routine news: in the window in the Modern look (and to screen readers),
  // in a message box in the Classic one.
  void tell_news(const std::string& message);
  // True when the board in play may be left for another puzzle: nothing is in progress on
  // it, it is today's puzzle (kept in its day's file), or the player agrees to lose it.
  bool may_leave_board();
  // The solved panel's lines follow the puzzle in play.
  void show_solved_panel();
  // Tells the player `which`, once a run, when something is not kept: the settings, the
  // progress on the puzzle.
  void tell_once(bool& told, bool kept, Text which);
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
  PlayController m_play{m_solution, m_view.board, m_view.word_list, m_store, m_view.copyright_colour};
  PuzzleIdentity m_identity;
  BuildDisplay m_build_display{m_builder, m_solution, m_store, m_view};
  Colour m_highlight = 0;
  std::function<void()> m_repaint;
  ShellHost* m_shell = nullptr;
  std::optional<WebCommands> m_web;
  bool m_full_screen = false;
  bool m_ended = false;
  bool m_loading = false;  // the load is waiting on the licence agreement
  bool m_told_settings_not_kept = false;
  bool m_told_progress_not_kept = false;
  Clipboard* m_clipboard = nullptr;
  DailyPlay m_daily{m_folders.files, m_play, m_identity, m_store};
};

}  // namespace gridlark
