#include "core/puzzle/puzzle_builder.h"

#include "core/puzzle/numbered_draw.h"

#include <algorithm>
#include <utility>

namespace gridlark {

DrawResult PuzzleBuilder::start(Random& random, WordSource& lists) {
  // The seed is drawn as the game always has (length, word, column, row), but a draw is kept
  // only when the puzzle it grows into is good; the generation being deterministic from its
  // seed (which carries the word choice) and, with the varied choice, the random source's
  // state as its generation began, the turns that follow rebuild that puzzle.
  ++m_searches;
  return begin(search_draw(random, lists, m_bounds));
}

DrawResult PuzzleBuilder::start_numbered(const PuzzleNumber& number, WordSource& lists, WordChoice choice) {
  ++m_searches;
  return begin(search_numbered_draw(number, lists, m_bounds, choice));
}

DrawResult PuzzleBuilder::start_numbered(const PuzzleNumber& number, WordSource& lists, WordChoice choice,
                                         DrawResult searched) {
  if (numbered_bounds(m_bounds, choice) != numbered_bounds({}, choice)) return start_numbered(number, lists, choice);
  return begin(std::move(searched));
}

bool PuzzleBuilder::builds(const PuzzleNumber& number, WordSource& lists, const Grid& grid,
                           std::vector<std::string> words) const {
  std::sort(words.begin(), words.end());
  const auto built_by = [&](WordChoice choice) {
    ++m_searches;
    DrawResult draw = search_numbered_draw(number, lists, m_bounds, choice);
    std::sort(draw.words.begin(), draw.words.end());
    return draw.seed && draw.grid == grid && draw.words == words;
  };
  if (classic_search_may_build(number, lists, m_bounds, grid) && built_by(WordChoice::Classic)) return true;
  return built_by(WordChoice::Varied);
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
