/*
 * Writes and parses the player's record file. It holds a header line, one totals line per row, a
 * streak line and one line per remembered puzzle, each "name=" followed by comma-separated fields.
 * read_record rejects the whole file if any line fails to parse, a count exceeds its limit, a
 * puzzle key repeats, or the remembered puzzles do not fit inside the totals. RecordStore::load
 * gives an empty record for a missing name or a folder and sets a file it cannot read or parse
 * aside. When setting it aside fails, save then refuses to write, leaving the damaged file
 * untouched.
 */
#include "core/files/player_record.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "core/files/damaged_file.h"
#include "core/files/field_reader.h"
#include "core/files/file_io.h"

namespace gridlark {
namespace {

constexpr std::string_view kHeader = "Gridlark record 1";
constexpr std::array<std::string_view, kRecordRows> kRowNames = {"easy", "medium", "hard", "daily"};
constexpr std::string_view kNone = "-";

// The comma-separated fields after "key=", exactly `count` of them; nothing otherwise.
std::optional<std::vector<std::string_view>> fields_of(std::string_view line, std::string_view key,
                                                       std::size_t count) {
  // The line must be longer than the name so the '=' test stays in range: "easy" and "easyx=1" are
  // both rejected.
  if (line.size() <= key.size() || line.substr(0, key.size()) != key || line[key.size()] != '=') return std::nullopt;
  line.remove_prefix(key.size() + 1);
  std::vector<std::string_view> fields;
  for (;;) {
    const auto comma = line.find(',');
    // substr with npos takes the rest of the line as the last field, and empty fields count:
    // "1,,2" has three.
    fields.push_back(line.substr(0, comma));
    // Splitting stops once there is a field too many: with count 4, "1,2,3,4,5" stops at five
    // fields and is rejected.
    if (comma == std::string_view::npos || fields.size() > count) break;
    line.remove_prefix(comma + 1);
  }
  if (fields.size() != count) return std::nullopt;
  return fields;
}

// A day written YYYY-MM-DD, or "-" for none: nullopt inside when none, nothing when wrong.
std::optional<std::optional<CalendarDate>> day_field(std::string_view text) {
  // The outer optional tells whether the text was valid, the inner whether it names a day.
  if (text == kNone) return std::optional<CalendarDate>();
  const auto date = parse_iso_date(text);
  if (!date) return std::nullopt;
  return std::optional<CalendarDate>(*date);
}

std::string day_text(const std::optional<CalendarDate>& day) { return day ? iso_date(*day) : std::string(kNone); }

bool is_key(std::string_view key) {
  // Keys hold only ASCII letters, digits, '-' and '#', never a comma, so a key cannot split its
  // line into extra fields.
  if (key.empty() || key.size() > kLongestPuzzleKey) return false;
  return std::all_of(key.begin(), key.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '#';
  });
}

std::optional<RowTotals> read_totals(std::string_view line, std::string_view name) {
  const auto fields = fields_of(line, name, 4);
  if (!fields) return std::nullopt;
  RowTotals totals;
  const auto started = digits_number<int>((*fields)[0], kMostRecordedCount);
  const auto solved = digits_number<int>((*fields)[1], kMostRecordedCount);
  const auto clean = digits_number<int>((*fields)[2], kMostRecordedCount);
  // The counts must nest, clean at most solved at most started: "3,2,1,95" reads, "1,2,0,-" does
  // not.
  if (!started || !solved || !clean || *clean > *solved || *solved > *started) return std::nullopt;
  totals.started = *started;
  totals.solved = *solved;
  totals.solved_without_hints = *clean;
  if ((*fields)[3] != kNone) {
    const auto best = digits_number<std::int64_t>((*fields)[3], kMostRecordedSeconds);
    if (!best) return std::nullopt;
    totals.best_seconds = *best;
  }
  // A best time goes with the first solve, and only with a solve.
  if (totals.best_seconds.has_value() != (totals.solved > 0)) return std::nullopt;
  return totals;
}

std::optional<DailyStreak> read_streak(std::string_view line) {
  const auto fields = fields_of(line, "streak", 3);
  if (!fields) return std::nullopt;
  const auto current = digits_number<int>((*fields)[0], kMostRecordedCount);
  const auto longest = digits_number<int>((*fields)[1], kMostRecordedCount);
  const auto last_day = day_field((*fields)[2]);
  if (!current || !longest || !last_day || *current > *longest) return std::nullopt;
  // A running streak needs a last day and a zero streak has none: "0,4,-" reads, "2,4,-" does not.
  if ((*current > 0) != last_day->has_value()) return std::nullopt;
  return DailyStreak{*current, *longest, *last_day};
}

std::optional<RecordedPuzzle> read_puzzle(std::string_view line) {
  const auto fields = fields_of(line, "puzzle", 6);
  if (!fields) return std::nullopt;
  RecordedPuzzle puzzle;
  if (!is_key((*fields)[0])) return std::nullopt;
  puzzle.key = std::string((*fields)[0]);
  const auto level = difficulty_from_name((*fields)[1]);
  // The name must read back as difficulty_name writes it, so only the exact spelling format_record
  // produces is accepted.
  if (!level || difficulty_name(*level) != (*fields)[1]) return std::nullopt;
  puzzle.level = *level;
  const auto day = day_field((*fields)[2]);
  if (!day) return std::nullopt;
  puzzle.day = *day;
  if ((*fields)[3] != "started" && (*fields)[3] != "solved") return std::nullopt;
  puzzle.solved = (*fields)[3] == "solved";
  const auto seconds = digits_number<std::int64_t>((*fields)[4], kMostRecordedSeconds);
  const auto hints = digits_number<int>((*fields)[5], kMostRecordedCount);
  if (!seconds || !hints) return std::nullopt;
  // A puzzle only started must record zero seconds and zero hints.
  if (!puzzle.solved && (*seconds != 0 || *hints != 0)) return std::nullopt;
  puzzle.seconds = *seconds;
  puzzle.hints = *hints;
  return puzzle;
}

// The rows a puzzle counts in: its level's (when graded) and the day's (for a day's puzzle).
std::vector<std::size_t> rows_of(const RecordedPuzzle& puzzle) {
  std::vector<std::size_t> rows;
  // A level other than these three adds no level row, so such a puzzle counts only in the daily
  // row, if it has a day.
  if (puzzle.level == Difficulty::Easy) rows.push_back(static_cast<std::size_t>(RecordRow::Easy));
  if (puzzle.level == Difficulty::Medium) rows.push_back(static_cast<std::size_t>(RecordRow::Medium));
  if (puzzle.level == Difficulty::Hard) rows.push_back(static_cast<std::size_t>(RecordRow::Hard));
  if (puzzle.day) rows.push_back(static_cast<std::size_t>(RecordRow::Daily));
  return rows;
}

// True when the puzzles remembered agree with the totals: the totals count every puzzle
// remembered (and the forgotten ones too), so no row remembers more puzzles started, solved
// or solved without hints than it counts, and no solve remembered beats the best time.
bool puzzles_agree_with_totals(const PlayerRecord& record) {
  // Per-row counts of the remembered puzzles, starting at zero, compared with the stored totals
  // below.
  std::array<RowTotals, kRecordRows> listed{};
  for (const RecordedPuzzle& puzzle : record.puzzles) {
    for (const std::size_t row : rows_of(puzzle)) {
      const RowTotals& totals = record.totals[row];
      ++listed[row].started;
      if (!puzzle.solved) continue;
      ++listed[row].solved;
      if (puzzle.hints == 0) ++listed[row].solved_without_hints;
      // A remembered solve in a row with no best time, or faster than that best, contradicts the
      // totals.
      if (!totals.best_seconds || puzzle.seconds < *totals.best_seconds) return false;
    }
  }
  for (std::size_t row = 0; row < kRecordRows; ++row) {
    const RowTotals& totals = record.totals[row];
    if (listed[row].started > totals.started || listed[row].solved > totals.solved ||
        listed[row].solved_without_hints > totals.solved_without_hints) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string format_record(const PlayerRecord& record) {
  std::string out;
  const auto line = [&](std::string_view text) { print_line(out, text); };
  line(kHeader);
  for (std::size_t row = 0; row < kRecordRows; ++row) {
    const RowTotals& totals = record.totals[row];
    // Rows are written in kRowNames order, which read_record expects line for line.
    line(std::string(kRowNames[row]) + "=" + std::to_string(totals.started) + "," + std::to_string(totals.solved) +
         "," + std::to_string(totals.solved_without_hints) + "," +
         (totals.best_seconds ? std::to_string(*totals.best_seconds) : std::string(kNone)));
  }
  line("streak=" + std::to_string(record.streak.current) + "," + std::to_string(record.streak.longest) + "," +
       day_text(record.streak.last_day));
  for (const RecordedPuzzle& puzzle : record.puzzles) {
    line("puzzle=" + puzzle.key + "," + std::string(difficulty_name(puzzle.level)) + "," + day_text(puzzle.day) +
         "," + (puzzle.solved ? "solved" : "started") + "," + std::to_string(puzzle.seconds) + "," +
         std::to_string(puzzle.hints));
  }
  return out;
}

std::optional<PlayerRecord> read_record(std::string_view bytes) {
  if (bytes.size() > kLargestRecordFile) return std::nullopt;
  const auto lines = crlf_lines(bytes);
  // The header, one line per row and the streak; more than kMostPuzzlesKept puzzle lines after
  // them rejects the file.
  constexpr std::size_t kHeadLines = 2 + kRecordRows;
  if (!lines || lines->size() < kHeadLines || lines->size() > kHeadLines + kMostPuzzlesKept ||
      (*lines)[0] != kHeader) {
    return std::nullopt;
  }
  PlayerRecord record;
  for (std::size_t row = 0; row < kRecordRows; ++row) {
    const auto totals = read_totals((*lines)[1 + row], kRowNames[row]);
    if (!totals) return std::nullopt;
    record.totals[row] = *totals;
  }
  const auto streak = read_streak((*lines)[1 + kRecordRows]);
  if (!streak) return std::nullopt;
  record.streak = *streak;
  std::set<std::string, std::less<>> keys;
  for (std::size_t i = kHeadLines; i < lines->size(); ++i) {
    auto puzzle = read_puzzle((*lines)[i]);
    // A repeated puzzle key rejects the whole file rather than keeping either copy.
    if (!puzzle || !keys.insert(puzzle->key).second) return std::nullopt;
    record.puzzles.push_back(std::move(*puzzle));
  }
  if (!puzzles_agree_with_totals(record)) return std::nullopt;
  return record;
}

PlayerRecord RecordStore::load() const {
  m_damaged_in_place = false;
  std::error_code ec;
  // symlink_status looks at a link itself, so a link never reads as missing or as a folder here.
  const auto status = std::filesystem::symlink_status(m_path, ec);
  if (ec || !std::filesystem::exists(status)) return {};
  // A folder under the name gives an empty record and is not set aside.
  if (std::filesystem::is_directory(status)) return {};
  if (const auto bytes = read_file(m_path, kLargestRecordFile)) {
    if (auto record = read_record(*bytes)) return std::move(*record);
  }
  // When keep_damaged_file returns nothing, the damaged file is still under the name, and save
  // must not replace it.
  m_damaged_in_place = !keep_damaged_file(m_path).has_value();
  return {};
}

bool RecordStore::save(const PlayerRecord& record) const {
  // The record is written whole, so it must already hold every puzzle and total to be kept.
  return !m_damaged_in_place && write_file_atomically(m_path, format_record(record));
}

}  // namespace gridlark
