#include "core/game.h"

#include <utility>

#include "core/files/file_io.h"
#include "core/files/puzzle_file.h"
#include "core/language.h"
#include "core/play/board_geometry.h"
#include "core/puzzle/daily_puzzle.h"
#include "core/puzzle/level_number_search.h"
#include "core/shell/result_text.h"
#include "core/version.h"

namespace gridlark {

Game::Game(ProgramFolders folders, MessageBoxService& messages, std::uint32_t seed)
    : m_folders(std::move(folders)),
      m_messages(messages),
      m_settings([this] {
        std::vector<std::filesystem::path> chain{m_folders.files};
        chain.insert(chain.end(), m_folders.later.begin(), m_folders.later.end());
        return chain;
      }()),
      m_word_lists(m_folders.program),
      m_store(m_folders.files),
      m_random(seed) {
  // The captions the window is designed with, before the language is known.
  set_button_captions(kFrenchCode);
  m_view.language_button.caption = "Language";
}

void Game::set_button_captions(std::string_view language) {
  m_view.quit_button.caption = text(language, Text::QuitButton);
  m_view.erase_button.caption = text(language, Text::EraseButton);
  m_view.generate_button.caption = text(language, Text::GenerateButton);
  m_view.language_button.caption = text(language, Text::SwitchLanguageButton);
  m_view.web_page_button.caption = text(language, Text::WebPageButton);
  m_view.update_button.caption = text(language, Text::UpdateButton);
}

void Game::say(Text which, std::string_view detail) {
  m_messages.show(text(language_code(), which).append(detail), "", MessageButtons::Ok);
}

// --- Start-up, language and quit ----------------------------------------------------------

void Game::set_web_services(UrlFetcher& fetcher, BrowserLauncher& launcher) {
  m_web.emplace(fetcher, launcher, m_messages);
}

void Game::load() {
  m_view.word_list.restyle(m_view.copyright_colour);
  m_view.close_command = false;
  m_loading = true;
  const bool accepted = m_settings.load(m_shell);
  m_loading = false;
  if (!accepted) {
    end_program();
    return;
  }
  m_identity.choose_level(m_settings.level());
  set_texts();
  std::vector<std::string> own_files = PuzzleStore::file_names();
  own_files.emplace_back(kSettingsFileName);
  own_files.emplace_back(kRecordFileName);
  own_files.push_back(daily_file_name(kEnglishCode));
  own_files.push_back(daily_file_name(kFrenchCode));
  remove_stale_temporary_files(m_folders.files, own_files);
  if (m_settings.folder() && *m_settings.folder() != m_folders.files) {
    remove_stale_temporary_files(*m_settings.folder(), own_files);
  }
  tell_if_settings_not_kept();
}

void Game::choose_level(Difficulty level) {
  m_settings.choose_level(level);
  m_identity.choose_level(m_settings.level());
  set_texts();
}

void Game::tell_if_settings_not_kept() {
  if (m_settings.kept() || m_told_settings_not_kept) return;
  m_told_settings_not_kept = true;
  say(Text::SettingsNotKept);
}

void Game::tell_if_progress_not_kept() {
  if (m_play.progress_kept() || m_told_progress_not_kept) return;
  m_told_progress_not_kept = true;
  say(Text::ProgressNotKept);
}

void Game::set_texts() {
  const std::string& language = language_code();
  m_view.caption = text(language, Text::WindowTitle) + kAppVersion;
  set_button_captions(language);
  m_view.menu_titles.clear();
  for (int group = 0; group < kMenuGroupCount; ++group)
    m_view.menu_titles.push_back(menu_title(language, static_cast<MenuGroup>(group)));
  update_menu();
  m_view.level_caption = m_identity.level_caption(language);
  m_view.daily_caption = m_daily_day ? text(language, Text::DailyCaption) + day_text(language, *m_daily_day) : "";
  m_view.speech.language_code = language;
}

void Game::update_menu() {
  MenuState state;
  state.chosen_level = m_identity.chosen_level();
  state.finished_puzzle = !m_play.words().empty();
  state.can_undo = m_play.can_undo();
  state.can_redo = m_play.can_redo();
  state.can_check = m_play.in_play() && !m_play.solved();
  state.can_reveal = state.can_check && m_play.selected_x() != 0;
  state.solved = m_play.in_play() && m_play.solved();
  m_view.board_menu = menu_entries(language_code(), state);
}

void Game::switch_language() {
  m_settings.switch_language();
  set_texts();
  tell_if_settings_not_kept();
}

void Game::quit() {
  m_settings.save();
  m_play.save_progress();
  save_daily();
  m_can_close = true;
  if (m_shell != nullptr) m_shell->fade_out();
  end_program();
}

void Game::end_program() {
  m_ended = true;
  if (m_shell != nullptr) m_shell->end_program();
}

void Game::startup_tick() {
  if (m_loading || m_ended || !m_view.startup_timer_running) return;
  m_view.startup_timer_running = false;
  restore_puzzle();
  if (m_play.restore_progress()) show({});
}

// --- The maker's web server -------------------------------------------------------------

WebContext Game::web_context() {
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

void Game::set_draw_time_limit(std::chrono::milliseconds limit) {
  m_draw_time_limit = limit;
  m_builder.set_draw_time_limit(limit);
}

void Game::mirror_used_words() {
  const auto& words = m_builder.used_words();
  if (words.size() == m_mirrored_words) return;
  m_mirrored_words = words.size();
  m_store.mirror_used_words(words);
}

void Game::show_marker_on_examined_cell() {
  m_view.marker_left = (m_builder.examined_x() - 1) * kCellPitch + kBoardTop;
  m_view.marker_top = (m_builder.examined_y() - 1) * kCellPitch + kBoardTop;
  m_view.turn_timer_running = m_builder.turn_timer_running();
}

void Game::start_puzzle() {
  LevelNumberBounds bounds;
  bounds.max_time = m_draw_time_limit;
  start_numbered_puzzle(
      search_level_number(m_random, language_code(), m_lists, m_identity.chosen_level(), bounds,
                          m_settings.word_choice())
          .number);
}

void Game::open_puzzle_number(std::uint32_t number) {
  if (number < PuzzleNumber::kSmallest || number > PuzzleNumber::kLargest) return;
  start_numbered_puzzle(PuzzleNumber(number, language_code()));
}

void Game::set_number(const PuzzleNumber& number) {
  m_identity.set_number(number);
  m_view.puzzle_label = m_identity.number_caption();
}

void Game::start_numbered_puzzle(const PuzzleNumber& number, std::optional<CalendarDate> day) {
  // The day's puzzle is everyone's: it never follows the player's own word choice.
  const WordChoice choice = day ? WordChoice::Varied : m_settings.word_choice();
  const DrawResult draw = m_builder.start_numbered(number, m_lists, choice);
  if (!draw.seed) {
    const bool too_large = m_word_lists.too_large(language_code(), draw.missing_length);
    say(too_large ? Text::WordListTooLarge : Text::WordListMissing,
        word_list_file_name(language_code(), draw.missing_length));
    return;
  }
  save_daily();  // the day's puzzle being left keeps its clock
  m_daily_day.reset();
  m_view.daily_caption.clear();
  m_building_daily = day;
  set_number(number);
  m_identity.forget_grade();
  m_view.level_caption.clear();
  m_play.stop_play();
  show({});
  m_view.word_list.clear_captions();
  m_view.board.wipe();
  m_mirrored_words = 0;
  mirror_used_words();
  m_view.board.paint_blocks_of(m_solution);
  show_marker_on_examined_cell();
}

void Game::tick() {
  const PuzzleBuilder::Tick result = m_builder.tick();
  if (result == PuzzleBuilder::Tick::Idle) {
    m_view.turn_timer_running = false;
    return;
  }
  if (result == PuzzleBuilder::Tick::Finished) finish_puzzle();
  mirror_used_words();
  m_view.board.paint_blocks_of(m_solution);
  show_marker_on_examined_cell();
}

void Game::skip_build() {
  // A puzzle takes a few hundred turns at most; the bound only keeps a fault from hanging
  // the window.
  constexpr int kMostTurns = 100000;
  for (int turn = 0; turn < kMostTurns && building(); ++turn) tick();
}

void Game::finish_puzzle() {
  const std::optional<CalendarDate> day = std::exchange(m_building_daily, std::nullopt);
  m_view.board.paint_blocks_of(m_solution);
  if (save_puzzle()) {
    restore_last_puzzle(day);
  } else {
    // The old file stays as it was; the new puzzle is still played from memory. The player
    // was just told it is not kept, which says its progress will not be either.
    m_told_progress_not_kept = true;
    m_highlight = kHighlight;
    set_out_for_play(format_puzzle(m_solution, m_builder.used_words()));
    take_up_puzzle(day);
  }
  m_play.save_progress();
  save_daily();
  tell_if_progress_not_kept();
}

bool Game::save_puzzle() {
  if (!m_damaged_file_stays && m_store.save(m_solution, m_builder.used_words())) {
    m_store.save_number(m_identity.number(), m_store.read().value_or(std::string()));
    return true;
  }
  say(Text::PuzzleNotSaved, cp1252_text(m_store.puzzle_path().string()));
  return false;
}

void Game::restore_puzzle() { restore_last_puzzle(std::nullopt); }

void Game::restore_last_puzzle(std::optional<CalendarDate> day) {
  m_highlight = kHighlight;
  if (m_store.exists()) {
    const std::optional<std::string> bytes = m_store.read();
    if (bytes && is_playable(read_puzzle(*bytes))) {
      set_out_for_play(*bytes);
      if (const auto number = m_store.read_number(*bytes)) {
        set_number(*number);
      } else if (!m_builder.finishing()) {
        // A puzzle saved without its number (or numero.txt lost): its language is not known.
        set_number(PuzzleNumber::unnumbered(language_code()));
      }
      take_up_puzzle(day ? day : day_of_daily_file(*bytes));
      return;
    }
    // Kept for the player to look at; when it cannot be moved it stays, and the new
    // puzzle is played from memory rather than written over it.
    if (!m_store.keep_damaged()) m_damaged_file_stays = true;
  }
  start_puzzle();
  set_out_for_play({});
}

std::optional<NumberedPuzzle> Game::puzzle_to_share() {
  if (m_play.words().empty()) {
    say(Text::NoPuzzleYet);
    return std::nullopt;
  }
  return NumberedPuzzle{m_solution, m_play.words(), m_identity.number()};
}

void Game::set_out_for_play(std::string_view puzzle_bytes) {
  m_view.word_list.reset(m_view.copyright_colour);
  m_identity.forget_grade();
  const PuzzleFileContent content = read_puzzle(puzzle_bytes);
  if (content.has_grid()) {
    m_solution = grid_from_rows(content.rows);
    m_view.board.wipe();
    m_play.start_play(content.words, puzzle_digest(puzzle_bytes));
    if (content.words) m_identity.grade(m_solution, *content.words);
  } else {
    m_play.stop_play();
  }
  set_texts();
  show({});
}

// --- Play -------------------------------------------------------------------------------

void Game::show(const PlayNews& news) {
  const auto shown = [](std::optional<int> length) {
    return length ? std::to_string(*length) : std::string();
  };
  m_view.across_length = shown(m_play.across_run_length());
  m_view.down_length = shown(m_play.down_run_length());
  if (news.event == PlayEvent::Selected) {
    m_view.marker_left = cell_left(m_play.selected_x());
    m_view.marker_top = cell_top(m_play.selected_y());
  }
  clock_tick();
  tell_if_progress_not_kept();
  m_view.speech.follow(news, m_play, m_view.board);
  if (news.event == PlayEvent::UseDifferentCell) say(Text::UseDifferentCell);
  if (news.event == PlayEvent::DoesNotFit) say(Text::WordDoesNotFit);
  if (news.event == PlayEvent::AlreadyInPlace) say(Text::WordAlreadyInPlace);
  // After a move the progress file holds the same, durably: the day's file need not wait.
  if (news.event != PlayEvent::Nothing && news.event != PlayEvent::Selected && news.event != PlayEvent::Chosen) {
    save_daily(false);
  }
  if (news.solved && m_play.in_play() && !m_play.words().empty() &&
      record().note_solved(recorded_identity(), m_play.clock_seconds(), m_play.hints_used())) {
    m_record_store.save(record().record());
  }
  if (news.solved) {
    const std::string& language = language_code();
    const std::string level = m_identity.level_caption(language);
    say(Text::PuzzleSolved, PlayClock::format(m_play.clock_seconds()) + text(language, Text::HintsUsed) +
                                std::to_string(m_play.hints_used()) + "." +
                                (level.empty() ? std::string() : " " + level + "."));
  } else if (news.full_but_wrong) {
    say(Text::BoardFullButWrong);
  }
  update_menu();
}

void Game::press_at(int button, double x_twips, double y_twips) {
  if (button != 1) return;
  if (building()) {
    skip_build();
  } else {
    show(m_play.press_at(x_twips, y_twips));
  }
}

void Game::choose_word(int label_index) { show(m_play.choose_word(label_index)); }

void Game::place_chosen_word(int label_index) { show(m_play.place_chosen_word(label_index)); }

void Game::erase_selected_cell() { show(m_play.erase_selected_cell()); }

void Game::press_key(PlayKey key) {
  if (building()) {
    skip_build();
  } else {
    show(m_play.press_key(key));
  }
}

void Game::type_letter(char letter) {
  if (building()) {
    skip_build();
  } else {
    show(m_play.type_letter(letter));
  }
}

void Game::run_menu_command(MenuCommand command) {
  switch (command) {
    case MenuCommand::EasyLevel:
      choose_level(Difficulty::Easy);
      break;
    case MenuCommand::MediumLevel:
      choose_level(Difficulty::Medium);
      break;
    case MenuCommand::HardLevel:
      choose_level(Difficulty::Hard);
      break;
    case MenuCommand::NewPuzzle:
      start_puzzle();
      break;
    case MenuCommand::DailyPuzzle:
      open_daily_puzzle();
      break;
    case MenuCommand::CopyResult:
      if (const auto result = result_to_share()) {
        if (m_clipboard != nullptr) m_clipboard->set_text(*result);
      } else {
        say(Text::NoResultYet);
      }
      break;
    case MenuCommand::OpenNumber:
    case MenuCommand::Print:
    case MenuCommand::ExportPdf:
    case MenuCommand::ExportIpuz:
    case MenuCommand::HowToPlay:
    case MenuCommand::KeyboardShortcuts:
    case MenuCommand::About:
    case MenuCommand::Statistics:
      break;  // the window's own dialogs and windows
    case MenuCommand::Quit:
      quit();
      break;
    case MenuCommand::French:
      if (!is_french(language_code())) switch_language();
      break;
    case MenuCommand::English:
      if (is_french(language_code())) switch_language();
      break;
    case MenuCommand::CheckForUpdates:
      check_for_update();
      break;
    case MenuCommand::HomePage:
      open_home_page();
      break;
    case MenuCommand::Undo:
      show(m_play.undo());
      break;
    case MenuCommand::Redo:
      show(m_play.redo());
      break;
    case MenuCommand::Check:
      show(m_play.check_board());
      break;
    case MenuCommand::RevealWord:
      show(m_play.reveal_word());
      break;
  }
}

void Game::clock_tick() { m_view.clock = m_play.clock_text(); }

void Game::set_minimized(bool minimized) {
  m_play.set_minimized(minimized);
  clock_tick();
}

// --- The puzzle of the day and the player's record -----------------------------------------

std::filesystem::path Game::daily_path(std::string_view language_code) const {
  return m_folders.files / daily_file_name(language_code);
}

void Game::open_daily_puzzle() {
  const CalendarDate today = m_today();
  const std::string language = language_code();
  const bool same_language = m_identity.number().language_code() == language;
  if (same_language && (m_daily_day == today || m_building_daily == today)) return;
  if (const auto bytes = read_file(daily_path(language), kLargestDailyFile)) {
    const auto save = read_daily(*bytes, language);
    if (save && save->day == today && bring_back_daily(*save)) return;
  }
  start_numbered_puzzle(find_daily_puzzle(today, language, m_lists).number, today);
}

bool Game::bring_back_daily(const DailySave& save) {
  save_daily();  // a day's puzzle of the other language keeps its clock
  if (m_damaged_file_stays || !write_file_atomically(m_store.puzzle_path(), save.puzzle_bytes) ||
      !m_store.save_progress(save.progress)) {
    return false;
  }
  m_store.save_number(save.number, save.puzzle_bytes);
  m_builder.stop();
  m_building_daily.reset();
  m_view.turn_timer_running = false;
  restore_last_puzzle(save.day);
  if (m_play.restore_progress()) show({});
  return true;
}

std::optional<CalendarDate> Game::day_of_daily_file(std::string_view puzzle_bytes) const {
  const PuzzleNumber& number = m_identity.number();
  if (!number.numbered()) return std::nullopt;
  const auto bytes = read_file(daily_path(number.language_code()), kLargestDailyFile);
  if (!bytes) return std::nullopt;
  const auto save = read_daily(*bytes, number.language_code());
  if (!save || save->number != number || save->puzzle_bytes != puzzle_bytes) return std::nullopt;
  return save->day;
}

void Game::take_up_puzzle(std::optional<CalendarDate> day) {
  m_daily_day = m_play.in_play() && m_identity.number().numbered() ? day : std::nullopt;
  set_texts();
  if (m_play.in_play() && !m_play.words().empty() && record().note_started(recorded_identity())) {
    m_record_store.save(record().record());
  }
}

void Game::save_daily(bool durable) const {
  if (!m_daily_day) return;
  const auto progress = m_play.progress();
  const auto bytes = m_store.read();
  if (!progress || !bytes || puzzle_digest(*bytes) != progress->puzzle_digest) return;
  const PuzzleNumber& number = m_identity.number();
  write_file_atomically(daily_path(number.language_code()), format_daily({*m_daily_day, number, *bytes, *progress}),
                        durable);
}

RecordedIdentity Game::recorded_identity() const {
  return {record_key(m_identity.number(), m_play.digest(), m_daily_day), m_identity.graded_level(), m_daily_day};
}

RecordBook& Game::record() {
  if (!m_record) m_record.emplace(m_record_store.load());
  return *m_record;
}

RecordSummary Game::record_summary() { return record().summary(m_today()); }

std::optional<std::string> Game::result_to_share() const {
  if (!m_play.in_play() || !m_play.solved()) return std::nullopt;
  return result_text(language_code(), m_identity.number(), m_identity.graded_level(), m_play.clock_seconds(),
                     m_play.hints_used(), m_daily_day);
}

}  // namespace gridlark
