#include "core/puzzle/generator.h"

#include <algorithm>

#include "core/puzzle/word_index.h"

namespace gridlark {

void Generator::place_seed(const SeedPlacement& seed, Random* choices) {
  m_grid.clear_board();
  m_used.clear();
  m_turn = Turn{};
  m_examined_x = m_examined_y = 0;
  m_longest = static_cast<int>(seed.word.size());
  m_lettered_since_close = Box{};
  m_scan_from = 0;
  start_choosing(seed.choice, choices, m_longest);
  m_turn.word = seed.word;
  m_turn.start_x = seed.x;
  m_turn.start_y = seed.y;
  write_word(Direction::Across);
  record(seed.word);
}

void Generator::resume(int seed_length, WordChoice choice, Random* choices) {
  m_used.clear();
  m_turn = Turn{};
  m_examined_x = m_examined_y = 0;
  m_longest = seed_length;
  m_lettered_since_close = Box::whole_board();
  m_scan_from = 0;
  start_choosing(choice, choices, 0);
}

void Generator::start_choosing(WordChoice choice, Random* choices, int seed_length) {
  m_choice = choice;
  m_choices = choices;
  if (choice == WordChoice::Varied && choices == nullptr) {
    m_own_choices = Random(0);
    m_choices = &m_own_choices;
  }
  // No word is in use but the seed: the sets of the other lengths are empty and still
  // belong to their indexes.
  for (WordIndex::EntrySet& entries : m_used_entries) std::fill(entries.begin(), entries.end(), 0);
  if (seed_length > 0 && seed_length <= kGridSize) m_used_entries_serial[static_cast<std::size_t>(seed_length)] = 0;
}

bool Generator::run_turn() {
  m_turn.crossing_x = 0;
  m_turn.crossing_y = 0;
  find_crossing_cell();
  m_turn.letter_position = 0;
  m_turn.gap_ahead = 0;
  m_turn.start_x = m_turn.crossing_x;
  m_turn.start_y = m_turn.crossing_y;
  const bool found = crossing_found();
  if (found) fit_word(m_turn.direction);
  close_two_by_two_squares();
  return found;
}

void Generator::find_crossing_cell() {
  // Cells only ever lose free neighbours, so a cell that was no crossing cell at the last
  // search becomes one only by being lettered since: the search starts at the earlier of
  // the last crossing cell and the first cell lettered since, and finds the same cell as a
  // search from the top would.
  const int from = m_scan_from;
  m_scan_from = kScanCells;
  for (int y = 2 + from / kScanWidth; y <= kGridSize - 1; ++y) {
    for (int x = y == 2 + from / kScanWidth ? 2 + from % kScanWidth : 2; x <= kGridSize - 1; ++x) {
      m_examined_x = x;
      m_examined_y = y;
      const char cell = m_grid.at(x, y);
      if (!is_lettered(cell)) continue;
      const auto take = [&](Direction dir) {
        m_turn.crossing_x = x;
        m_turn.crossing_y = y;
        m_turn.direction = dir;
        m_turn.crossing_letter = cell;
      };
      if (is_free(m_grid.at(x, y - 1)) || is_free(m_grid.at(x, y + 1))) take(Direction::Down);
      if (is_free(m_grid.at(x - 1, y)) || is_free(m_grid.at(x + 1, y))) take(Direction::Across);
      if (m_turn.crossing_x != 0) {
        m_scan_from = scan_index(x, y);
        return;
      }
    }
  }
}

void Generator::close_two_by_two_squares() {
  // Blocking never makes or unmakes a letter, so the squares can be closed in any order,
  // and a square whose three letters all stood at the last close was closed then: only the
  // squares touching a cell lettered since need looking at.
  const Box& box = m_lettered_since_close;
  const int x_end = std::min(box.x1, kGridSize - 1);
  const int y_end = std::min(box.y1, kGridSize - 1);
  const auto letter = [this](int x, int y) { return is_lettered(m_grid.at(x, y)); };
  const auto block_if_free = [this](int x, int y) {
    if (is_free(m_grid.at(x, y))) m_grid.at(x, y) = kBlockCell;
  };
  for (int y = std::max(box.y0 - 1, 1); y <= y_end; ++y) {
    for (int x = std::max(box.x0 - 1, 1); x <= x_end; ++x) {
      const bool top_left = letter(x, y);
      const bool top_right = letter(x + 1, y);
      const bool bottom_left = letter(x, y + 1);
      const bool bottom_right = letter(x + 1, y + 1);
      if (top_left + top_right + bottom_left + bottom_right != 3) continue;
      if (!top_right) block_if_free(x + 1, y);
      if (!bottom_left) block_if_free(x, y + 1);
      if (!bottom_right) block_if_free(x + 1, y + 1);
      if (!top_left) block_if_free(x, y);
    }
  }
  m_lettered_since_close = Box{};
}

void Generator::block_free_cells() {
  for (int x = 1; x <= kGridSize; ++x)
    for (int y = 1; y <= kGridSize; ++y)
      if (is_free(m_grid.at(x, y))) m_grid.at(x, y) = kBlockCell;
}

int Generator::run_to_end(int turn_limit) {
  int turns = 0;
  while (turns < turn_limit) {
    ++turns;
    if (!run_turn()) break;
  }
  block_free_cells();
  return turns;
}

int Generator::measure_span(Direction dir) {
  const int cap = m_longest - 1;
  const int d = crossing_position(dir);
  int count = 0;
  for (int p = d; p >= 1; --p) {
    if (is_blocked(line(dir, p))) break;
    if (count < cap) ++count;
  }
  m_turn.letter_position = count;
  for (int p = d + 1; p <= kGridSize; ++p) {
    const char cell = line(dir, p);
    if (is_blocked(cell)) break;
    if (is_lettered(cell)) {
      if (m_turn.gap_ahead != 0) {
        --count;
        break;
      }
      m_turn.gap_ahead = p - d;
    }
    if (count < cap) ++count;
  }
  return count;
}

void Generator::fit_word(Direction dir) {
  const int d = crossing_position(dir);
  m_turn.length = measure_span(dir);
  m_turn.letter_ahead = m_turn.gap_ahead == 0 ? m_turn.crossing_letter : line(dir, d + m_turn.gap_ahead);
  for (;;) {
    const WordList* list = m_words.word_list(m_turn.length);
    if (m_turn.letter_position > m_turn.length) m_turn.letter_position = m_turn.length;
    m_turn.start_x = dir == Direction::Across ? m_turn.crossing_x - m_turn.letter_position + 1 : m_turn.crossing_x;
    m_turn.start_y = dir == Direction::Across ? m_turn.crossing_y : m_turn.crossing_y - m_turn.letter_position + 1;
    const WordIndex* index = m_words.word_index(m_turn.length);
    m_turn.word = m_choice == WordChoice::Varied ? drawn_fitting_word(dir, list, index)
                                                 : first_fitting_word(list, index);
    if (!m_turn.word.empty() || m_turn.gap_ahead > 0 || m_turn.length <= 2) break;
    --m_turn.length;
  }
  if (m_turn.word.empty()) {
    block_when_nothing_fits(dir);
    return;
  }
  write_word(dir);
  record(m_turn.word);
}

void Generator::block_when_nothing_fits(Direction dir) {
  const int d = crossing_position(dir);
  if (m_turn.gap_ahead > 0) {
    // Cut the line before the letter ahead, or just past it; never over a letter and never
    // off the board.
    for (const int p : {d + m_turn.gap_ahead - 1, d + m_turn.gap_ahead + 1}) {
      if (p > d && p <= kGridSize && is_free(line(dir, p))) {
        line(dir, p) = kBlockCell;
        return;
      }
    }
  }
  // The free neighbour that made this a crossing cell: behind first, else ahead.
  for (const int p : {d - 1, d + 1}) {
    if (p >= 1 && p <= kGridSize && is_free(line(dir, p))) {
      line(dir, p) = kBlockCell;
      return;
    }
  }
}

std::string Generator::first_fitting_word(const WordList* list, const WordIndex* index) {
  if (list == nullptr) return {};
  const Turn& t = m_turn;
  const auto length = static_cast<std::size_t>(t.length);
  const auto at = [](const std::string& word, int position) {
    return word[static_cast<std::size_t>(position - 1)];
  };
  const int start = t.direction == Direction::Across ? t.start_x : t.start_y;
  if (index != nullptr && index->built_from(*list) && index->length() == t.length) {
    // The same word as the pass below: the index yields the words holding the crossing
    // letter (and the letter ahead) in list order, and the rest is checked as there; the
    // words in use are known by their entries.
    int second_position = 0;
    if (t.gap_ahead > 0 && t.letter_position + t.gap_ahead <= t.length + 1) {
      if (t.letter_position + t.gap_ahead == t.length + 1) return {};
      second_position = t.letter_position + t.gap_ahead;
    }
    WordIndex::EntrySet& used = used_entries(*index);
    const int found = index->first_word(
        t.letter_position, t.crossing_letter, second_position, t.letter_ahead, [&](int entry) {
          const auto e = static_cast<std::size_t>(entry);
          return (e / 64 >= used.size() || ((used[e / 64] >> (e % 64)) & 1U) == 0) &&
                 fits_in_line(t.direction, (*list)[e], start);
        });
    if (found < 0) return {};
    const std::string& word = (*list)[static_cast<std::size_t>(found)];
    index->add_entry_and_twins(found, word, used);
    return word;
  }
  // Without an index the words in use are known by their spelling only.
  m_used_entries_serial[length] = 0;
  for (const std::string& word : *list) {
    if (word.size() != length || is_used(word)) continue;
    if (at(word, t.letter_position) != t.crossing_letter) continue;
    // A letter ahead that lies right after the word's end refuses every word; one lying
    // further ahead is out of the word's reach and is not compared.
    if (t.gap_ahead > 0 && t.letter_position + t.gap_ahead <= t.length + 1) {
      if (t.letter_position + t.gap_ahead == t.length + 1 ||
          at(word, t.letter_position + t.gap_ahead) != t.letter_ahead) {
        continue;
      }
    }
    if (!fits_in_line(t.direction, word, start)) continue;
    return word;
  }
  return {};
}

std::string Generator::drawn_fitting_word(Direction dir, const WordList* list, const WordIndex* index) {
  if (list == nullptr) return {};
  const Turn& t = m_turn;
  const int start = dir == Direction::Across ? t.start_x : t.start_y;
  if (index != nullptr && index->built_from(*list) && index->length() == t.length) {
    // The words that fit are those holding every letter already in their cells, when the
    // cells are on the board, none is blocked and no letter stands right before or after
    // them: the same words the pass below keeps, as an intersection of the index's sets.
    if (start < 1 || start + t.length - 1 > kGridSize) return {};
    if (start > 1 && is_lettered(line(dir, start - 1))) return {};
    if (start + t.length <= kGridSize && is_lettered(line(dir, start + t.length))) return {};
    std::array<WordIndex::LetterAt, WordIndex::kMostLetters> letters{};
    std::size_t count = 0;
    for (int k = 0; k < t.length; ++k) {
      const char cell = line(dir, start + k);
      if (is_blocked(cell)) return {};
      if (is_lettered(cell)) letters[count++] = {k + 1, cell};
    }
    WordIndex::EntrySet& used = used_entries(*index);
    const int fitting = index->find_words(std::span(letters.data(), count), used, m_fitting);
    if (fitting == 0) return {};
    const int entry = WordIndex::nth_entry(m_fitting, m_choices->uniform(0, fitting - 1));
    const std::string& word = (*list)[static_cast<std::size_t>(entry)];
    index->add_entry_and_twins(entry, word, used);
    return word;
  }
  // Without an index the words in use are known by their spelling only.
  m_used_entries_serial[static_cast<std::size_t>(t.length)] = 0;
  const auto fits = [&](const std::string& word) {
    return word.size() == static_cast<std::size_t>(t.length) && !is_used(word) &&
           word[static_cast<std::size_t>(t.letter_position - 1)] == t.crossing_letter &&
           fits_in_line(dir, word, start);
  };
  int fitting = 0;
  for (const std::string& word : *list) fitting += fits(word) ? 1 : 0;
  if (fitting == 0) return {};
  int n = m_choices->uniform(0, fitting - 1);
  for (const std::string& word : *list) {
    if (fits(word) && n-- == 0) return word;
  }
  return {};
}

WordIndex::EntrySet& Generator::used_entries(const WordIndex& index) {
  const auto length = static_cast<std::size_t>(index.length());
  WordIndex::EntrySet& entries = m_used_entries[length];
  if (m_used_entries_serial[length] != index.serial()) {
    entries.clear();
    for (const std::string& word : m_used) index.add_entries_of(word, entries);
    m_used_entries_serial[length] = index.serial();
  }
  return entries;
}

bool Generator::fits_in_line(Direction dir, const std::string& word, int start) const {
  const int length = static_cast<int>(word.size());
  if (start < 1 || start + length - 1 > kGridSize) return false;
  for (int k = 0; k < length; ++k) {
    const char cell = line(dir, start + k);
    if (is_lettered(cell) && cell != word[static_cast<std::size_t>(k)]) return false;
    if (is_blocked(cell)) return false;
  }
  const int before = start - 1;
  const int after = start + length;
  if (before >= 1 && is_lettered(line(dir, before))) return false;
  if (after <= kGridSize && is_lettered(line(dir, after))) return false;
  return true;
}

void Generator::write_word(Direction dir) {
  // The word runs from its first cell, framed by a block at each end inside the board.
  const auto cell = [&](int k) -> char& {
    return dir == Direction::Across ? m_grid.at(m_turn.start_x + k, m_turn.start_y)
                                    : m_grid.at(m_turn.start_x, m_turn.start_y + k);
  };
  const int start = dir == Direction::Across ? m_turn.start_x : m_turn.start_y;
  const int length = static_cast<int>(m_turn.word.size());
  for (int k = 0; k < length; ++k) cell(k) = m_turn.word[static_cast<std::size_t>(k)];
  for (int k = 0; k < length; ++k) {
    const int x = dir == Direction::Across ? m_turn.start_x + k : m_turn.start_x;
    const int y = dir == Direction::Across ? m_turn.start_y : m_turn.start_y + k;
    if (x >= 2 && x <= kGridSize - 1 && y >= 2 && y <= kGridSize - 1) {
      m_scan_from = std::min(m_scan_from, scan_index(x, y));
      break;
    }
  }
  if (length > 0) {
    Box& box = m_lettered_since_close;
    const int last_x = dir == Direction::Across ? m_turn.start_x + length - 1 : m_turn.start_x;
    const int last_y = dir == Direction::Across ? m_turn.start_y : m_turn.start_y + length - 1;
    box.x0 = std::min(box.x0, m_turn.start_x);
    box.y0 = std::min(box.y0, m_turn.start_y);
    box.x1 = std::max(box.x1, last_x);
    box.y1 = std::max(box.y1, last_y);
  }
  if (start > 1) cell(-1) = kBlockCell;
  if (start + length < kGridSize + 1) cell(length) = kBlockCell;
}

void Generator::record(const std::string& word) { m_used.push_back(word); }

bool Generator::is_used(const std::string& word) const {
  return std::find(m_used.begin(), m_used.end(), word) != m_used.end();
}

}  // namespace gridlark
