#include "core/puzzle/generator.h"

namespace gridlark {

void Generator::Placermot(const SeedPlacement& seed) {
  m_grille.clear_board();
  m_used.clear();
  m_used_set.clear();
  LettreX = LettreY = PosLettre = Ecart = 0;
  Lettre = Lettre2 = kFreeCell;
  m_marker_x = m_marker_y = 0;
  Sens = 1;
  LongMax = static_cast<int>(seed.word.size());
  LongMot = LongMax;
  Entremot = seed.word;
  DebutX = seed.x;
  DebutY = seed.y;
  writehor();
  m_host.FillGrill();

  m_used_set.insert(seed.word);
  m_used.push_back(seed.word);
  m_host.used_words_started(seed.word);
}

bool Generator::nivdeux() {
  LettreX = 0;
  LettreY = 0;
  findletter();
  PosLettre = 0;
  Ecart = 0;
  DebutX = LettreX;
  DebutY = LettreY;
  const bool found = crossing_found();
  if (found) {
    if (Sens == 1) {
      hordeux();
    } else {
      verdeux();
    }
  }
  fillgap();
  m_host.FillGrill();
  return found;
}

void Generator::findletter() {
  for (int y = 2; y <= kGridSize - 1; ++y) {
    for (int x = 2; x <= kGridSize - 1; ++x) {
      m_marker_x = x;
      m_marker_y = y;
      const char cell = m_grille.at(x, y);
      if (!is_lettered(cell)) continue;
      if (is_free(m_grille.at(x, y - 1)) || is_free(m_grille.at(x, y + 1))) {
        LettreX = x, LettreY = y, Sens = 0, Lettre = cell;
      }
      if (is_free(m_grille.at(x - 1, y)) || is_free(m_grille.at(x + 1, y))) {
        LettreX = x, LettreY = y, Sens = 1, Lettre = cell;
      }
      if (LettreX != 0) return;
    }
  }
}

void Generator::fillgap() {
  const auto letter = [this](int x, int y) { return is_lettered(m_grille.at(x, y)); };
  const auto block_if_free = [this](int x, int y) {
    if (is_free(m_grille.at(x, y))) m_grille.at(x, y) = kBlockCell;
  };
  for (int y = 1; y <= kGridSize - 1; ++y)
    for (int x = 1; x <= kGridSize - 1; ++x)
      if (letter(x, y) && letter(x, y + 1) && letter(x + 1, y + 1)) block_if_free(x + 1, y);
  for (int y = 1; y <= kGridSize - 1; ++y)
    for (int x = 1; x <= kGridSize - 1; ++x)
      if (letter(x, y) && letter(x + 1, y) && letter(x + 1, y + 1)) block_if_free(x, y + 1);
  for (int y = 1; y <= kGridSize - 1; ++y)
    for (int x = 1; x <= kGridSize - 1; ++x)
      if (letter(x, y) && letter(x + 1, y) && letter(x, y + 1)) block_if_free(x + 1, y + 1);
  for (int y = 2; y <= kGridSize; ++y)
    for (int x = 2; x <= kGridSize; ++x)
      if (letter(x, y) && letter(x - 1, y) && letter(x, y - 1)) block_if_free(x - 1, y - 1);
}

void Generator::block_free_cells() {
  for (int x = 1; x <= kGridSize; ++x)
    for (int y = 1; y <= kGridSize; ++y)
      if (is_free(m_grille.at(x, y))) m_grille.at(x, y) = kBlockCell;
}

int Generator::run_to_end(int turn_limit) {
  int turns = 0;
  while (turns < turn_limit) {
    ++turns;
    if (!nivdeux()) break;
  }
  block_free_cells();
  return turns;
}

int Generator::span(Direction dir) {
  const int cap = LongMax - 1;
  const int d = crossing_position(dir);
  int count = 0;
  for (int p = d; p >= 1; --p) {
    if (is_blocked(line(dir, p))) break;
    if (count < cap) ++count;
  }
  PosLettre = count;
  for (int p = d + 1; p <= kGridSize; ++p) {
    const char cell = line(dir, p);
    if (is_blocked(cell)) break;
    if (is_lettered(cell)) {
      if (Ecart != 0) {
        --count;
        break;
      }
      Ecart = p - d;
    }
    if (count < cap) ++count;
  }
  return count;
}

void Generator::fit(Direction dir) {
  const int d = crossing_position(dir);
  LongMot = span(dir);
  Lettre2 = Ecart == 0 ? Lettre : line(dir, d + Ecart);
  for (;;) {
    const WordList* list = m_host.MakeMotList(LongMot);
    if (PosLettre > LongMot) PosLettre = LongMot;
    DebutX = dir == Direction::Across ? LettreX - PosLettre + 1 : LettreX;
    DebutY = dir == Direction::Across ? LettreY : LettreY - PosLettre + 1;
    Entremot = choosemot(list);
    if (!Entremot.empty() || Ecart > 0 || LongMot <= 2) break;
    --LongMot;
  }
  if (Entremot.empty()) {
    block_when_nothing_fits(dir);
    return;
  }
  write(dir);
  record(Entremot);
}

void Generator::block_when_nothing_fits(Direction dir) {
  const int d = crossing_position(dir);
  if (Ecart > 0) {
    // Cut the line before the letter ahead, or just past it; never over a letter and never
    // off the board.
    for (const int p : {d + Ecart - 1, d + Ecart + 1}) {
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

std::string Generator::choosemot(const WordList* list) {
  if (list == nullptr) return {};
  const auto length = static_cast<std::size_t>(LongMot);
  const auto at = [](const std::string& word, int position) {
    return word[static_cast<std::size_t>(position - 1)];
  };
  const Direction dir = Sens == 1 ? Direction::Across : Direction::Down;
  const int start = dir == Direction::Across ? DebutX : DebutY;
  for (const std::string& word : *list) {
    if (word.size() != length || m_used_set.contains(word)) continue;
    if (at(word, PosLettre) != Lettre) continue;
    // A letter ahead that lies right after the word's end refuses every word; one lying
    // further ahead is out of the word's reach and is not compared.
    if (Ecart > 0 && PosLettre + Ecart <= LongMot + 1) {
      if (PosLettre + Ecart == LongMot + 1 || at(word, PosLettre + Ecart) != Lettre2) continue;
    }
    if (!fits_in_line(dir, word, start)) continue;
    return word;
  }
  return {};
}

bool Generator::fits_in_line(Direction dir, const std::string& word, int start) {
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

void Generator::write(Direction dir) {
  // The word runs from (DebutX, DebutY), framed by a block at each end inside the board.
  const auto cell = [&](int k) -> char& {
    return dir == Direction::Across ? m_grille.at(DebutX + k, DebutY) : m_grille.at(DebutX, DebutY + k);
  };
  const int start = dir == Direction::Across ? DebutX : DebutY;
  const int length = static_cast<int>(Entremot.size());
  for (int k = 0; k < length; ++k) cell(k) = Entremot[static_cast<std::size_t>(k)];
  if (start > 1) cell(-1) = kBlockCell;
  if (start + length < kGridSize + 1) cell(length) = kBlockCell;
}

void Generator::record(const std::string& word) {
  m_used_set.insert(word);
  m_used.push_back(word);
  m_host.used_word_added(word);
}

}  // namespace gridlark
