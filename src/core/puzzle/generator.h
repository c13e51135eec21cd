#pragma once
// The building of a puzzle: the seed word written across, then one crossing word fitted
// per turn, until no lettered cell has a free neighbour; what is left free is then blocked.
// The crossing word is the first that fits in the list's order, or, with the varied word
// choice, one of those that fit drawn from the generation's own random source.
//
// The generator works on a grid it is given and takes its words from a word source, so the
// same steps serve the game window (one turn per timer tick) and the headless generator
// and draw search (all turns at once). It never paints or writes files: its caller reads the
// grid and the used words after each step.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/puzzle/grid.h"
#include "core/puzzle/random.h"
#include "core/puzzle/word_choice.h"
#include "core/puzzle/word_index.h"
#include "core/puzzle/word_list.h"

namespace gridlark {

// Turns a generation may run before its free cells are blocked. A generation on a 20 x 20
// board needs at most 400; the bound only guards against a turn that changes nothing.
inline constexpr int kTurnLimit = 1000;

// The draw that starts a puzzle: the seed word and the cell of its first letter, and how
// the crossing words are chosen. With the same lists (and, for the varied choice, the same
// random source to draw from) it decides the whole generation.
struct SeedPlacement {
  std::string word;
  int x = 0;
  int y = 0;
  WordChoice choice = WordChoice::Classic;
};

class Generator {
 public:
  // The grid and the source must outlive the generator. Between place_seed (or resume) and
  // the end of a generation only the generator writes letters into the grid.
  Generator(Grid& grid, WordSource& words) : m_grid(grid), m_words(words) {}
  Generator(const Generator&) = delete;
  Generator& operator=(const Generator&) = delete;

  // Empties the grid and the record of used words, then writes the seed across from (x, y),
  // framed by a block at each end inside the board; the seed opens the record. Crossing
  // words will be at most one letter shorter than the seed. The seed must fit on the board:
  // 1 <= x, x + length - 1 <= 20.
  // With the varied word choice the turns draw their words from `choices` (one number for
  // each turn with more than one word to choose from), which must then outlive the
  // generation; without one, from a source of the generator's own seeded with 0.
  void place_seed(const SeedPlacement& seed, Random* choices = nullptr);

  // Takes the grid as it stands as a generation in progress whose seed had seed_length
  // letters, with an empty record of used words: turns then go on from there, choosing
  // words by `choice` (drawn as place_seed draws them).
  void resume(int seed_length, WordChoice choice = WordChoice::Classic, Random* choices = nullptr);

  // One turn: finds the first crossing cell in reading order (rows and columns 2 to 19, a
  // lettered cell with a free neighbour) and fits one word through it, across when it has a
  // free neighbour across, else down; when no word fits, blocks one cell instead. Then
  // closes every 2 x 2 square of three letters. Returns false when no crossing cell was left.
  // The word is chosen among the words that fit as the seed's word choice says: the first
  // in list order (classic), or one drawn uniformly (varied). The words that fit are the
  // same for both, so on the same board both fit a word of the same length, or both block
  // the same cell.
  bool run_turn();

  // Blocks every free cell: the end of a generation.
  void block_free_cells();

  // Runs turns until none is left (at most turn_limit), then blocks the free cells.
  // Returns the number of turns run.
  int run_to_end(int turn_limit = kTurnLimit);

  // The words placed so far: the seed first, then the crossing words in order.
  [[nodiscard]] const std::vector<std::string>& used_words() const { return m_used; }

  // The cell the crossing search examined last: the crossing cell, or (19, 19) when none
  // was found; (0, 0) before the first turn.
  [[nodiscard]] int examined_x() const { return m_examined_x; }
  [[nodiscard]] int examined_y() const { return m_examined_y; }

  // True when the last turn found a crossing cell.
  [[nodiscard]] bool crossing_found() const { return m_turn.crossing_x != 0 || m_turn.crossing_y != 0; }

 private:
  enum class Direction { Across, Down };

