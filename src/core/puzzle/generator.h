#pragma once
// The building of a puzzle: the seed word written across, then one crossing word fitted
// per turn, until no lettered cell has a free neighbour; what is left free is then blocked.
//
// The generator works on a grid it is given and asks its host for word lists, for the
// redraws of the board and for the record of each word placed, so the same steps serve the
// game window (one turn per timer tick) and the headless generator (all turns at once).

#include <string>
#include <unordered_set>
#include <vector>

#include "core/puzzle/grid.h"

namespace gridlark {

using WordList = std::vector<std::string>;

class GenerationHost {
 public:
  virtual ~GenerationHost() = default;
  // The words of the length in the current language; nullptr (or an empty list) when
  // there are none, which simply makes every attempt of that length fail.
  virtual const WordList* MakeMotList(int length) = 0;
  // Repaints the blocked cells of the grid.
  virtual void FillGrill() {}
  // The seed word has been written: the record of used words starts anew with it.
  virtual void used_words_started(const std::string& /*seed*/) {}
  // A crossing word has been written and joins the record.
  virtual void used_word_added(const std::string& /*word*/) {}
};

// The draw that starts a puzzle: the seed word and the cell of its first letter.
struct SeedPlacement {
  std::string word;
  int x = 0;
  int y = 0;
};

class Generator {
 public:
  enum class Direction { Across, Down };

  Generator(Grid& grille, GenerationHost& host) : m_grille(grille), m_host(host) {}

  // Empties the grid and the working state, writes the seed across from (x, y) framed by
  // two blocks, starts the record of used words and repaints. The seed must fit on the
  // board: 1 <= x, x + length - 1 <= 20.
  void Placermot(const SeedPlacement& seed);

  // One turn: finds the first crossing cell in reading order and fits one word through it
  // (or blocks one cell when nothing fits), applies the 2 x 2 rule and repaints. Returns
  // false when no crossing cell was left.
  bool nivdeux();

  // Blocks every free cell: the end of a generation.
  void block_free_cells();

  // Runs turns until none is left (at most turn_limit), then blocks the free cells.
  // Returns the number of turns run.
  int run_to_end(int turn_limit);

  // The words placed so far: the seed first, then the crossing words in order.
  [[nodiscard]] const std::vector<std::string>& used_words() const { return m_used; }

  // The cell the crossing search examined last: the crossing cell, or (19, 19).
  [[nodiscard]] int marker_x() const { return m_marker_x; }
  [[nodiscard]] int marker_y() const { return m_marker_y; }
  [[nodiscard]] bool crossing_found() const { return LettreX != 0 || LettreY != 0; }

  // The steps of a turn, open for tests.
  void findletter();
  void fillgap();
  void hordeux() { fit(Direction::Across); }
  void verdeux() { fit(Direction::Down); }
  int spanhor() { return span(Direction::Across); }
  int spanver() { return span(Direction::Down); }
  std::string choosemot(const WordList* list);
  void writehor() { write(Direction::Across); }
  void writever() { write(Direction::Down); }

  // The working state of a turn, as the steps above leave it.
  int Sens = 0;
  int LettreX = 0;
  int LettreY = 0;
  char Lettre = kFreeCell;
  int LongMax = 0;
  int LongMot = 0;
  int PosLettre = 0;
  int Ecart = 0;
  char Lettre2 = kFreeCell;
  int DebutX = 0;
  int DebutY = 0;
  std::string Entremot;

 private:
  // Cell at position p along the line through the crossing cell.
  char& line(Direction dir, int p) {
    return dir == Direction::Across ? m_grille.at(p, LettreY) : m_grille.at(LettreX, p);
  }
  int crossing_position(Direction dir) const {
    return dir == Direction::Across ? LettreX : LettreY;
  }
  int span(Direction dir);
  void fit(Direction dir);
  void write(Direction dir);
  bool fits_in_line(Direction dir, const std::string& word, int start);
  void block_when_nothing_fits(Direction dir);
  void record(const std::string& word);

  Grid& m_grille;
  GenerationHost& m_host;
  std::vector<std::string> m_used;
  std::unordered_set<std::string> m_used_set;
  int m_marker_x = 0;
  int m_marker_y = 0;
};

}  // namespace gridlark
