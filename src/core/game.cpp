/*
 * Runs the game window's logic: it joins the settings, word lists, puzzle store, puzzle builder,
 * play state, daily record and view, which every method shares. load reads the settings and sets
 * the texts, and startup_tick then brings back the last puzzle and its progress. A new, numbered
 * or daily puzzle goes through start_numbered_puzzle, which starts the builder. tick then drives
 * the builder turn by turn until finish_puzzle stores the grid and sets it out from the store's
 * bytes. Each move reaches show, which updates the view, the daily record and the news, and the
 * m_told_ flags keep each warning to a single message.
 */
#include "core/game.h"

#include <algorithm>
#include <utility>

#include "core/files/file_io.h"
#include "core/files/puzzle_file.h"
#include "core/play/board_geometry.h"
#include "core/language.h"
#include "core/puzzle/daily_puzzle.h"
#include "core/puzzle/level_number_search.h"
#include "core/shell/result_text.h"
#include "core/version.h"

namespace gridlark {

// The members after m_folders are built from m_folders itself, not from the argument it was moved
// from.
Game::Game(ProgramFolders folders, MessageBoxService& messages, std::uint32_t seed)
    : m_folders(std::move(folders)),
      m_messages(messages),
      m_settings(m_folders.files_chain()),
      m_word_lists(m_folders.program),
      m_store(m_folders.files),
      m_random(seed) {
  // The captions the window is designed with, before the language is known.
  m_view.set_button_captions(kFrenchCode);
  m_view.language_button.caption = "Language";
}

void Game::say(Text which, std::string_view detail) {
  // The text comes in the current language with the detail appended, as with WordListMissing
  // followed by a list file's name.
  m_messages.show(text(language_code(), which).append(detail), "", MessageButtons::Ok);
}

void Game::tell_news(const std::string& message) {
  // The Classic look shows a message box and nothing else; the Modern look writes the news into
  // the view and counts it, so even a message equal to the last one counts as new.
  if (m_view.look == Look::Classic) {
    m_messages.show(message, "", MessageButtons::Ok);
    return;
  }
  m_view.news_text = message;
  ++m_view.news_count;
  m_view.speech.announce(message);
}

bool Game::may_leave_board() {
  // The player is asked only when a board is in progress and it is not today's daily puzzle; any
  // answer but No or Cancel lets the board go.
  if (!m_play.in_progress() || m_daily.day_in_play() == m_daily.today()) return true;
  const MessageAnswer answer =
      m_messages.show(text(language_code(), Text::ReplaceBoardQuestion), "", MessageButtons::YesNo);
  return answer != MessageAnswer::No && answer != MessageAnswer::Cancel;
}

void Game::show_solved_panel() {
  // The panel is emptied unless a puzzle is in play and solved; a streak is given only for a day's
  // puzzle.
  if (!m_play.in_play() || !m_play.solved()) {
    m_view.solved_lines.clear();
    return;
  }
  const std::string& language = language_code();
  const std::string& name = m_view.daily_caption.empty() ? m_view.puzzle_label : m_view.daily_caption;
  const std::optional<int> streak =
      m_daily.day_in_play() ? std::optional(m_daily.record_summary().current_streak) : std::nullopt;
  m_view.solved_lines = solved_lines(language, m_play.clock_seconds(), m_play.hints_used(),
                                     m_identity.level_caption(language), name, streak);
}

// --- Start-up, language and quit ----------------------------------------------------------

void Game::set_web_services(UrlFetcher& fetcher, BrowserLauncher& launcher) {
  // Any earlier services are replaced; until this is called, check_for_update and open_home_page
  // do nothing.
  m_web.emplace(fetcher, launcher, m_messages);
}

void Game::load() {
  m_view.word_list.restyle(m_view.copyright_colour);
  // startup_tick returns at once while m_loading is set, so no puzzle comes back while the
  // settings are still loading.
  m_loading = true;
  const bool accepted = m_settings.load(m_shell);
  m_loading = false;
  if (!accepted) {
    // Settings that are not accepted end the program before any text is set or any file is
    // removed.
    end_program();
    return;
  }
  m_identity.choose_level(m_settings.level());
  set_texts();
  // Every file the store, the settings and the daily record keep is named, so that only stale
  // temporary files are removed and not these.
  std::vector<std::string> own_files = PuzzleStore::file_names();
  own_files.emplace_back(kSettingsFileName);
  for (std::string& name : DailyPlay::file_names()) own_files.push_back(std::move(name));
  remove_stale_temporary_files(m_folders.files, own_files);
  // A settings folder equal to the files folder is not cleaned a second time.
  if (m_settings.folder() && *m_settings.folder() != m_folders.files) {
    remove_stale_temporary_files(*m_settings.folder(), own_files);
  }
  tell_once(m_told_settings_not_kept, m_settings.kept(), Text::SettingsNotKept);
}

void Game::choose_level(Difficulty level) {
  m_settings.choose_level(level);
  m_identity.choose_level(m_settings.level());
  set_texts();
  m_view.speech.announce(text(language_code(), Text::LevelCaption) + level_name(language_code(), level) + ".");
}

void Game::choose_look(Look look) {
  m_settings.choose_look(look);
  m_view.look = look;
  update_menu();
  m_view.speech.announce(text(language_code(), Text::LookCaption) +
                         text(language_code(), look == Look::Modern ? Text::ModernLook : Text::ClassicLook) + ".");
}

void Game::choose_scheme(ColourScheme scheme) {
  m_settings.choose_scheme(scheme);
  m_view.scheme = scheme;
  update_menu();
}

// Nothing is shown when the data was kept; otherwise the message is shown once, and the flag stays
// set, so a later failure of the same kind goes untold.
void Game::tell_once(bool& told, bool kept, Text which) {
  if (kept || told) return;
  told = true;
  say(which);
}

void Game::set_texts() {
  const std::string& language = language_code();
  m_view.set_language(language);
  m_view.look = m_settings.look();
  m_view.scheme = m_settings.scheme();
  m_view.show_runs(m_play);
  m_view.paused_caption = text(language, Text::PausedCaption);
  update_menu();
  m_view.level_caption = m_identity.level_caption(language);
  const auto& day = m_daily.day_in_play();
  // With no day in play the caption is empty, and the solved panel and status then use the puzzle
  // label instead.
  m_view.daily_caption = day ? text(language, Text::DailyCaption) + day_text(language, *day) : "";
  // The solved panel is rebuilt last, so it follows the new language and level captions.
  show_solved_panel();
}

void Game::update_menu() {
  m_view.board_menu = menu_entries(language_code(), menu_state(m_play, m_identity.chosen_level(), m_settings.look(),
                                                               m_settings.scheme(), m_full_screen));
  m_view.paused = m_play.paused();
}

void Game::switch_language() {
  m_settings.switch_language();
  set_texts();
  m_view.speech.announce(text(language_code(), Text::LanguageNow));
  tell_once(m_told_settings_not_kept, m_settings.kept(), Text::SettingsNotKept);
}

// The settings, the progress and the day's record are each written, in that order.
void Game::save() {
  m_settings.save();
  m_play.save_progress();
  m_daily.save();
}

void Game::quit() {
  // Everything is written before the window fades and the program ends.
  save();
  if (m_shell != nullptr) m_shell->fade_out();
  end_program();
}

void Game::end_program() {
  // The flag is set even without a shell, so startup_tick does nothing afterwards.
  m_ended = true;
  if (m_shell != nullptr) m_shell->end_program();
}

void Game::startup_tick() {
  if (m_loading || m_ended || !m_view.startup_timer_running) return;
  // The timer flag is cleared first, so the puzzle comes back only once.
  m_view.startup_timer_running = false;
  restore_puzzle();
  bring_back_progress();
}

void Game::bring_back_progress() {
  bool restored = m_play.restore_progress();
  if (!restored) {
    // The game stopped while a day's puzzle came back, before its progress was written:
    // the day's file still holds the board.
    if (const auto kept = m_daily.kept_progress()) {
      restored = m_play.restore_progress(*kept);
      // The progress taken from the day's file is written at once, so the progress file holds it
      // next time.
      if (restored) m_play.save_progress();
    }
  }
  if (!restored) return;
  // Empty news shows the restored board without any play message.
  show({});
  // A board solved before the record heard of it (the game stopped between the two writes)
  // counts now; the record counts a solve once whatever brings it back.
  if (m_play.solved()) m_daily.note_solved();
}

// --- The maker's web server -------------------------------------------------------------

WebContext Game::web_context() {
  // The repaint callback captures this Game, so the context must not be used after the Game is
  // gone.
  return WebContext{m_folders.files, language_code(), kAppVersion, m_highlight, m_view.copyright_colour,
                    [this] { repaint(); }};
}

void Game::check_for_update() {
  if (m_web) m_web->check_for_update(m_view.update_button.colour, web_context());
}

void Game::open_home_page() {
  if (m_web) m_web->open_home_page(m_view.web_page_button.colour, web_context());
}

// --- Building and restoring puzzles -------------------------------------------------------

void Game::start_puzzle() {
  if (!may_leave_board()) return;
  LevelNumberBounds bounds;
  // The search is bounded by the builder's draw time limit, and its draw is passed on, so the
  // builder does not draw again.
  bounds.max_time = m_builder.draw_time_limit();
  LevelNumber found = search_level_number(m_random, language_code(), m_lists, m_identity.chosen_level(), bounds,
                                          m_settings.word_choice());
  start_numbered_puzzle(found.number, std::nullopt, std::move(found.draw));
}

void Game::open_puzzle_number(std::uint32_t number) {
  // A number outside the valid range is ignored before the player is asked anything.
  if (number < PuzzleNumber::kSmallest || number > PuzzleNumber::kLargest) return;
  if (!may_leave_board()) return;
  start_numbered_puzzle(PuzzleNumber(number, language_code()));
}

void Game::set_number(const PuzzleNumber& number) {
  m_identity.set_number(number);
  m_view.puzzle_label = m_identity.number_caption();
}

void Game::start_numbered_puzzle(const PuzzleNumber& number, std::optional<CalendarDate> day,
                                 std::optional<DrawResult> searched) {
  // The day's puzzle is everyone's: it never follows the player's own word choice.
  const WordChoice choice = day ? WordChoice::Varied : m_settings.word_choice();
  const DrawResult draw = searched ? m_builder.start_numbered(number, m_lists, choice, std::move(*searched))
                                   : m_builder.start_numbered(number, m_lists, choice);
  // Without a seed the builder lacked a list: the player is told its file name, with the too-large
  // message when the file exceeds the size limit, and the board in play is left as it was.
  if (!draw.seed) {
    const bool too_large = m_word_lists.too_large(language_code(), draw.missing_length);
    say(too_large ? Text::WordListTooLarge : Text::WordListMissing,
        word_list_file_name(language_code(), draw.missing_length));
    return;
  }
  m_daily.save();  // the day's puzzle being left keeps its clock
  // From here on the board in play is given up: the day being built is noted, captions and grade
  // are cleared, and play stops until the build finishes.
  m_daily.start_building(day);
  m_view.daily_caption.clear();
  set_number(number);
  m_identity.forget_grade();
  m_view.level_caption.clear();
  m_play.stop_play();
  show({});
  m_view.word_list.clear_captions();
  m_build_display.show_start();
}

void Game::tick() {
  const PuzzleBuilder::Tick result = m_builder.tick();
  // When idle, the turn timer stops; a finished build is stored and set out before its last turn
  // is shown.
  if (result == PuzzleBuilder::Tick::Idle) {
    m_view.turn_timer_running = false;
    return;
  }
  if (result == PuzzleBuilder::Tick::Finished) finish_puzzle();
  m_build_display.show_turn();
  if (result == PuzzleBuilder::Tick::Finished) m_build_display.keep_marker_off_blocks();
}


void Game::skip_build() {
  // A puzzle takes a few hundred turns at most; the bound only keeps a fault from hanging
  // the window.
  constexpr int kMostTurns = 100000;
  // Each pass runs one builder turn, and the loop ends as soon as building() turns false.
  for (int turn = 0; turn < kMostTurns && building(); ++turn) tick();
}

void Game::finish_puzzle() {
  const std::optional<CalendarDate> day = m_daily.finish_building();
  m_view.board.paint_blocks_of(m_solution);
  // On success the new puzzle is set out from the bytes just stored, exactly as a restored one is.
  if (m_store.save(m_solution, m_builder.used_words(), m_identity.number())) {
    restore_last_puzzle(day);
  } else {
    // The old file stays as it was; the new puzzle is still played from memory. The player
    // is told it is not kept, which says its progress will not be either.
    say(Text::PuzzleNotSaved, cp1252_text(m_store.puzzle_path().string()));
    // The flag is set here, so tell_once below does not add a second message about the progress.
    m_told_progress_not_kept = true;
    m_highlight = kHighlight;
    set_out_for_play(format_puzzle(m_solution, m_builder.used_words()));
    take_up_puzzle(day);
  }
  m_play.save_progress();
  m_daily.save();
  tell_once(m_told_progress_not_kept, m_play.progress_kept(), Text::ProgressNotKept);
}

void Game::restore_last_puzzle(std::optional<CalendarDate> day) {
  m_highlight = kHighlight;
  // read_playable moves a damaged file aside, and a number is kept only when it names the puzzle
  // in play.
  if (const std::optional<std::string> bytes = m_store.read_playable()) {
    set_out_for_play(*bytes);
    if (const auto number = m_store.read_number(*bytes); number && names_puzzle_in_play(*number)) {
      set_number(*number);
    } else if (!m_builder.finishing()) {
      // A puzzle saved without its number (or numero.txt lost): its language is not known.
      set_number(PuzzleNumber::unnumbered(language_code()));
    }
    // Without a given day, the daily record tells from the bytes whether they are a day's puzzle.
    take_up_puzzle(day ? day : m_daily.day_of(*bytes));
    return;
  }
  // With no playable puzzle a new one is started, and the board is set out with no bytes.
  start_puzzle();
  set_out_for_play({});
}

bool Game::names_puzzle_in_play(const PuzzleNumber& number) {
  // The puzzle just built was numbered as it started; any other is built again to be sure.
  if (m_builder.finishing()) return true;
  StoreLanguageLists lists(m_word_lists, number.language_code());
  return m_builder.builds(number, lists, m_solution, m_play.words());
}

std::optional<NumberedPuzzle> Game::puzzle_to_share() {
  if (m_play.words().empty()) {
    say(Text::NoPuzzleYet);
    return std::nullopt;
  }
  return NumberedPuzzle{m_solution, m_play.words(), m_identity.number()};
}

void Game::set_out_for_play(std::string_view puzzle_bytes) {
  // The word list and grade are reset first, so a file without a grid leaves no stale captions.
  m_view.word_list.reset(m_view.copyright_colour);
  m_identity.forget_grade();
  const PuzzleFileContent content = read_puzzle(puzzle_bytes);
  if (content.has_grid()) {
    m_solution = grid_from_rows(content.rows);
    m_view.board.wipe();
    // The digest of the bytes is passed in, so progress is tied to this puzzle and is not read for
    // another.
    m_play.start_play(content.words, puzzle_digest(puzzle_bytes));
    m_build_display.keep_marker_off_blocks();
    // The grade is worked out only when the file holds the words.
    if (content.words) m_identity.grade(m_solution, *content.words);
  } else {
    m_play.stop_play();
  }
  set_texts();
  show({});
}

// --- Play -------------------------------------------------------------------------------

void Game::show(const PlayNews& news) {
  m_view.show_play(m_play, news);
  // Each event that changes the board writes the day's file without waiting for the disk, since
  // the progress file already holds the move durably.
  tell_once(m_told_progress_not_kept, m_play.progress_kept(), Text::ProgressNotKept);
  // After a move the progress file holds the same, durably: the day's file need not wait.
  switch (news.event) {
    case PlayEvent::Nothing:
    case PlayEvent::Selected:
    case PlayEvent::Chosen:
    case PlayEvent::NoWordStarts:
    case PlayEvent::NoWordFits:
    case PlayEvent::NothingToPlace:
      break;  // the board is as it was
    default:
      m_daily.save(false);
  }
  if (news.solved) m_daily.note_solved();
  const std::string& language = language_code();
  show_solved_panel();
  if (const auto message = play_message(language, news, m_play.clock_seconds(), m_play.hints_used(),
                                        m_identity.level_caption(language))) {
    // The Modern look's solved panel says it all.
    if (!news.solved || m_view.look == Look::Classic) tell_news(*message);
  }
  update_menu();
}

void Game::press_at(int button, double x_twips, double y_twips) {
  // Only the first button plays; any other press is ignored.
  if (button == 1) play_unless_building([&] { return m_play.press_at(x_twips, y_twips); });
}

void Game::press_key(PlayKey key) { play_unless_building([&] { return m_play.press_key(key); }); }

void Game::type_letter(char letter) { play_unless_building([&] { return m_play.type_letter(letter); }); }

void Game::run_menu_command(MenuCommand command) {
  switch (command) {
    case MenuCommand::NewPuzzle: return start_puzzle();
    case MenuCommand::DailyPuzzle: return open_daily_puzzle();
    case MenuCommand::CopyResult: return copy_result();
    case MenuCommand::Quit: return quit();
    case MenuCommand::Undo:
      // With nothing to undo, this is only announced and the board is not touched; redo below
      // works the same way.
      if (!m_play.can_undo()) return m_view.speech.announce(text(language_code(), Text::NothingToUndo));
      return play_unless_paused([this] { return m_play.undo(); });
    case MenuCommand::Redo:
      if (!m_play.can_redo()) return m_view.speech.announce(text(language_code(), Text::NothingToRedo));
      return play_unless_paused([this] { return m_play.redo(); });
    case MenuCommand::Check: return play_unless_paused([this] { return m_play.check_board(); });
    case MenuCommand::RevealWord: return play_unless_paused([this] { return m_play.reveal_word(); });
    case MenuCommand::EasyLevel: return choose_level(Difficulty::Easy);
    case MenuCommand::MediumLevel: return choose_level(Difficulty::Medium);
    case MenuCommand::HardLevel: return choose_level(Difficulty::Hard);
    case MenuCommand::French:
    case MenuCommand::English:
      if (is_french(language_code()) != (command == MenuCommand::French)) switch_language();
      return;
    case MenuCommand::Erase: return erase_selected_cell();
    case MenuCommand::Pause: return toggle_pause();
    case MenuCommand::FullScreen: return;  // the window fills the screen or leaves it
    case MenuCommand::ModernLook: return choose_look(Look::Modern);
    case MenuCommand::ClassicLook: return choose_look(Look::Classic);
    case MenuCommand::SystemColours: return choose_scheme(ColourScheme::System);
    case MenuCommand::LightColours: return choose_scheme(ColourScheme::Light);
    case MenuCommand::DarkColours: return choose_scheme(ColourScheme::Dark);
    case MenuCommand::CheckForUpdates: return check_for_update();
    case MenuCommand::HomePage: return open_home_page();
    case MenuCommand::OpenNumber:
    case MenuCommand::Print:
    case MenuCommand::ExportPdf:
    case MenuCommand::ExportIpuz:
    case MenuCommand::HowToPlay:
    case MenuCommand::KeyboardShortcuts:
    case MenuCommand::About:
    case MenuCommand::Status: return m_view.speech.announce(status());
    case MenuCommand::Statistics: return;  // the window's own dialogs and windows
  }
}

void Game::copy_result() {
  // With no result yet the player is told so; with no clipboard nothing happens.
  const auto result = result_to_share();
  if (!result) return tell_news(text(language_code(), Text::NoResultYet));
  if (m_clipboard == nullptr) return;
  m_clipboard->set_text(*result);
  // The Classic look copies quietly, as it always did.
  if (m_view.look == Look::Modern) tell_news(text(language_code(), Text::CopiedNews));
}

void Game::clock_tick() { m_view.clock = m_play.clock_text(); }

void Game::set_minimized(bool minimized) {
  m_play.set_minimized(minimized);
  clock_tick();
}

std::string Game::status() const {
  const std::string& language = language_code();
  if (!m_play.in_play()) return text(language, Text::NoPuzzleInPlay);
  // Each entry of placed() that is false counts as one left.
  const auto left = std::count(m_play.placed().begin(), m_play.placed().end(), false);
  // Spoken: the caption's middle dot would be read out as "middle dot".
  std::string name = m_view.daily_caption.empty() ? m_view.puzzle_label : m_view.daily_caption;
  // Each three-byte separator becomes a comma and a space, and the search goes on from the
  // replacement.
  for (std::size_t dot = name.find(" \xB7 "); dot != std::string::npos; dot = name.find(" \xB7 ", dot))
    name.replace(dot, 3, ", ");
  return status_text(language, name, m_identity.level_caption(language), m_play.clock_seconds(),
                     m_play.hints_used(), static_cast<int>(left));
}

void Game::toggle_pause() {
  // Pausing is refused while a puzzle is being built, or when the play state refuses the change;
  // then nothing is updated.
  if (building() || !m_play.set_paused(!m_play.paused())) return;
  clock_tick();
  update_menu();
  m_view.speech.announce(text(language_code(), m_play.paused() ? Text::PausedCaption : Text::ResumeCommand));
}

void Game::hold_clock(bool held) {
  m_play.hold_clock(held);
  clock_tick();
}

void Game::set_full_screen(bool full_screen) {
  // An unchanged state leaves the menu as it is.
  if (full_screen == m_full_screen) return;
  m_full_screen = full_screen;
  update_menu();
}

// --- The puzzle of the day and the player's record -----------------------------------------

void Game::open_daily_puzzle() {
  const CalendarDate today = m_daily.today();
  const std::string language = language_code();
  const bool same_language = m_identity.number().language_code() == language;
  // Nothing happens when today's puzzle of this language is already in play or being built; a
  // board in the other language does not count.
  if (same_language && (m_daily.day_in_play() == today || m_daily.day_being_built() == today)) return;
  if (!may_leave_board()) return;
  DailyPuzzle daily = find_daily_puzzle(today, language, m_lists);
  const PuzzleNumber days_number = daily.number;
  if (const auto save = m_daily.todays_save(language)) {
    // A file under today's date that holds another puzzle (the word lists changed since, or
    // the file was edited) is moved aside whole and today's puzzle is built. Where it cannot
    // be moved, or the lists cannot build today's puzzle anyway, its board comes back.
    const bool todays = save->number == days_number && builds_saved_puzzle(*save);
    const bool lists_whole = !first_unusable_list(m_word_lists, language);
    // The save's board comes back when it is today's puzzle and still builds, when some list of
    // the language is unusable, or when it cannot be moved aside; if it cannot be brought back,
    // today's puzzle is built.
    if ((todays || !lists_whole || !m_daily.put_aside(language)) && bring_back_daily(*save)) return;
  }
  start_numbered_puzzle(days_number, today, std::move(daily.draw));
}

bool Game::builds_saved_puzzle(const DailySave& save) {
  const PuzzleFileContent content = read_puzzle(save.puzzle_bytes);
  // A save without a grid or without its words never counts as building.
  if (!content.has_grid() || !content.words) return false;
  StoreLanguageLists lists(m_word_lists, save.number.language_code());
  return m_builder.builds(save.number, lists, grid_from_rows(content.rows), *content.words);
}

bool Game::bring_back_daily(const DailySave& save) {
  m_daily.save();  // a day's puzzle of the other language keeps its clock
  // The puzzle is written before its progress, and a failure of either returns false, so the
  // caller builds today's puzzle instead.
  if (!m_store.save(save.puzzle_bytes, save.number) || !m_store.save_progress(save.progress)) return false;
  // The builder is stopped before the restore, so no build that is still running can finish over
  // the board brought back.
  m_builder.stop();
  m_daily.stop_building();
  m_view.turn_timer_running = false;
  restore_last_puzzle(save.day);
  bring_back_progress();
  return true;
}

void Game::take_up_puzzle(std::optional<CalendarDate> day) {
  // The day is taken up before set_texts, so the daily caption follows it.
  m_daily.take_up(day);
  set_texts();
}

}  // namespace gridlark