  // What one turn works with, from the crossing search to the written word.
  struct Turn {
    Direction direction = Direction::Across;
    int crossing_x = 0;              // the crossing cell; (0, 0) when none was found
    int crossing_y = 0;
    char crossing_letter = kFreeCell;
    int length = 0;                  // the length being tried
    int letter_position = 0;         // where the crossing letter falls in the word, from 1
    int gap_ahead = 0;               // cells from the crossing cell to the next letter ahead, 0 if none
    char letter_ahead = kFreeCell;
    int start_x = 0;                 // the word's first cell
    int start_y = 0;
    std::string word;                // the word chosen, empty when none fits
  };

  // Cell at position p along the line through the crossing cell.
  char& line(Direction dir, int p) {
    return dir == Direction::Across ? m_grid.at(p, m_turn.crossing_y) : m_grid.at(m_turn.crossing_x, p);
  }
  [[nodiscard]] char line(Direction dir, int p) const {
    return dir == Direction::Across ? m_grid.at(p, m_turn.crossing_y) : m_grid.at(m_turn.crossing_x, p);
  }
  [[nodiscard]] int crossing_position(Direction dir) const {
    return dir == Direction::Across ? m_turn.crossing_x : m_turn.crossing_y;
  }
  void find_crossing_cell();
  void close_two_by_two_squares();
  int measure_span(Direction dir);
  void fit_word(Direction dir);
  [[nodiscard]] std::string first_fitting_word(const WordList* list, const WordIndex* index);
  [[nodiscard]] std::string drawn_fitting_word(Direction dir, const WordList* list, const WordIndex* index);
  WordIndex::EntrySet& used_entries(const WordIndex& index);
  void start_choosing(WordChoice choice, Random* choices, int seed_length);
  [[nodiscard]] bool fits_in_line(Direction dir, const std::string& word, int start) const;
  void write_word(Direction dir);
  void block_when_nothing_fits(Direction dir);
  void record(const std::string& word);
  // True when a word spelt so has been placed in this generation.
  [[nodiscard]] bool is_used(const std::string& word) const;

  // A rectangle of cells, from (x0, y0) to (x1, y1); empty when x0 > x1.
  struct Box {
    int x0 = kGridSize + 1;
    int y0 = kGridSize + 1;
    int x1 = 0;
    int y1 = 0;
    static Box whole_board() { return {1, 1, kGridSize, kGridSize}; }
  };

  Grid& m_grid;
  WordSource& m_words;
  Turn m_turn;
  // Where letters were written since the last closing of 2 x 2 squares; the whole board
  // after resume, whose grid was lettered elsewhere.
  Box m_lettered_since_close = Box::whole_board();

  // The crossing search runs over rows and columns 2 to 19 in reading order; a cell's place
  // in that order, and where the next search starts (kScanCells: nowhere).
  static constexpr int kScanWidth = kGridSize - 2;
  static constexpr int kScanCells = kScanWidth * kScanWidth;
  static int scan_index(int x, int y) { return (y - 2) * kScanWidth + (x - 2); }
  int m_scan_from = 0;
  int m_longest = 0;  // the seed's length; crossing spans stop one short of it
  std::vector<std::string> m_used;
  int m_examined_x = 0;
  int m_examined_y = 0;

  WordChoice m_choice = WordChoice::Classic;
  Random* m_choices = nullptr;  // where the varied choice draws from
  Random m_own_choices{0};
  // For each length, the entries of its index (the one of that serial) that spell a used
  // word, kept up to date by the fitting through the index, which records every word after
  // the seed; serial 0 when they are to be worked out again from the used words. A new
  // generation empties them, but for the seed's length.
  std::array<WordIndex::EntrySet, kGridSize + 1> m_used_entries;
  std::array<std::uint64_t, kGridSize + 1> m_used_entries_serial{};
  WordIndex::EntrySet m_fitting;  // the words that fit in the turn being fitted
};

}  // namespace gridlark
