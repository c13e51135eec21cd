#include "core/game.h"

#include "core/files/file_io.h"
#include "core/files/puzzle_file.h"
#include "core/files/puzzle_number_file.h"
#include "core/play/progress_file.h"
#include "core/play/board_geometry.h"
#include "core/puzzle/level_number_search.h"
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
  m_view.erase_button.caption = text(kFrenchCode, Text::EraseButton);
  m_view.generate_button.caption = text(kFrenchCode, Text::GenerateButton);
  m_view.quit_button.caption = text(kFrenchCode, Text::QuitButton);
  m_view.language_button.caption = "Language";
  m_view.web_page_button.caption = text(kFrenchCode, Text::WebPageButton);
  m_view.update_button.caption = text(kFrenchCode, Text::UpdateButton);
}

void Game::say(Text which, std::string_view detail) {
  m_messages.show(text(language_code(), which).append(detail), "", MessageButtons::Ok);
}

// --- Start-up, language and quit ----------------------------------------------------------

void Game::set_web_services(UrlFetcher& fetcher, BrowserLauncher& launcher) {
  m_web.emplace(fetcher, launcher, m_messages);
}

void Game::load() {
  m_normal_colour = m_view.copyright_colour;
  m_view.word_list.restyle(m_normal_colour);
  m_view.close_command = false;
  m_loading = true;
  const bool accepted = m_settings.load(m_shell);
  m_loading = false;
  if (!accepted) {
    end_program();
    return;
  }
  m_level = m_settings.level();
  set_texts();
  const std::vector<std::string> own_files = {kPuzzleFileName, kUsedWordsFileName,
                                              kSettingsFileName, kPuzzleNumberFileName,
                                              kProgressFileName};
  remove_stale_temporary_files(m_folders.files, own_files);
  if (m_settings.folder() && *m_settings.folder() != m_folders.files) {
    remove_stale_temporary_files(*m_settings.folder(), own_files);
  }
  tell_if_settings_not_kept();
}

std::string Game::level_text(Difficulty level) const {
  switch (level) {
    case Difficulty::Easy:
      return text(language_code(), Text::EasyLevel);
    case Difficulty::Medium:
      return text(language_code(), Text::MediumLevel);
    case Difficulty::Hard:
      return text(language_code(), Text::HardLevel);
    case Difficulty::Any:
      break;
  }
  return {};
}

void Game::choose_level(Difficulty level) {
  m_settings.choose_level(level);
  m_level = m_settings.level();
  set_texts();
}

void Game::tell_if_settings_not_kept() {
  if (m_settings.kept() || m_told_settings_not_kept) return;
  m_told_settings_not_kept = true;
  say(Text::SettingsNotKept);
}

void Game::set_texts() {
  const std::string& language = language_code();
  m_view.caption = text(language, Text::WindowTitle) + kAppVersion;
  m_view.quit_button.caption = text(language, Text::QuitButton);
  m_view.erase_button.caption = text(language, Text::EraseButton);
  m_view.generate_button.caption = text(language, Text::GenerateButton);
  m_view.language_button.caption = text(language, Text::SwitchLanguageButton);
  m_view.web_page_button.caption = text(language, Text::WebPageButton);
  m_view.update_button.caption = text(language, Text::UpdateButton);
  m_view.board_menu = {{MenuCommand::NewPuzzle, text(language, Text::NewPuzzleCommand), "Ctrl+N"},
                       {MenuCommand::Undo, text(language, Text::UndoCommand), "Ctrl+Z"},
                       {MenuCommand::Redo, text(language, Text::RedoCommand), "Ctrl+Shift+Z; Ctrl+Y"},
                       {MenuCommand::Check, text(language, Text::CheckCommand), "Ctrl+K"},
                       {MenuCommand::RevealWord, text(language, Text::RevealWordCommand), "Ctrl+R"},
                       {MenuCommand::OpenNumber, text(language, Text::OpenNumberCommand), "Ctrl+O"},
                       {MenuCommand::Print, text(language, Text::PrintCommand), "Ctrl+P"},
                       {MenuCommand::ExportPdf, text(language, Text::ExportPdfCommand), "Ctrl+E"},
                       {MenuCommand::ExportIpuz, text(language, Text::ExportIpuzCommand), ""}};
  const std::pair<MenuCommand, Difficulty> levels[] = {{MenuCommand::EasyLevel, Difficulty::Easy},
                                                       {MenuCommand::MediumLevel, Difficulty::Medium},
                                                       {MenuCommand::HardLevel, Difficulty::Hard}};
  for (const auto& [command, level] : levels) {
    m_view.board_menu.push_back({command, level_text(level), "", true, m_level == level});
  }
  m_view.level_caption = m_puzzle_level == Difficulty::Any
                             ? std::string()
                             : text(language, Text::LevelCaption) + level_text(m_puzzle_level);
}

