/*
 * Two stacks of whole play states: undo and redo each pop one stack and push the caller's current
 * state onto the other, and a new move empties the redo stack.
 */
#include "core/play/play_history.h"

namespace gridlark {

void PlayHistory::clear() {
  m_done.clear();
  m_undone.clear();
}

void PlayHistory::record(const PlayState& before) {
  m_done.push_back(before);
  // The oldest move is dropped from the front, so the done stack never holds more than
  // kMostUndoSteps states.
  if (m_done.size() > kMostUndoSteps) m_done.pop_front();
  m_undone.clear();
}

std::optional<PlayState> PlayHistory::undo(const PlayState& now) {
  if (m_done.empty()) return std::nullopt;
  PlayState back = m_done.back();
  m_done.pop_back();
  m_undone.push_back(now);
  return back;
}

std::optional<PlayState> PlayHistory::redo(const PlayState& now) {
  if (m_undone.empty()) return std::nullopt;
  PlayState forward = m_undone.back();
  m_undone.pop_back();
  m_done.push_back(now);
  return forward;
}

}  // namespace gridlark
