#pragma once
// Choosing the draw that starts a puzzle. Once the seed is drawn the rest of a generation is
// fixed (the fitting takes the first word that fits, or, with the varied word choice, draws
// one from the search's random source, whose state the kept draw keeps), so a start can try
// draws headless and keep one whose finished puzzle is consistent (every run of letters is
// a listed word) and fair (the listed words fill its blocks in exactly one way).

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/puzzle/difficulty.h"
#include "core/puzzle/generator.h"
#include "core/puzzle/grid.h"
#include "core/puzzle/random.h"
#include "core/puzzle/solver.h"
#include "core/puzzle/word_list.h"

namespace gridlark {

// Hands out the lists of another source, asking it at most once per length: the lists a
// search reads stay the same from its first draw to its last, and a source that reads
// files is not asked again and again.
class CachedWordSource : public WordSource {
 public:
  explicit CachedWordSource(WordSource& source) : m_source(source) {}

  // The source's list of that length, asked for the first time only; a length outside
  // 0 to 20 is passed on every time.
  const WordList* word_list(int length) override;
  // The source's index of that length, asked along with the list.
  const WordIndex* word_index(int length) override;

 private:
  WordSource& m_source;
  std::array<const WordList*, kGridSize + 1> m_lists{};
  std::array<const WordIndex*, kGridSize + 1> m_indexes{};
  std::array<bool, kGridSize + 1> m_asked{};
};

struct DrawBounds {
  friend bool operator==(const DrawBounds&, const DrawBounds&) = default;

  // False keeps the first draw whatever its puzzle is like.
  bool filter = true;
  // With the filter off, false skips checking the kept puzzle: its stats then hold only the
  // draws, the words and the filled cells.
  bool measure = true;
  // With the filter on and a level other than Any, a draw is kept only when its puzzle is
  // also solved by the reasoning rules alone and graded at this level.
  Difficulty level = Difficulty::Any;
  // The search stops after this many draws, or once this much time has gone by, whichever
  // comes first; at least one draw is always made. Only the draw bound gives the same
  // choice for the same seed on every machine.
  int max_draws = 500;
  std::chrono::milliseconds max_time{300};
  // The search also stops once the solver has taken this many steps over all its draws
  // (each count has its own budget, below): on hostile word lists this bounds a search
  // whose clock bound is off, and like the draw bound it is the same on every machine. The
  // supplied lists never come near it.
  long max_solver_steps = 10000000;
  // The step budget of each count; a count it does not settle makes the draw not unique.
  long solver_step_budget = Solver::kDefaultStepBudget;
  // Turns a headless generation may run before its free cells are blocked: the game's own
  // limit, so that the puzzle found here is the one the game then builds.
  int turn_limit = kTurnLimit;
  // How the generations choose their crossing words; the kept seed carries it. With the
  // varied choice each generation draws its words from the search's own random source.
  WordChoice word_choice = WordChoice::Classic;
};

// What the search learnt about the kept draw's puzzle.
struct DrawStats {
  int draws = 0;            // draws made by the search, the kept one included
  bool consistent = false;  // every run of two or more cells is one of the listed words
  int solutions = 0;        // fillings of its blocks by its words: 0, 1, or 2 for "two or more"
  // False when the solver ran out of its node budget before the count was settled; then
  // solutions holds the fillings found until then and the puzzle counts as not unique.
  bool decided = true;
  int words = 0;            // the seed and the crossing words
  int filled_cells = 0;     // lettered cells of the finished grid
  long solver_steps = 0;    // steps the solver took for this draw
  // Worked out only when a level was asked for: the level the reasoning rules grade the
  // puzzle at and its score; Any and 0 when they do not solve it or it was not graded.
  Difficulty level = Difficulty::Any;
  int score = 0;
  [[nodiscard]] bool good() const { return consistent && decided && solutions == 1; }
};

struct DrawResult {
  // The kept draw; empty when a drawn seed length had no words (then nothing is kept).
  std::optional<SeedPlacement> seed;
  // With the varied word choice, the random source as the kept draw's generation began:
  // a generation from the kept seed drawing its words from a copy of it builds exactly the
  // result's grid.
  std::optional<Random> choices;
  // The seed length whose list was missing or empty; 0 when none was.
  int missing_length = 0;
  DrawStats stats;
  // The finished puzzle of the kept draw, as the generation leaves it.
  Grid grid;
  std::vector<std::string> words;
};

// The seed lengths the game draws from.
inline constexpr int kShortestSeedWord = 9;
inline constexpr int kLongestSeedWord = 14;

// Draws seeds in the game's order — the length (9 to 14), then the list of that length is
// asked for, then the word's index in it, its column (2 to 19 - length) and its row (2 to
// 19) — and generates each one to the end on a scratch grid with the lists of `lists`
// (asked through a CachedWordSource, so once per length). With the filter on, the first
// draw whose puzzle is consistent with exactly one solution (and, when a level is asked
// for, solved by the reasoning rules and graded at that level) is kept; when the bounds run
// out first, the best draw seen is kept: consistent before not, then fewer solutions (an
// undecided count ranks as two or more), then (with a level) graded before not and the
// nearer level, then the earlier. With the filter off the first draw is kept.
//
// A drawn length whose list is missing or empty stops the search at once: no seed is kept
// and missing_length names the length, for the caller to tell the user; the draws before it
// are dropped. Each draw takes four numbers from `random` (one for a stopping length), and
// with the varied word choice its generation then takes its words' numbers from it.
DrawResult search_draw(Random& random, WordSource& lists, const DrawBounds& bounds = {});

// The next seed as search_draw draws it from `random` over `lists` (four numbers; `choice`
// is set as the seed's word choice), without generating it; nothing when the drawn
// length's list is missing or empty (one number taken), with missing_length set to it.
// Only the classic choice leaves `random` between draws as search_draw leaves it: the
// varied generations take their numbers from it too.
std::optional<SeedPlacement> draw_seed(Random& random, WordSource& lists, WordChoice choice, int& missing_length);

}  // namespace gridlark
