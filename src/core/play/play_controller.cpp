/*
 * Runs the play of one puzzle. Each move goes through the session, which changes the player's grid
 * on the painted board, and then through after_move or return_to into settle. Settle recolours
 * placed words, recomputes solved, starts or stops the clock and saves progress to the store. A
 * move that changes nothing touches neither history nor save, and undo and redo swap whole
 * PlayStates (player grid plus placed flags) with the history. Keys become the same moves, and
 * typed letters pick words by prefix.
 */
#include "core/play/play_controller.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/play/board_geometry.h"

namespace gridlark {
namespace {

// The player's board as play could have made it: a letter stays only where it is one of the
// puzzle's words' letters (placing and revealing write nothing else). Others become free.
Grid board_play_could_make(Grid player, const std::vector<std::string>& words) {
  // One flag per byte value, set for every letter of any word.
  std::array<bool, 256> word_letter{};
  for (const std::string& word : words)
    for (const char letter : word) word_letter[static_cast<unsigned char>(letter)] = true;
  for (int y = 1; y <= kGridSize; ++y)
    for (int x = 1; x <= kGridSize; ++x) {
      char& cell = player.at(x, y);
      // For example, with the words CAT and DOG, a kept Z becomes free while an A stays, wherever
      // it stands.
      if (is_lettered(cell) && !word_letter[static_cast<unsigned char>(cell)]) cell = kFreeCell;
    }
  return player;
}

// True when the word stands on the board as a whole run of the solution's open cells, across
// or down, of the word's length.
bool stands_in_a_run(const Grid& solution, const Grid& player, const std::string& word) {
  // Off-board cells and the solution's blocked cells both end a run.
  const auto open = [&](int x, int y) { return on_board(x, y) && !is_blocked(solution.at(x, y)); };
  for (const bool across : {true, false}) {
    const int dx = across ? 1 : 0;
    const int dy = across ? 0 : 1;
    for (int y = 1; y <= kGridSize; ++y)
      for (int x = 1; x <= kGridSize; ++x) {
        // Only a run's first cell starts a scan: the cell before it, to the left or above, must be
        // closed.
        if (!open(x, y) || open(x - dx, y - dy)) continue;
        std::string run;
        // The run is read to its end from the player's grid, so a word matches only a run of
        // exactly its length; a shorter word inside a longer run does not count.
        for (int cx = x, cy = y; open(cx, cy); cx += dx, cy += dy) run.push_back(player.at(cx, cy));
        if (run == word) return true;
      }
  }
  return false;
}

}  // namespace

PlayController::PlayController(const Grid& solution, PaintedBoard& board, WordListLabels& word_list,
                               const PuzzleStore& store, Colour word_colour)
    : m_solution(solution),
      m_board(board),
      m_list(word_list),
      m_store(store),
      m_word_colour(word_colour),
      m_session(solution, board) {}

// --- The puzzle in play ---------------------------------------------------------------------

void PlayController::stop_play() {
  // The board and chosen word are cleared first, then all per-puzzle state; with nothing in play,
  // follow_clock keeps the clock stopped.
  m_session.clear_board();
  m_session.choose_word({});
  m_in_play = false;
  m_solved = false;
  m_paused = false;
  m_hints = 0;
  m_history.clear();
  m_typed.clear();
  m_words.clear();
  m_placed.clear();
  m_digest.clear();
  m_clock.reset();
  follow_clock();
}

void PlayController::start_play(std::optional<std::vector<std::string>> words, std::string digest) {
  // Starting always stops the previous puzzle first, so no history, placed marks, hints or time
  // carry over.
  stop_play();
  m_session.set_out();
  m_digest = std::move(digest);
  m_in_play = true;
  // Without a word list, m_words and m_placed stay empty and show_placed does nothing.
  if (words) {
    m_words = std::move(*words);
    m_placed.assign(m_words.size(), false);
    m_list.fill(m_words, kHighlight);
    show_placed();
  }
  follow_clock();
}

bool PlayController::restore_progress() {
  if (!m_in_play) return false;
  // Progress is looked up in the store by this puzzle's digest, with the solution passed along.
  const auto progress = m_store.read_progress(m_digest, m_solution);
  return progress && restore_progress(*progress);
}

bool PlayController::restore_progress(const Progress& kept) {
  // Progress whose digest is another puzzle's is refused, and nothing changes.
  if (!m_in_play || kept.puzzle_digest != m_digest) return false;
  const Progress* progress = &kept;
  // What play could not have made is dropped, the rest kept: letters that are no word's, and
  // placed marks for words that do not stand on the board.
  const Grid board = m_words.empty() ? progress->player : board_play_could_make(progress->player, m_words);
  m_session.restore_player_grid(board);
  for (const int label : progress->placed_labels) {
    const auto word = m_list.word_index_at(label);
    // A placed label counts only if the list maps it to a word whose index is in range and that
    // word stands as a whole run on the restored board.
    if (word && *word < m_placed.size() && stands_in_a_run(m_solution, board, m_words[*word])) m_placed[*word] = true;
  }
  m_clock.reset(progress->seconds);
  m_hints = progress->hints;
  m_solved = m_session.solved();
  // A solved board is never restored as paused.
  m_paused = progress->paused && !m_solved;
  show_placed();
  // The clock then counts on from the restored seconds if nothing holds it.
  follow_clock();
  return true;
}

std::optional<Progress> PlayController::progress() const {
  if (!m_in_play) return std::nullopt;
  Progress progress{m_digest, m_session.player_grid(), m_clock.seconds(), m_hints, {}, m_paused};
  // Placed marks are stored by label, not by word index; a word the list shows under no label is
  // left out.
  for (std::size_t word = 0; word < m_placed.size(); ++word) {
    if (!m_placed[word]) continue;
    if (const auto label = m_list.label_of_word(word)) progress.placed_labels.push_back(*label);
  }
  return progress;
}

void PlayController::save_progress(bool durable) const {
  // m_progress_kept records whether the store took the save; nothing is saved when no puzzle is in
  // play.
  if (const auto kept = progress()) m_progress_kept = m_store.save_progress(*kept, durable);
}

void PlayController::count_hint() { m_hints = std::min(m_hints + 1, kMostProgressHints); }

// --- Moves ----------------------------------------------------------------------------------

PlayState PlayController::state() const { return {m_session.player_grid(), m_placed}; }

void PlayController::show_placed() {
  if (!m_words.empty()) m_list.show_placed(m_placed, kHighlight, m_word_colour);
}

void PlayController::follow_clock() {
  // The clock counts only when all five hold: in play, unsolved, window not minimized, not paused
  // and no hold outstanding.
  if (m_in_play && !m_solved && !m_minimized && !m_paused && m_holds == 0) {
    m_clock.start();
  } else {
    m_clock.stop();
  }
}

PlayNews PlayController::settle(PlayEvent event) {
  show_placed();
  const bool was_solved = m_solved;
  // Solved is recomputed from the session after every move, and counts only while a puzzle is in
  // play.
  m_solved = m_in_play && m_session.solved();
  follow_clock();
  save_progress();
  PlayNews news{event};
  // This is true only on the move that turns an unsolved board solved; later moves on a solved
  // board report false.
  news.solved = m_solved && !was_solved;
  // Unlike solved, this holds on every settled move while the board stays full and unsolved, not
  // only on the first.
  news.full_but_wrong = !m_solved && m_session.board_full();
  return news;
}

PlayNews PlayController::after_move(const PlayState& before, PlayEvent event) {
  // A move that changes neither the grid nor the placed marks is reported, but it is not recorded
  // or saved.
  if (state() == before) return {event};
  // The history keeps the state from before the move, so undo brings it back.
  m_history.record(before);
  return settle(event);
}

PlayNews PlayController::return_to(const std::optional<PlayState>& back, PlayEvent event) {
  // An empty history step yields no news at all.
  if (!back) return {};
  m_board.clear_marks();
  m_session.restore_player_grid(back->player);
  // The placed marks are swapped in whole, and the old ones are kept to find which word changed.
  const std::vector<bool> was_placed = std::exchange(m_placed, back->placed);
  PlayNews news = settle(event);
  // Only the first word whose placed mark differs is reported; for example, undoing a placement
  // reports that word with word_placed false.
  for (std::size_t i = 0; i < m_placed.size() && i < was_placed.size(); ++i) {
    if (m_placed[i] == was_placed[i]) continue;
    news.word = m_words[i];
    news.word_placed = m_placed[i];
    break;
  }
  return news;
}

PlayNews PlayController::press_at(double x_twips, double y_twips) {
  // When the session selects no cell, the typed prefix is kept and nothing is reported.
  if (!m_session.select_cell_at(x_twips, y_twips)) return {};
  m_typed.clear();
  return {PlayEvent::Selected};
}

PlayNews PlayController::choose_word(int label_index) {
  const auto word = m_list.word_at(label_index);
  if (!word) return {};
  m_list.frame(label_index);
  m_session.choose_word(*word);
  return {PlayEvent::Chosen};
}

PlayNews PlayController::place_chosen_word(int label_index) {
  // The label gives only the word's index; the word placed is the one chosen in the session.
  const auto word = m_list.word_index_at(label_index);
  if (!word) return {};
  const PlayState before = state();
  m_board.clear_marks();
  switch (m_session.place_chosen_word()) {
    case Placement::Placed:
      // The flag is set before after_move compares states, so placing a word whose letters were
      // already all on the board still counts as a change.
      if (*word < m_placed.size()) m_placed[*word] = true;
      return after_move(before, PlayEvent::Placed);
    // These outcomes and Ignored return before after_move, so neither the history nor the save is
    // touched.
    case Placement::UseDifferentCell:
      return {PlayEvent::UseDifferentCell};
    case Placement::DoesNotFit:
      return {PlayEvent::DoesNotFit};
    case Placement::Ignored:
      break;
  }
  return {};
}

PlayNews PlayController::erase_selected_cell() {
  const PlayState before = state();
  m_board.clear_marks();
  m_session.erase_selected_cell();
  const PlayNews news = after_move(before, PlayEvent::Erased);
  // after_move's news is dropped when nothing changed, so erasing an empty cell reports nothing
  // rather than Erased.
  return state() == before ? PlayNews{} : news;
}

PlayNews PlayController::undo() {
  if (!m_in_play) return {};
  // The history receives the current state and gives back the state to return to, if there is one.
  return return_to(m_history.undo(state()), PlayEvent::Undone);
}

PlayNews PlayController::redo() {
  if (!m_in_play) return {};
  return return_to(m_history.redo(state()), PlayEvent::Redone);
}

PlayNews PlayController::check_board() {
  if (!m_in_play) return {};
  m_board.clear_marks();
  // Every check marks afresh the cells the session reports wrong, and it counts as one hint even
  // when no cell is wrong.
  for (const GridPosition& cell : m_session.wrong_cells()) m_board.mark_wrong(cell.x, cell.y);
  count_hint();
  // A check changes no grid and so never settles; it saves here directly so the hint is kept.
  save_progress();
  return {PlayEvent::Checked};
}

PlayNews PlayController::reveal_word() {
  if (!m_in_play) return {};
  const PlayState before = state();
  m_board.clear_marks();
  switch (m_session.reveal_word()) {
    case Reveal::Revealed: {
      count_hint();
      const std::string& word = m_session.revealed_word();
      // Only the first unplaced entry for the revealed word is marked, so a word listed twice gets
      // one mark per reveal.
      for (std::size_t i = 0; i < m_words.size(); ++i)
        if (m_words[i] == word && !m_placed[i]) {
          m_placed[i] = true;
          break;
        }
      // The hint is counted before after_move, so the save it makes includes that hint.
      PlayNews news = after_move(before, PlayEvent::Revealed);
      news.word = word;
      news.word_placed = true;
      return news;
    }
    case Reveal::AlreadyInPlace:
      return {PlayEvent::AlreadyInPlace};
    case Reveal::Ignored:
      break;
  }
  return {};
}

// --- Keys -----------------------------------------------------------------------------------

bool PlayController::choose_typed_word(const std::string& typed) {
  // Labels are tried in order; the first word whose length matches the selected cell's across or
  // down run and that starts with the typed letters is chosen.
  for (int i = 0; i < kLabelCount; ++i) {
    const auto word = m_list.word_at(i);
    if (!word) continue;
    const int length = static_cast<int>(word->size());
    if (length != m_session.across_run_length() && length != m_session.down_run_length()) continue;
    // The comparison also fails when the word is shorter than the prefix.
    if (word->compare(0, typed.size(), typed) != 0) continue;
    choose_word(i);
    return true;
  }
  return false;
}

PlayNews PlayController::type_letter(char letter) {
  if (!m_in_play || !on_board(m_session.selected_x(), m_session.selected_y())) return {};
  // For example, after CA the letter T tries CAT; if no word fits, m_typed stays CA and the failed
  // prefix is returned in the news.
  const std::string typed = m_typed + letter;
  if (!choose_typed_word(typed)) return {PlayEvent::NoWordStarts, false, false, typed};
  m_typed = typed;
  return {PlayEvent::Chosen};
}

PlayNews PlayController::move_selection(int dx, int dy) {
  if (!m_session.move_selection(dx, dy)) return {};
  // A new selection starts typing afresh.
  m_typed.clear();
  return {PlayEvent::Selected};
}

PlayNews PlayController::jump_to_run(RunJump jump) {
  if (!m_in_play || !m_session.jump_to_run(jump)) return {};
  m_typed.clear();
  return {PlayEvent::Selected};
}

PlayNews PlayController::choose_next_word(int step) {
  if (!m_in_play) return {};
  m_typed.clear();
  const auto across = m_session.across_run_length();
  const auto down = m_session.down_run_length();
  // With no framed word, the search starts just before the first label when going forward, or just
  // past the last when going back.
  const int from = m_list.framed_word_label().value_or(step > 0 ? -1 : kLabelCount);
  for (int k = 1; k <= kLabelCount; ++k) {
    // The double modulo keeps the index within 0 to kLabelCount - 1 when stepping back: from 0
    // with step -1 and k = 1, (-1 % n + n) % n is n - 1.
    const int i = ((from + step * k) % kLabelCount + kLabelCount) % kLabelCount;
    const auto word = m_list.word_at(i);
    const auto entry = m_list.word_index_at(i);
    // Labels without a word, and words already placed, are skipped.
    if (!word || !entry || (*entry < m_placed.size() && m_placed[*entry])) continue;
    const int length = static_cast<int>(word->size());
    // One-letter words are never offered, and the word's length must match a run through the
    // selected cell.
    if (length > 1 && (length == across || length == down)) return choose_word(i);
  }
  return {PlayEvent::NoWordFits};
}

PlayNews PlayController::press_key(PlayKey key) {
  switch (key) {
    case PlayKey::Left:
      return move_selection(-1, 0);
    case PlayKey::Right:
      return move_selection(1, 0);
    case PlayKey::Up:
      return move_selection(0, -1);
    case PlayKey::Down:
      return move_selection(0, 1);
    case PlayKey::Enter: {
      if (!m_in_play) return {};
      m_typed.clear();
      const auto framed = m_list.framed_word_label();
      // Enter places the framed word only when a word has also been chosen in the session.
      const PlayNews news = framed && !m_session.chosen_word().empty() ? place_chosen_word(*framed) : PlayNews{};
      // Anything that places nothing, including an ignored placement, is reported as
      // NothingToPlace.
      return news.event == PlayEvent::Nothing ? PlayNews{PlayEvent::NothingToPlace} : news;
    }
    case PlayKey::Backspace:
      if (m_typed.empty()) return {};
      m_typed.pop_back();
      // The shortened prefix chooses again; once it is empty, the chosen word stays as it was, yet
      // Chosen is still reported.
      if (!m_typed.empty()) choose_typed_word(m_typed);
      return {PlayEvent::Chosen};
    case PlayKey::Delete:
      return erase_selected_cell();
    case PlayKey::Escape:
      m_typed.clear();
      return {};
    case PlayKey::NextAcrossRun:
      return jump_to_run(RunJump::NextAcross);
    case PlayKey::PreviousAcrossRun:
      return jump_to_run(RunJump::PreviousAcross);
    case PlayKey::NextDownRun:
      return jump_to_run(RunJump::NextDown);
    case PlayKey::PreviousDownRun:
      return jump_to_run(RunJump::PreviousDown);
    case PlayKey::NextRunWithEmptyCells:
      return jump_to_run(RunJump::NextWithEmptyCells);
    case PlayKey::Tab:
      return choose_next_word(1);
    case PlayKey::BackTab:
      return choose_next_word(-1);
  }
  return {};
}

// --- Clock ----------------------------------------------------------------------------------

void PlayController::set_minimized(bool minimized) {
  m_minimized = minimized;
  follow_clock();
}

bool PlayController::set_paused(bool paused) {
  // Pausing is refused with no puzzle in play or once it is solved; unpausing is always allowed.
  if (paused && (!m_in_play || m_solved)) return false;
  if (paused == m_paused) return false;
  m_paused = paused;
  follow_clock();
  // The paused flag is part of the progress, so the change is saved.
  save_progress();
  return true;
}

void PlayController::hold_clock(bool held) {
  if (held) {
    ++m_holds;
  } else if (m_holds > 0) {
    --m_holds;
  }
  follow_clock();
}

bool PlayController::in_progress() const {
  if (!m_in_play || m_solved) return false;
  bool lettered = false;
  // A single lettered cell on the player's grid is enough for the puzzle to count as in progress.
  for_each_cell([&](int x, int y) { lettered = lettered || is_lettered(m_session.player_grid().at(x, y)); });
  return lettered;
}

std::string PlayController::clock_text() const {
  // With no puzzle in play the clock text is empty rather than 0:00.
  return m_in_play ? PlayClock::format(m_clock.seconds()) : std::string();
}

}  // namespace gridlark