void Game::switch_language() {
  m_settings.switch_language();
  set_texts();
  tell_if_settings_not_kept();
}

void Game::quit() {
  m_settings.save();
  save_progress();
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
  load_progress();
}

// --- The maker's web server -------------------------------------------------------------

WebContext Game::web_context() {
  return WebContext{m_folders.files, language_code(), kAppVersion, m_highlight, m_normal_colour,
                    [this] { repaint(); }};
}

void Game::check_for_update() {
  if (m_web) m_web->check_for_update(m_view.update_button.colour, web_context());
}

void Game::open_home_page() {
  if (m_web) m_web->open_home_page(m_view.web_page_button.colour, web_context());
}

// --- Building and restoring puzzles -------------------------------------------------------

void Game::paint_blocks() {
  for (int y = 1; y <= kGridSize; ++y)
    for (int x = 1; x <= kGridSize; ++x)
      if (is_blocked(m_solution.at(x, y))) m_view.board.paint_block(x, y);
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
  start_numbered_puzzle(search_level_number(m_random, language_code(), m_lists, m_level, bounds).number);
}

void Game::open_puzzle_number(std::uint32_t number) {
  if (number < PuzzleNumber::kSmallest || number > PuzzleNumber::kLargest) return;
  start_numbered_puzzle(PuzzleNumber(number, language_code()));
}

void Game::set_number(const PuzzleNumber& number) {
  m_number = number;
  m_view.puzzle_label = number.numbered() ? number.label() : std::string();
}

void Game::start_numbered_puzzle(const PuzzleNumber& number) {
  const DrawResult draw = m_builder.start_numbered(number, m_lists);
  if (!draw.seed) {
    const bool too_large = m_word_lists.too_large(language_code(), draw.missing_length);
    say(too_large ? Text::WordListTooLarge : Text::WordListMissing,
        word_list_file_name(language_code(), draw.missing_length));
    return;
  }
  set_number(number);
  m_puzzle_level = Difficulty::Any;
  m_view.level_caption.clear();
  m_play.clear_board();
  m_play.choose_word({});
  m_in_play = false;
  m_history.clear();
  m_typed.clear();
  follow_clock();
  m_puzzle_words.clear();
  m_view.word_list.clear_captions();
  m_view.board.wipe();
  m_mirrored_words = 0;
  mirror_used_words();
  paint_blocks();
  show_marker_on_examined_cell();
}

void Game::tick() {
  const PuzzleBuilder::Tick result = m_builder.tick();
  if (result == PuzzleBuilder::Tick::Idle) {
    m_view.turn_timer_running = false;
    return;
  }
  m_play.choose_word({});
  if (result == PuzzleBuilder::Tick::Finished) finish_puzzle();
  mirror_used_words();
  paint_blocks();
  show_marker_on_examined_cell();
}

