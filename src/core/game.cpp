#include "core/game.h"

#include "core/files/file_io.h"
#include "core/files/puzzle_file.h"
#include "core/files/puzzle_number_file.h"
#include "core/play/board_geometry.h"
#include "core/version.h"

namespace gridlark {

Game::Game(ProgramFolders folders, MessageBoxService& messages, std::uint32_t seed)
    : m_folders(std::move(folders)),
      m_messages(messages),
      m_settings(m_folders.files),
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
  if (!m_settings.load(m_shell)) {
    end_program();
    return;
  }
  set_texts();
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
                       {MenuCommand::OpenNumber, text(language, Text::OpenNumberCommand), "Ctrl+O"},
                       {MenuCommand::Print, text(language, Text::PrintCommand), "Ctrl+P"},
                       {MenuCommand::ExportPdf, text(language, Text::ExportPdfCommand), "Ctrl+E"},
                       {MenuCommand::ExportIpuz, text(language, Text::ExportIpuzCommand), ""}};
}

void Game::switch_language() {
  m_settings.switch_language();
  set_texts();
}

void Game::quit() {
  m_settings.save();
  m_can_close = true;
  if (m_shell != nullptr) m_shell->fade_out();
  end_program();
}

void Game::end_program() {
  m_ended = true;
  if (m_shell != nullptr) m_shell->end_program();
}

void Game::startup_tick() {
  m_view.startup_timer_running = false;
  restore_puzzle();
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
  const auto drawn = m_random.uniform(static_cast<int>(PuzzleNumber::kSmallest),
                                      static_cast<int>(PuzzleNumber::kLargestDrawn));
  start_numbered_puzzle(PuzzleNumber(static_cast<std::uint32_t>(drawn), language_code()));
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
    say(Text::WordListMissing, word_list_file_name(language_code(), draw.missing_length));
    return;
  }
  set_number(number);
  m_play.clear_board();
  m_play.choose_word({});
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
}

bool Game::save_puzzle() {
  if (m_store.save(m_solution, m_builder.used_words())) {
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
  if (!m_store.exists()) start_puzzle();
  const std::string bytes = m_store.read().value_or(std::string());
  set_out_for_play(bytes);
  const auto number = read_puzzle_number_file(
      read_file(m_folders.files / kPuzzleNumberFileName, 4096).value_or(std::string()), bytes);
  if (number) {
    set_number(*number);
  } else if (m_store.exists() && !m_builder.finishing()) {
    // A puzzle saved without its number (or numero.txt lost): its language is not known.
    set_number(PuzzleNumber::unnumbered(language_code()));
  }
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

  const PuzzleFileContent content = read_puzzle(puzzle_bytes);
  if (!content.has_grid()) return;
  m_solution = grid_from_rows(content.rows);
  m_view.board.wipe();
  m_play.set_out();
  show_selection();
  if (!content.words) return;
  m_puzzle_words = *content.words;
  m_view.word_list.fill(m_puzzle_words, m_highlight);
}

// --- Play -------------------------------------------------------------------------------

void Game::show_selection() {
  const auto shown = [](std::optional<int> length) {
    return length ? std::to_string(*length) : std::string();
  };
  m_view.across_length = shown(m_play.across_run_length());
  m_view.down_length = shown(m_play.down_run_length());
}

void Game::press_at(int button, double x_twips, double y_twips) {
  if (button != 1) return;
  if (!m_play.select_cell_at(x_twips, y_twips)) return;
  m_view.marker_left = cell_left(m_play.selected_x());
  m_view.marker_top = cell_top(m_play.selected_y());
  show_selection();
}

void Game::choose_word(int label_index) {
  const auto word = m_view.word_list.word_at(label_index);
  if (!word) return;
  m_view.word_list.frame(label_index);
  m_play.choose_word(*word);
}

void Game::place_chosen_word(int label_index) {
  if (!m_view.word_list.word_at(label_index)) return;
  switch (m_play.place_chosen_word()) {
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
}

void Game::erase_selected_cell() { m_play.erase_selected_cell(); }

void Game::run_menu_command(MenuCommand command) {
  switch (command) {
    case MenuCommand::NewPuzzle:
      start_puzzle();
      break;
    case MenuCommand::OpenNumber:
    case MenuCommand::Print:
    case MenuCommand::ExportPdf:
    case MenuCommand::ExportIpuz:
      break;  // the window's own dialogs
  }
}

}  // namespace gridlark
