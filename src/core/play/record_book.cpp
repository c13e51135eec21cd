/*
 * Keeps a record of puzzles by key. Starting one adds it once and counts it in its rows; solving
 * one fixes its time and hints, moves it to the end and updates the row totals and the daily
 * streak. summary works out median times, recent solve times per level and whether the streak
 * still stands, from the puzzles kept and the totals. The list of puzzles is capped and drops the
 * oldest first, while the row totals keep counting.
 */
#include "core/play/record_book.h"

#include <algorithm>

namespace gridlark {
namespace {

// The rows a puzzle counts in: its level's (when graded) and the day's (for a day's puzzle).
std::vector<RecordRow> rows_of(Difficulty level, const std::optional<CalendarDate>& day) {
  // Only Easy, Medium and Hard add a level row; a dated puzzle adds Daily as well, so a graded
  // daily puzzle counts in two rows.
  std::vector<RecordRow> rows;
  if (level == Difficulty::Easy) rows.push_back(RecordRow::Easy);
  if (level == Difficulty::Medium) rows.push_back(RecordRow::Medium);
  if (level == Difficulty::Hard) rows.push_back(RecordRow::Hard);
  if (day) rows.push_back(RecordRow::Daily);
  return rows;
}

void add_one(int& count) {
  // Counts stop at kMostRecordedCount instead of overflowing.
  if (count < kMostRecordedCount) ++count;
}

std::optional<std::int64_t> median(std::vector<std::int64_t> times) {
  if (times.empty()) return std::nullopt;
  std::sort(times.begin(), times.end());
  const std::size_t middle = times.size() / 2;
  // With an even count the two middle times are averaged by integer division: 40 and 45 give 42.
  if (times.size() % 2 == 1) return times[middle];
  return (times[middle - 1] + times[middle]) / 2;
}

std::size_t level_index(Difficulty level) {
  // Every level other than Easy and Medium maps to index 2.
  return level == Difficulty::Easy ? 0 : level == Difficulty::Medium ? 1 : 2;
}

}  // namespace

std::string record_key(const PuzzleNumber& number, std::string_view digest, const std::optional<CalendarDate>& day) {
  // An unnumbered puzzle's key is "#" plus at most the first kLongestPuzzleKey - 1 characters of
  // the digest, so it is never longer than kLongestPuzzleKey.
  if (!number.numbered()) return "#" + std::string(digest.substr(0, kLongestPuzzleKey - 1));
  // A numbered key joins the number and the language code (12 and en give "12-en"); a day's puzzle
  // adds its ISO date with the dashes taken out.
  std::string key = std::to_string(number.value()) + "-" + number.language_code();
  if (day) {
    std::string date = iso_date(*day);
    date.erase(std::remove(date.begin(), date.end(), '-'), date.end());
    key += "-" + date;
  }
  return key;
}

const std::vector<std::int64_t>& RecordSummary::solves_of(Difficulty level) const {
  return recent_solves[level_index(level)];
}

bool RecordSummary::empty() const {
  // The summary is empty when no row counts a started puzzle.
  return std::all_of(rows.begin(), rows.end(), [](const RowFigures& row) { return row.started == 0; });
}

bool RecordSummary::has_solve_times() const {
  return std::any_of(recent_solves.begin(), recent_solves.end(), [](const auto& times) { return !times.empty(); });
}

std::vector<RecordedPuzzle>::iterator RecordBook::find(std::string_view key) {
  return std::find_if(m_record.puzzles.begin(), m_record.puzzles.end(),
                      [&](const RecordedPuzzle& puzzle) { return puzzle.key == key; });
}

void RecordBook::forget_oldest() {
  while (m_record.puzzles.size() > kMostPuzzlesKept) m_record.puzzles.erase(m_record.puzzles.begin());
}

bool RecordBook::note_started(const RecordedIdentity& puzzle) {
  // An empty key, or a key already recorded, changes nothing, so starting the same puzzle twice
  // counts once.
  if (puzzle.key.empty() || find(puzzle.key) != m_record.puzzles.end()) return false;
  for (const RecordRow row : rows_of(puzzle.level, puzzle.day)) add_one(m_record.row(row).started);
  m_record.puzzles.push_back(RecordedPuzzle{puzzle.key, puzzle.level, puzzle.day, false, 0, 0});
  forget_oldest();
  return true;
}

bool RecordBook::note_solved(const RecordedIdentity& puzzle, std::int64_t seconds, int hints) {
  if (puzzle.key.empty()) return false;
  // A solve of a puzzle never noted counts its start first; a puzzle already solved is not counted
  // again.
  note_started(puzzle);
  const auto found = find(puzzle.key);
  if (found == m_record.puzzles.end() || found->solved) return false;

  RecordedPuzzle solved = *found;
  solved.solved = true;
  solved.seconds = std::clamp<std::int64_t>(seconds, 0, kMostRecordedSeconds);
  solved.hints = std::clamp(hints, 0, kMostRecordedCount);
  // The record's order is the order of events: the solve moves the puzzle to the end.
  m_record.puzzles.erase(found);
  m_record.puzzles.push_back(solved);

  for (const RecordRow row : rows_of(solved.level, solved.day)) {
    RowTotals& totals = m_record.row(row);
    add_one(totals.solved);
    if (solved.hints == 0) add_one(totals.solved_without_hints);
    // best_seconds takes this solve's time when none is set yet, otherwise the smaller of the two.
    totals.best_seconds = std::min(totals.best_seconds.value_or(solved.seconds), solved.seconds);
  }

  if (solved.day) {
    DailyStreak& streak = m_record.streak;
    const std::int64_t day = day_number(*solved.day);
    // No previous day, or a gap of two days or more, starts a new streak of 1; the next day
    // extends it; the same day or an earlier one leaves it unchanged.
    if (!streak.last_day || day > day_number(*streak.last_day) + 1) {
      streak.current = 1;
      streak.last_day = solved.day;
    } else if (day == day_number(*streak.last_day) + 1) {
      add_one(streak.current);
      streak.last_day = solved.day;
    }
    streak.longest = std::max(streak.longest, streak.current);
  }
  return true;
}

RecordSummary RecordBook::summary(const CalendarDate& today) const {
  RecordSummary summary;
  std::array<std::vector<std::int64_t>, kRecordRows> times;
  for (const RecordedPuzzle& puzzle : m_record.puzzles) {
    if (!puzzle.solved) continue;
    // Times come only from the puzzles still kept, so medians cover those puzzles while the totals
    // count every one ever recorded.
    for (const RecordRow row : rows_of(puzzle.level, puzzle.day)) times[static_cast<std::size_t>(row)].push_back(puzzle.seconds);
    // Only graded puzzles feed the per-level solve times, in record order.
    if (puzzle.level != Difficulty::Any) summary.recent_solves[level_index(puzzle.level)].push_back(puzzle.seconds);
  }
  for (std::size_t row = 0; row < kRecordRows; ++row) {
    const RowTotals& totals = m_record.totals[row];
    summary.rows[row] = RowFigures{totals.started, totals.solved, totals.solved_without_hints, totals.best_seconds,
                                   median(times[row])};
  }
  for (auto& recent : summary.recent_solves) {
    // Each level keeps only its last kChartedSolves times, the most recent solves.
    if (recent.size() > kChartedSolves) recent.erase(recent.begin(), recent.end() - kChartedSolves);
  }
  const DailyStreak& streak = m_record.streak;
  // A streak still stands on the day after its last day; a clock set back before its last
  // day breaks nothing.
  const bool standing = streak.last_day && is_real_date(today) && day_number(today) <= day_number(*streak.last_day) + 1;
  // With a last day d, today d + 1 shows the stored count and today d + 2 shows 0, though the
  // stored count stays until a solve starts a new streak.
  summary.current_streak = standing ? streak.current : 0;
  summary.longest_streak = streak.longest;
  return summary;
}

}  // namespace gridlark
