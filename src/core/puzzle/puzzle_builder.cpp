#include "core/puzzle/puzzle_builder.h"

#include "core/puzzle/numbered_draw.h"

#include <algorithm>

namespace gridlark {

DrawResult PuzzleBuilder::start(Random& random, WordSource& lists) {
  // The seed is drawn as the game always has (length, word, column, row), but a draw is kept
  // only when the puzzle it grows into is good; the generation being deterministic from its
  // seed (which carries the word choice) and, with the varied choice, the random source's
  // state as its generation began, the turns that follow rebuild that puzzle.
  return begin(search_draw(random, lists, m_bounds));
}

DrawResult PuzzleBuilder::start_numbered(const PuzzleNumber& number, WordSource& lists, WordChoice choice) {
  return begin(search_numbered_draw(number, lists, m_bounds, choice));
}

bool PuzzleBuilder::builds(const PuzzleNumber& number, WordSource& lists, const Grid& grid,
                           std::vector<std::string> words) const {
  std::sort(words.begin(), words.end());
  for (const WordChoice choice : {WordChoice::Varied, WordChoice::Classic}) {
    DrawResult draw = search_numbered_draw(number, lists, m_bounds, choice);
    std::sort(draw.words.begin(), draw.words.end());
    if (draw.seed && draw.grid == grid && draw.words == words) return true;
  }
  return false;
}

DrawResult PuzzleBuilder::begin(DrawResult draw) {
  m_stats = draw.stats;
  if (!draw.seed) return draw;
  m_finishing = false;
  m_turns = 0;
  if (draw.choices) m_choices = *draw.choices;
  m_generator.place_seed(*draw.seed, &m_choices);
  run_turn();
  return draw;
}

PuzzleBuilder::Tick PuzzleBuilder::tick() {
  m_timer_running = false;
  if (m_finishing) {
    m_finishing = false;
    return Tick::Idle;
  }
  bool finished = false;
  if (!m_generator.crossing_found() || m_turns >= kTurnLimit) {
    m_generator.block_free_cells();
    m_finishing = true;
    finished = true;
  }
  run_turn();
  return finished ? Tick::Finished : Tick::Turned;
}

void PuzzleBuilder::run_turn() {
  m_generator.run_turn();
  ++m_turns;
  m_timer_running = true;
}

}  // namespace gridlark
