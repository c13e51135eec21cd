/*
 * Runs the game's window: the settings and Langue, the web buttons, the turn-by-turn generation of
 * a puzzle, and play on the finished board. generate_Click draws a seed with search_draw, places
 * its word and calls nivdeux. Each Timer1 tick then runs another turn until no crossing is found
 * or kTurnLimit turns have run; at that point PourTour blocks the free cells, saves the puzzle and
 * sets it out for play. m_grille holds the solution and m_joueur the player's letters, while the
 * Label1 captions show the word list with a heading before each length.
 */
#include "core/shell/crossword.h"

#include <charconv>

#include "core/files/field_reader.h"
#include "core/files/file_io.h"
#include "core/files/puzzle_file.h"
#include "core/play/board_geometry.h"
#include "core/shell/ini_access.h"
#include "core/shell/texts.h"

namespace gridlark {
namespace {

// Both files lie in the files folder: the first holds the saved puzzle that loadfile reads back,
// and the second only mirrors the generator's used words.
constexpr const char* kPuzzleFile = "entre.txt";
constexpr const char* kUsedWordsFile = "croise.txt";

// Headings begin with a space (see heading), so a caption that is empty or starts with one is
// never a word to select.
bool is_heading_or_empty(const std::string& caption) {
  return caption.empty() || caption.front() == ' ';
}

// Three spaces and then the length, for example "   7" above the seven-letter words.
std::string heading(std::size_t length) { return "   " + std::to_string(length); }

// Reads a leading integer. A caption with no leading digits, such as the empty one left by
// clear_selection, leaves value at 0, and no word has length 0.
int caption_number(const std::string& caption) {
  int value = 0;
  std::from_chars(caption.data(), caption.data() + caption.size(), value);
  return value;
}

}  // namespace

Crossword::Crossword(ProgramFolders folders, MessageBoxService& messages, std::uint32_t seed)
    : m_messages(messages),
      m_folders(std::move(folders)),
      m_word_lists(m_folders.program),
      m_hasard(seed),
      m_generator(m_grille, *this) {}

// --- Start-up, language and quit ----------------------------------------------------------

void Crossword::set_web_services(UrlFetcher& fetcher, BrowserLauncher& launcher) {
  // Until this is called, m_web stays empty and the Update and Web Page buttons do nothing.
  m_web.emplace(fetcher, launcher, m_messages);
}

void Crossword::Form_Load() {
  for (auto& label : m_view.Label1) {
    label.border = false;
    label.colour = m_view.copyright_colour;
  }
  CouleurTexte = m_view.copyright_colour;
  m_view.close_command = false;
  AppVersion = kAppVersion;
  LoadSettings();
  // LoadSettings ends the program when the licence is refused; the captions are then never set.
  if (m_ended) return;
  SetWordText();
}

void Crossword::LoadSettings() {
  Langue = IniAccess(m_folders.files, kIniName, "get", "Settings", "Text language");
  // When the ini file is missing, MakeIniFile shows the licence (whose callback may set Langue)
  // before the settings are first written.
  if (!file_exists(m_folders.files / kIniName)) MakeIniFile();
}

void Crossword::MakeIniFile() {
  // Without a shell no agreement is shown, and the settings are written at once.
  if (m_shell != nullptr &&
      !m_shell->show_licence_agreement([this](const std::string& langue) { Langue = langue; })) {
    end_program();
    return;
  }
  SaveSettings();
}

void Crossword::SaveSettings() {
  IniAccess(m_folders.files, kIniName, "write", "Settings", "Version", AppVersion);
  IniAccess(m_folders.files, kIniName, "write", "Settings", "Text language", Langue);
}

void Crossword::SetWordText() {
  const bool fr = is_french(Langue);
  m_view.caption = (fr ? "Grillemots " : "Gridlark ") + AppVersion;
  m_view.Quit_Button.caption = say(Langue, "Quit", "Quitter");
  m_view.Effacer.caption = say(Langue, "Erase", "Effacer");
  m_view.generate.caption = say(Langue, "Generate", "Générer");
  m_view.switchlangue.caption = say(Langue, "Français", "English");
  m_view.Homepage.caption = say(Langue, "Web Page", "Page Web");
  m_view.webupdate.caption = say(Langue, "Update", "Mise à jour");
}

void Crossword::switchlangue_Click() {
  // French becomes "En" and any other value becomes "Fr"; the value is saved before the captions
  // are redrawn in it.
  Langue = is_french(Langue) ? "En" : "Fr";
  SaveSettings();
  SetWordText();
}

void Crossword::Quit_Button_Click() {
  // The settings are saved before the shell is told to end, so a quit keeps the current Langue.
  SaveSettings();
  m_can_close = true;
  if (m_shell != nullptr) m_shell->fade_out();
  end_program();
}

void Crossword::end_program() {
  m_ended = true;
  if (m_shell != nullptr) m_shell->end_program();
}

// --- The maker's web server -------------------------------------------------------------

WebContext Crossword::web_context() {
  return WebContext{m_folders.files, Langue, AppVersion, m_couleur_marque, CouleurTexte,
                    [this] { repaint(); }};
}

void Crossword::webupdate_Click() {
  if (m_web) m_web->webupdate(m_view.webupdate.colour, web_context());
}

void Crossword::Homepage_Click() {
  if (m_web) m_web->Homepage(m_view.Homepage.colour, web_context());
}

// --- Generation -------------------------------------------------------------------------

const WordList* Crossword::MakeMotList(int length) { return m_word_lists.load(Langue, length); }

// Paints only the blocked cells, so during generation the board shows the growing pattern of
// blocks and none of the solution's letters.
void Crossword::FillGrill() {
  for (int y = 1; y <= kGridSize; ++y)
    for (int x = 1; x <= kGridSize; ++x)
      if (is_blocked(m_grille.at(x, y))) m_view.board.paint_block(x, y);
}

// Both notifications rewrite the whole mirror file from the generator's current list, so it always
// matches memory after each added word.
void Crossword::used_words_started(const std::string& /*seed*/) { write_used_words_file(); }

void Crossword::used_word_added(const std::string& /*word*/) { write_used_words_file(); }

void Crossword::write_used_words_file() {
  std::string lines;
  for (const auto& word : m_generator.used_words()) print_line(lines, word);
  // The words are kept in memory; the file only mirrors them, so a folder that cannot be
  // written costs nothing but the mirror.
  write_file_atomically(m_folders.files / kUsedWordsFile, lines, false);
}

void Crossword::generate_Click() {
  // The seed is drawn as the game always has (length, word, column, row), but a draw is
  // kept only when the puzzle it grows into is consistent with exactly one solution; the
  // generation being deterministic from its seed, the turns below rebuild that puzzle.
  DrawBounds bounds;
  bounds.filter = m_draw_filter;
  bounds.turn_limit = kTurnLimit;
  bounds.max_time = m_draw_time_limit;
  const DrawResult draw = search_draw(m_hasard, *this, bounds);
  m_draw_stats = draw.stats;
  // With no seed, a word list was missing or empty; the message names its file, and the board,
  // labels and word list are left as they were.
  if (!draw.seed) {
    m_messages.show(say(Langue, "Word list missing or empty: ", "Liste de mots absente ou vide : ") +
                        word_list_file_name(Langue, draw.missing_length),
                    "", MessageButtons::Ok);
    return;
  }

  m_joueur.clear_board();
  m_liste_mots.clear();
  for (auto& label : m_view.Label1) label.caption.clear();
  m_view.board.wipe();

  // m_entremot holds the seed word only until the next Timer1 tick clears it.
  m_entremot = draw.seed->word;
  // m_gen_fini at 0 lets each tick run another turn.
  m_gen_fini = 0;
  m_turns = 0;
  m_generator.Placermot(*draw.seed);
  FillGrill();
  nivdeux();
}

void Crossword::nivdeux() {
  m_generator.nivdeux();
  ++m_turns;
  // Converts the marker's cell to window units: (column - 1) * kCellPitch + kBoardTop, so column 1
  // sits at kBoardTop and column 3 two pitches further. The row uses the same formula.
  m_view.Shape1_left = (m_generator.marker_x() - 1) * kCellPitch + kBoardTop;
  m_view.Shape1_top = (m_generator.marker_y() - 1) * kCellPitch + kBoardTop;
  // Enabling Timer1 schedules the next turn, so generation advances one turn per tick instead of
  // all at once.
  m_view.Timer1_enabled = true;
}

void Crossword::Timer1_Timer() {
  m_view.Timer1_enabled = false;
  // PourTour sets m_gen_fini to 1. The tick after it resets the flag and returns without enabling
  // the timer, so generation stops there.
  if (m_gen_fini == 1) {
    m_gen_fini = 0;
    return;
  }
  m_entremot.clear();
  // A turn that found no crossing, or the kTurnLimit-th turn, finishes the puzzle. FillGrill and
  // nivdeux still run once more after it, and the following tick then stops.
  if (!m_generator.crossing_found() || m_turns >= kTurnLimit) PourTour();
  FillGrill();
  nivdeux();
}

void Crossword::PourTour() {
  m_generator.block_free_cells();
  FillGrill();
  // On success the puzzle is set out by reading the file just written back, so play starts from
  // exactly what was saved.
  const bool saved = savefile();
  m_gen_fini = 1;
  if (saved) {
    loadfile();
  } else {
    // The old file stays as it was; the new puzzle is still played from memory.
    m_couleur_marque = kHighlight;
    set_out_for_play(format_puzzle(m_grille, m_generator.used_words()));
  }
}

bool Crossword::savefile() {
  const auto path = m_folders.files / kPuzzleFile;
  // Returns true once the file is written; otherwise the message names the path and the caller
  // plays from memory.
  if (write_file_atomically(path, format_puzzle(m_grille, m_generator.used_words()))) return true;
  m_messages.show(say(Langue, "The puzzle could not be saved to ",
                      "La grille n'a pas pu être enregistrée dans ") +
                      cp1252_text(path.string()),
                  "", MessageButtons::Ok);
  return false;
}

void Crossword::starter_Timer() {
  m_view.starter_enabled = false;
  loadfile();
}

void Crossword::loadfile() {
  m_couleur_marque = kHighlight;
  const auto path = m_folders.files / kPuzzleFile;
  // generate_Click only starts the turn-by-turn generation (or returns on a missing list), so the
  // file can still be absent here; read_file then has no value and empty bytes are passed on.
  if (!file_exists(path)) generate_Click();
  const auto bytes = read_file(path);
  set_out_for_play(bytes.value_or(std::string()));
}

void Crossword::set_out_for_play(std::string_view puzzle_bytes) {
  for (auto& label : m_view.Label1) {
    label.border = false;
    label.colour = m_view.copyright_colour;
    label.caption.clear();
  }
  m_liste_mots.clear();

  const PuzzleFileContent content = read_puzzle(puzzle_bytes);
  // Text without a grid leaves the labels and m_liste_mots cleared, while m_grille and the board
  // keep the previous puzzle.
  if (!content.has_grid()) return;
  m_grille = grid_from_rows(content.rows);
  m_joueur.clear_board();  // already empty on every path but a direct restore mid-play
  m_view.board.wipe();
  Fillplay();
  clear_selection();
  // A grid without a word list is played with empty labels.
  if (!content.words) return;
  m_liste_mots = *content.words;
  fill_word_list();
}

void Crossword::fill_word_list() {
  auto& labels = m_view.Label1;
  std::size_t k = 0;
  // put ignores captions past the last label, so a list longer than the labels is cut off while k
  // keeps counting.
  const auto put = [&](std::string caption, bool is_heading) {
    if (k >= labels.size()) return;
    labels[k].caption = std::move(caption);
    if (is_heading) labels[k].colour = m_couleur_marque;
  };
  // The first heading takes the first word's length, so the list is read as ordered by length; an
  // empty list shows the heading "   0".
  put(heading(m_liste_mots.empty() ? 0 : m_liste_mots.front().size()), true);
  for (std::size_t j = 0; j < m_liste_mots.size(); ++j) {
    ++k;
    put(m_liste_mots[j], false);
    // A heading is added only where the length grows: lengths 3, 3, 5 give heading 3, two words,
    // heading 5, one word.
    if (j + 1 < m_liste_mots.size() && m_liste_mots[j + 1].size() > m_liste_mots[j].size()) {
      ++k;
      put(heading(m_liste_mots[j + 1].size()), true);
    }
  }
}

void Crossword::Fillplay() {
  for (int y = 1; y <= kGridSize; ++y)
    for (int x = 1; x <= kGridSize; ++x)
      if (is_blocked(m_grille.at(x, y))) {
        // Blocks are copied into m_joueur so that play sees the same pattern; other cells keep
        // what clear_board left in them.
        m_view.board.paint_block(x, y);
        m_joueur.at(x, y) = kBlockCell;
      }
}

// Repaints blocks and placed letters only; free cells are never painted here, which is why
// Effacer_Click paints the cell it erases itself.
void Crossword::FillWords() {
  for (int y = 1; y <= kGridSize; ++y)
    for (int x = 1; x <= kGridSize; ++x) {
      const char cell = m_joueur.at(x, y);
      if (is_blocked(cell)) {
        m_view.board.paint_block(x, y);
      } else if (!is_free(cell)) {
        m_view.board.paint_letter(x, y, cell);
      }
    }
}

// --- Play -------------------------------------------------------------------------------

void Crossword::clear_selection() {
  m_case_x = 0;
  m_case_y = 0;
  m_view.Horlenth.clear();
  m_view.Verlenth.clear();
}

// Counts the unblocked run through (x, y) in the solution grid, first backward from the cell and
// then forward from the next one. For example, with blocks at columns 1 and 7, a click at column 4
// counts columns 4, 3 and 2 and then 5 and 6, giving 5.
int Crossword::run_length(int x, int y, bool across) const {
  const auto cell = [&](int p) { return across ? m_grille.at(p, y) : m_grille.at(x, p); };
  const int d = across ? x : y;
  int count = 0;
  for (int p = d; p >= 1 && !is_blocked(cell(p)); --p) ++count;
  for (int p = d + 1; p <= kGridSize && !is_blocked(cell(p)); ++p) ++count;
  return count;
}

void Crossword::Form_MouseDown(int button, double x_twips, double y_twips) {
  // Only button 1 selects a cell; blocked cells and clicks outside the board keep the current
  // selection.
  if (button != 1) return;
  const auto hit = cell_at(x_twips, y_twips);
  if (!hit || is_blocked(m_joueur.at(hit->x, hit->y))) return;
  m_case_x = hit->x;
  m_case_y = hit->y;
  m_view.Shape1_left = cell_left(hit->x);
  m_view.Shape1_top = cell_top(hit->y);
  // Both lengths are stored as text, and Label1_DblClick parses them back to pick a direction.
  m_view.Horlenth = std::to_string(run_length(hit->x, hit->y, true));
  m_view.Verlenth = std::to_string(run_length(hit->x, hit->y, false));
}

void Crossword::Label1_Click(int index) {
  if (index < 0 || index >= kLabelCount) return;
  auto& labels = m_view.Label1;
  const auto i = static_cast<std::size_t>(index);
  // Headings and empty labels cannot be selected, so m_entremot only ever takes a word caption
  // here.
  if (is_heading_or_empty(labels[i].caption)) return;
  for (auto& label : labels) label.border = false;
  labels[i].border = true;
  m_entremot = labels[i].caption;
}

void Crossword::Label1_DblClick(int index) {
  if (index < 0 || index >= kLabelCount) return;
  const auto i = static_cast<std::size_t>(index);
  if (is_heading_or_empty(m_view.Label1[i].caption)) return;
  // Equal lengths across and down leave no direction to choose. This includes both being empty
  // before any cell is picked, so the player is asked to choose another cell.
  if (m_view.Horlenth == m_view.Verlenth) {
    m_messages.show(say(Langue, "Use a different cell", "changez de cellule"), "", MessageButtons::Ok);
    return;
  }
  if (!on_board(m_case_x, m_case_y)) return;
  // The word placed is m_entremot, set by Label1_Click, not the caption of the label at index.
  const std::string word = m_entremot;
  const int length = static_cast<int>(word.size());
  bool across = false;
  // Across is tried first; equal lengths were refused above, so at most one direction can match.
  if (caption_number(m_view.Horlenth) == length) {
    across = true;
  } else if (caption_number(m_view.Verlenth) != length) {
    return;
  }

  const auto cell = [&](int k) -> char& {
    return across ? m_joueur.at(k, m_case_y) : m_joueur.at(m_case_x, k);
  };
  const int d = across ? m_case_x : m_case_y;
  int behind = 0;
  // Walks back through m_joueur, whose blocks match m_grille after Fillplay, to find where the run
  // starts: clicking column 6 of a run that begins at column 3 gives behind = 4 and start = 3.
  for (int p = d; p >= 1 && !is_blocked(cell(p)); --p) ++behind;
  const int start = d - behind + 1;
  if (start + length - 1 > kGridSize) return;

  for (int k = 0; k < length; ++k) {
    const char placed = cell(start + k);
    // Letters already placed must equal the word's letters, and free cells take any letter.
    // Nothing is written until every cell agrees, so a mismatch leaves the board unchanged.
    if (!is_free(placed) && placed != word[static_cast<std::size_t>(k)]) {
      m_messages.show(say(Langue, "The word does not fit", "Le mot n'est pas correct"), "",
                      MessageButtons::Ok);
      return;
    }
  }
  for (int k = 0; k < length; ++k) cell(start + k) = word[static_cast<std::size_t>(k)];
  FillWords();
  // The label is recoloured to mark its word as placed; erasing cells later does not reset this
  // colour.
  m_view.Label1[i].colour = m_couleur_marque;
}

void Crossword::Effacer_Click() {
  // Only the selected cell is erased, even when it also holds a letter of a crossing word.
  if (!on_board(m_case_x, m_case_y) || is_blocked(m_joueur.at(m_case_x, m_case_y))) return;
  m_joueur.at(m_case_x, m_case_y) = kFreeCell;
  m_view.board.paint_white_block(m_case_x, m_case_y);
}

}  // namespace gridlark
