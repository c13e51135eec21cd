#pragma once
// The undo and redo history of the puzzle in play: the player's board and which of the
// puzzle's words are placed, as they were before each move and before each undo. It keeps
// the latest kMostUndoSteps moves; older ones are forgotten.

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "core/puzzle/grid.h"

namespace gridlark {

struct PlayState {
  Grid player;
  std::vector<bool> placed;  // by the word's place in the puzzle's list

  friend bool operator==(const PlayState&, const PlayState&) = default;
};

// How many moves can be undone. A board holds at most 400 letter cells and so at most 400
// words (each word holds two cells or more, each cell lies in at most two words), and a move
// places, reveals or erases at least one letter. 2,000 steps undo the placing of every word
// with the erasing and refilling of every cell twice over, so a whole puzzle's play stays
// undoable, while the history stays under about 2 MB (a step is about 0.9 KB).
inline constexpr std::size_t kMostUndoSteps = 2000;

class PlayHistory {
 public:
  // Forgets every move.
  void clear();
  // Records a move that changed `before` into something else; the moves undone so far can
  // no longer be redone. Past kMostUndoSteps moves, the oldest is forgotten.
  void record(const PlayState& before);
  // The state before the last move, given the state now; nothing when no move is left.
  std::optional<PlayState> undo(const PlayState& now);
  // The state the last undo left, given the state now; nothing when none is.
  std::optional<PlayState> redo(const PlayState& now);

  [[nodiscard]] bool can_undo() const { return !m_done.empty(); }
  [[nodiscard]] bool can_redo() const { return !m_undone.empty(); }

 private:
  std::deque<PlayState> m_done;
  std::vector<PlayState> m_undone;
};

}  // namespace gridlark
