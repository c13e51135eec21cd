#pragma once
// A puzzle built before the player's eyes: after each turn the board shows the blocks placed
// so far, the marker stands on the cell the builder examines, and croise.txt lists the words
// used so far (written again only when a word was added).

#include <cstddef>

#include "core/files/puzzle_store.h"
#include "core/game_view.h"
#include "core/puzzle/grid.h"
#include "core/puzzle/puzzle_builder.h"

namespace gridlark {

class BuildDisplay {
 public:
  BuildDisplay(const PuzzleBuilder& builder, const Grid& grid, const PuzzleStore& store, GameView& view)
      : m_builder(builder), m_grid(grid), m_store(store), m_view(view) {}

  // A build has started: the board is wiped and shows its first turn.
  void show_start();
  // Shows the build as it stands after a turn.
  void show_turn();
  // Once the puzzle is set out: the marker, left on the cell the build last looked at, moves
  // to the first free cell of the grid when that cell is a block. It never rests on a block.
  void keep_marker_off_blocks();

 private:
  const PuzzleBuilder& m_builder;
  const Grid& m_grid;
  const PuzzleStore& m_store;
  GameView& m_view;
  std::size_t m_mirrored_words = 0;
};

}  // namespace gridlark