void Game::finish_puzzle() {
  paint_blocks();
  if (save_puzzle()) {
    restore_puzzle();
  } else {
    // The old file stays as it was; the new puzzle is still played from memory.
    m_highlight = kHighlight;
    set_out_for_play(format_puzzle(m_solution, m_builder.used_words()));
  }
  save_progress();
}

bool Game::save_puzzle() {
  if (!m_damaged_file_stays && m_store.save(m_solution, m_builder.used_words())) {
    save_number(m_store.read().value_or(std::string()));
    return true;
  }
  say(Text::PuzzleNotSaved, cp1252_text(m_store.puzzle_path().string()));
  return false;
}

// The number is a convenience beside the puzzle: when numero.txt cannot be written the
// puzzle is still saved, and comes back unnumbered.
void Game::save_number(std::string_view puzzle_bytes) {
  write_file_atomically(m_folders.files / kPuzzleNumberFileName,
                        format_puzzle_number_file(m_number, puzzle_bytes));
}

void Game::restore_puzzle() {
  m_highlight = kHighlight;
  if (m_store.exists()) {
    const std::optional<std::string> bytes = m_store.read();
    if (bytes && is_playable(read_puzzle(*bytes))) {
      set_out_for_play(*bytes);
      const auto number = read_puzzle_number_file(
          read_file(m_folders.files / kPuzzleNumberFileName, 4096).value_or(std::string()), *bytes);
      if (number) {
        set_number(*number);
      } else if (!m_builder.finishing()) {
        // A puzzle saved without its number (or numero.txt lost): its language is not known.
        set_number(PuzzleNumber::unnumbered(language_code()));
      }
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
  if (m_puzzle_words.empty()) {
    say(Text::NoPuzzleYet);
    return std::nullopt;
  }
  return NumberedPuzzle{m_solution, m_puzzle_words, m_number};
}

void Game::set_out_for_play(std::string_view puzzle_bytes) {
  m_view.word_list.reset(m_view.copyright_colour);
  m_puzzle_words.clear();
  m_in_play = false;
  m_solved = false;
  m_hints = 0;
  m_history.clear();
  m_typed.clear();
  m_clock.reset();
  follow_clock();
  m_puzzle_level = Difficulty::Any;
  m_view.level_caption.clear();

  const PuzzleFileContent content = read_puzzle(puzzle_bytes);
  if (!content.has_grid()) return;
  m_solution = grid_from_rows(content.rows);
  m_view.board.wipe();
  m_play.set_out();
  show_selection();
  m_puzzle_digest = puzzle_digest(puzzle_bytes);
  m_in_play = true;
  follow_clock();
  if (!content.words) return;
  m_puzzle_words = *content.words;
  m_view.word_list.fill(m_puzzle_words, m_highlight);
  m_view.word_list.show_what_is_left(m_highlight);
  grade_puzzle();
}

void Game::grade_puzzle() {
  m_puzzle_level = m_reasoner.solve(m_solution, m_puzzle_words).level();
  set_texts();
}

// --- Play -------------------------------------------------------------------------------

void Game::show_selection() {
  const auto shown = [](std::optional<int> length) {
    return length ? std::to_string(*length) : std::string();
  };
  m_view.across_length = shown(m_play.across_run_length());
  m_view.down_length = shown(m_play.down_run_length());
}

void Game::show_marker_on_selection() {
  m_view.marker_left = cell_left(m_play.selected_x());
  m_view.marker_top = cell_top(m_play.selected_y());
  show_selection();
}

void Game::press_at(int button, double x_twips, double y_twips) {
  if (button != 1) return;
  if (!m_play.select_cell_at(x_twips, y_twips)) return;
  m_typed.clear();
  show_marker_on_selection();
}

void Game::choose_word(int label_index) {
  const auto word = m_view.word_list.word_at(label_index);
  if (!word) return;
  m_view.word_list.frame(label_index);
  m_play.choose_word(*word);
}

void Game::place_chosen_word(int label_index) {
  if (!m_view.word_list.word_at(label_index)) return;
  const PlayState before = play_state();
  m_view.board.clear_marks();
  const Placement placement = m_play.place_chosen_word();
  switch (placement) {
    case Placement::Placed:
      m_view.word_list.paint(label_index, m_highlight);
      break;
    case Placement::UseDifferentCell:
      say(Text::UseDifferentCell);
      break;
    case Placement::DoesNotFit:
      say(Text::WordDoesNotFit);
      break;
    case Placement::Ignored:
      break;
  }
  if (placement == Placement::Placed) after_move(before);
}

void Game::erase_selected_cell() {
  const PlayState before = play_state();
  m_view.board.clear_marks();
  m_play.erase_selected_cell();
  after_move(before);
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
    case MenuCommand::OpenNumber:
    case MenuCommand::Print:
    case MenuCommand::ExportPdf:
    case MenuCommand::ExportIpuz:
      break;  // the window's own dialogs
    case MenuCommand::Undo:
      undo();
      break;
    case MenuCommand::Redo:
      redo();
      break;
    case MenuCommand::Check:
      check_board();
      break;
    case MenuCommand::RevealWord:
      reveal_word();
      break;
  }
}

// --- Undo, hints and keys ---------------------------------------------------------------

PlayState Game::play_state() const {
  PlayState state;
  state.player = m_play.player_grid();
  for (std::size_t i = 0; i < state.list_colours.size(); ++i)
    state.list_colours[i] = m_view.word_list.labels()[i].colour;
  return state;
}

void Game::apply_play_state(const PlayState& state) {
  m_play.restore_player_grid(state.player);
  for (std::size_t i = 0; i < state.list_colours.size(); ++i)
    m_view.word_list.paint(static_cast<int>(i), state.list_colours[i]);
}

void Game::after_move(const PlayState& before) {
  if (play_state() == before) return;
  m_history.record(before);
  settle_board();
}

void Game::settle_board() {
  m_view.word_list.show_what_is_left(m_highlight);
  const bool was_solved = m_solved;
  m_solved = m_in_play && m_play.solved();
  follow_clock();
  if (m_solved && !was_solved) {
    say(Text::PuzzleSolved, PlayClock::format(m_clock.seconds()) + text(language_code(), Text::HintsUsed) +
                                std::to_string(m_hints) + "." +
                                (m_view.level_caption.empty() ? std::string() : " " + m_view.level_caption + "."));
  } else if (!m_solved && m_play.board_full()) {
    say(Text::BoardFullButWrong);
  }
  save_progress();
}

void Game::undo() {
  if (m_in_play) return_to(m_history.undo(play_state()));
}

void Game::redo() {
  if (m_in_play) return_to(m_history.redo(play_state()));
}

void Game::return_to(const std::optional<PlayState>& state) {
  if (!state) return;
  m_view.board.clear_marks();
  apply_play_state(*state);
  settle_board();
}

void Game::check_board() {
  if (!m_in_play) return;
  m_view.board.clear_marks();
  for (const CellPosition& cell : m_play.wrong_cells()) m_view.board.mark_wrong(cell.x, cell.y);
  ++m_hints;
  save_progress();
}

void Game::reveal_word() {
  if (!m_in_play) return;
  const PlayState before = play_state();
  m_view.board.clear_marks();
  switch (m_play.reveal_word()) {
    case Reveal::Revealed: {
      ++m_hints;
      const std::string& word = m_play.revealed_word();
      for (int i = 0; i < kLabelCount; ++i)
        if (m_view.word_list.word_at(i) == word) {
          m_view.word_list.paint(i, m_highlight);
          break;
        }
      after_move(before);
      break;
    }
    case Reveal::AlreadyInPlace:
      say(Text::WordAlreadyInPlace);
      break;
    case Reveal::Ignored:
      break;
  }
}

int Game::framed_label() const {
  const auto& labels = m_view.word_list.labels();
  for (int i = 0; i < kLabelCount; ++i)
    if (labels[static_cast<std::size_t>(i)].border && m_view.word_list.word_at(i)) return i;
  return -1;
}

bool Game::choose_typed_word(const std::string& typed) {
  for (int i = 0; i < kLabelCount; ++i) {
    const auto word = m_view.word_list.word_at(i);
    if (!word) continue;
    const int length = static_cast<int>(word->size());
    if (length != m_play.across_run_length() && length != m_play.down_run_length()) continue;
    if (word->compare(0, typed.size(), typed) != 0) continue;
    choose_word(i);
    return true;
  }
  return false;
}

void Game::type_letter(char letter) {
  if (!m_in_play || !on_board(m_play.selected_x(), m_play.selected_y())) return;
  const std::string typed = m_typed + letter;
  if (choose_typed_word(typed)) m_typed = typed;
}

void Game::press_key(PlayKey key) {
  const auto move = [&](int dx, int dy) {
    if (!m_play.move_selection(dx, dy)) return;
    m_typed.clear();
    show_marker_on_selection();
  };
  switch (key) {
    case PlayKey::Left:
      move(-1, 0);
      break;
    case PlayKey::Right:
      move(1, 0);
      break;
    case PlayKey::Up:
      move(0, -1);
      break;
    case PlayKey::Down:
      move(0, 1);
      break;
    case PlayKey::Enter:
      if (framed_label() >= 0 && !m_play.chosen_word().empty()) place_chosen_word(framed_label());
      break;
    case PlayKey::Backspace:
      if (m_typed.empty()) break;
      m_typed.pop_back();
      if (!m_typed.empty()) choose_typed_word(m_typed);
      break;
    case PlayKey::Delete:
      erase_selected_cell();
      break;
    case PlayKey::Escape:
      m_typed.clear();
      break;
    case PlayKey::Tab: {
      m_typed.clear();
      const int from = framed_label();
      for (int step = 1; step <= kLabelCount; ++step) {
        const int i = (from + step + kLabelCount) % kLabelCount;
        if (m_view.word_list.word_at(i)) {
          choose_word(i);
          break;
        }
      }
      break;
    }
  }
}

// --- Clock and progress -----------------------------------------------------------------

void Game::follow_clock() {
  if (m_in_play && !m_solved && !m_minimized) {
    m_clock.start();
  } else {
    m_clock.stop();
  }
  clock_tick();
}

void Game::clock_tick() { m_view.clock = m_in_play ? PlayClock::format(m_clock.seconds()) : std::string(); }

void Game::set_minimized(bool minimized) {
  m_minimized = minimized;
  follow_clock();
}

void Game::save_progress(bool durable) const {
  if (!m_in_play) return;
  Progress progress{m_puzzle_digest, m_play.player_grid(), m_clock.seconds(), m_hints, {}};
  const auto& labels = m_view.word_list.labels();
  for (int i = 0; i < kLabelCount; ++i)
    if (m_view.word_list.word_at(i) && labels[static_cast<std::size_t>(i)].colour == m_highlight)
      progress.placed_labels.push_back(i);
  write_file_atomically(m_folders.files / kProgressFileName, format_progress(progress), durable);
}

void Game::load_progress() {
  if (!m_in_play) return;
  const auto bytes = read_file(m_folders.files / kProgressFileName, 64 * 1024);
  if (!bytes) return;
  const auto progress = read_progress(*bytes, m_puzzle_digest, m_solution);
  if (!progress) return;
  m_play.restore_player_grid(progress->player);
  for (const int label : progress->placed_labels)
    if (m_view.word_list.word_at(label)) m_view.word_list.paint(label, m_highlight);
  m_clock.reset(progress->seconds);
  m_hints = progress->hints;
  m_solved = m_play.solved();
  m_view.word_list.show_what_is_left(m_highlight);
  follow_clock();
}

}  // namespace gridlark
