#pragma once
// The undo and redo history of the puzzle in play: the player's board and which of the
// puzzle's words are placed, as they were before each move and before each undo.

#include <optional>
#include <vector>

#include "core/puzzle/grid.h"

namespace gridlark {

struct PlayState {
  Grid player;
  std::vector<bool> placed;  // by the word's place in the puzzle's list

  friend bool operator==(const PlayState&, const PlayState&) = default;
};

class PlayHistory {
 public:
  // Forgets every move.
  void clear();
  // Records a move that changed `before` into something else; the moves undone so far can
  // no longer be redone.
  void record(const PlayState& before);
  // The state before the last move, given the state now; nothing when no move is left.
  std::optional<PlayState> undo(const PlayState& now);
  // The state the last undo left, given the state now; nothing when none is.
  std::optional<PlayState> redo(const PlayState& now);

  [[nodiscard]] bool can_undo() const { return !m_done.empty(); }
  [[nodiscard]] bool can_redo() const { return !m_undone.empty(); }

 private:
  std::vector<PlayState> m_done;
  std::vector<PlayState> m_undone;
};

}  // namespace gridlark
