#pragma once
// The puzzle being built, one turn per tick of the game's turn timer.
//
// A start draws the seed (keeping a draw whose puzzle is good, see draw_search.h), writes it
// and runs the first turn; each tick then runs one more turn. The tick that finds no crossing
// cell left (or reaches the turn limit) blocks the free cells and reports the puzzle finished;
// one more turn runs on the full grid, and the tick after it stops the timer.

#include <chrono>
#include <string>
#include <vector>

#include "core/puzzle/draw_search.h"
#include "core/puzzle/generator.h"
#include "core/puzzle/grid.h"
#include "core/puzzle/puzzle_number.h"
#include "core/puzzle/random.h"
#include "core/puzzle/word_choice.h"
#include "core/puzzle/word_list.h"

namespace gridlark {

class PuzzleBuilder {
 public:
  enum class Tick {
    Idle,      // the timer's last tick after a finished puzzle: nothing was done
    Turned,    // one turn was run
    Finished,  // the free cells were blocked: the grid is the finished puzzle
  };

  // The grid and the word source must outlive the builder.
  PuzzleBuilder(Grid& grid, WordSource& words) : m_grid(grid), m_generator(grid, words) {}

  // Draws a seed with the random source and, unless a drawn length has no words, writes it
  // and runs the first turn; the turn timer then runs. Returns the search's result; when no
  // seed was kept (missing_length names the length), nothing changed.
  DrawResult start(Random& random, WordSource& lists);
  // The same start for the numbered puzzle: the draw search seeded with the number and
  // bounded by its draw count only, its words chosen by `choice` (see numbered_draw.h).
  DrawResult start_numbered(const PuzzleNumber& number, WordSource& lists,
                            WordChoice choice = WordChoice::Varied);
  // The same start from `searched`, the draw search_numbered_draw(number, lists, {}, choice)
  // kept (a level search's or the day's): it is begun as it is when this builder's bounds
  // keep the same draw (the default ones but for the clock, which a numbered search does
  // not read), and the search is run again otherwise.
  DrawResult start_numbered(const PuzzleNumber& number, WordSource& lists, WordChoice choice,
                            DrawResult searched);

  // True when start_numbered, with either word choice, builds puzzle `number` over `lists`
  // into `grid` with `words` (in any order): the number names that puzzle here. The
  // classic search runs only when one of its seeds grows into `grid` (see
  // classic_search_may_build), so a puzzle of either choice is built once.
  [[nodiscard]] bool builds(const PuzzleNumber& number, WordSource& lists, const Grid& grid,
                            std::vector<std::string> words) const;

  // The draw searches this builder has run, for its starts and for builds().
  [[nodiscard]] int searches() const { return m_searches; }

  // One tick of the turn timer, which stops at each tick and runs again when a turn was run.
  Tick tick();
  // Gives up the puzzle being built: the turn timer stops until the next start. The grid
  // keeps what was built so far.
  void stop() {
    m_timer_running = false;
    m_finishing = false;
  }

  [[nodiscard]] bool turn_timer_running() const { return m_timer_running; }
  // True from the finishing tick to the timer's last tick.
  [[nodiscard]] bool finishing() const { return m_finishing; }
  [[nodiscard]] int turns() const { return m_turns; }
  // The cell the last turn's crossing search examined last.
  [[nodiscard]] int examined_x() const { return m_generator.examined_x(); }
  [[nodiscard]] int examined_y() const { return m_generator.examined_y(); }
  // The words placed so far: the seed first.
  [[nodiscard]] const std::vector<std::string>& used_words() const { return m_generator.used_words(); }
  [[nodiscard]] const Grid& grid() const { return m_grid; }

  // How start (not start_numbered) chooses the crossing words; classic until set.
  void set_word_choice(WordChoice choice) { m_bounds.word_choice = choice; }
  // With the filter on (the default) a start keeps a draw whose puzzle is consistent with
  // exactly one solution; with it off, the first draw.
  void set_draw_filter(bool on) { m_bounds.filter = on; }
  [[nodiscard]] bool draw_filter() const { return m_bounds.filter; }
  // The time a start may spend looking for a good draw (the draw count bounds it too). A
  // search that ends on its draw bound, not on the clock, keeps the same draw for the same
  // seed on every machine: tests and the headless generator give it all the time it needs.
  void set_draw_time_limit(std::chrono::milliseconds limit) { m_bounds.max_time = limit; }
  [[nodiscard]] std::chrono::milliseconds draw_time_limit() const { return m_bounds.max_time; }
  // What the last start learnt about the draw it kept (all zero before the first start).
  [[nodiscard]] const DrawStats& last_draw_stats() const { return m_stats; }

 private:
  void run_turn();
  DrawResult begin(DrawResult draw);

  Grid& m_grid;
  Generator m_generator;
  Random m_choices{0};  // what the varied word choice draws from, as the kept draw left it
  DrawBounds m_bounds;
  DrawStats m_stats;
  int m_turns = 0;
  mutable int m_searches = 0;
  bool m_finishing = false;
  bool m_timer_running = false;
};

}  // namespace gridlark
