/*
 * Writes and reads the per-language daily save. format_daily joins a three-line header, the
 * progress text and the puzzle bytes. read_daily splits those bytes by counting CR LF lines, three
 * for the header and then kProgressLines for the progress, and everything after is the puzzle
 * file. Each part is then checked, and the progress must match the puzzle it follows.
 */
#include "core/files/daily_file.h"

#include "core/language.h"

namespace gridlark {
namespace {

constexpr std::string_view kHeader = "Gridlark daily 1";
// Five lines plus one per grid row, the fixed length of a progress block.
constexpr std::size_t kProgressLines = 5 + kGridSize;

// The first `count` lines of the bytes with their CR LF; nothing when there are fewer.
std::optional<std::string_view> first_lines(std::string_view bytes, std::size_t count) {
  std::size_t end = 0;
  for (std::size_t line = 0; line < count; ++line) {
    const auto found = bytes.find("\r\n", end);
    if (found == std::string_view::npos) return std::nullopt;
    end = found + 2;
  }
  // The slice ends just after the last CR LF, so the next part starts on a fresh line.
  return bytes.substr(0, end);
}

std::optional<std::string_view> value_of(std::string_view line, std::string_view key) {
  // substr clamps its length, so a line shorter than the key simply fails to match.
  if (line.substr(0, key.size()) != key) return std::nullopt;
  return line.substr(key.size());
}

}  // namespace

std::string daily_file_name(std::string_view language_code) {
  return is_french(language_code) ? "gridlark-daily-fr.txt" : "gridlark-daily-en.txt";
}

std::string format_daily(const DailySave& save) {
  return std::string(kHeader) + "\r\nday=" + iso_date(save.day) + "\r\nnumber=" +
         std::to_string(save.number.value()) + "\r\n" + format_progress(save.progress) + save.puzzle_bytes;
}

std::optional<DailySave> read_daily(std::string_view bytes, std::string_view language_code) {
  // The size bound is checked before any scanning.
  if (bytes.size() > kLargestDailyFile) return std::nullopt;
  const auto head = first_lines(bytes, 3);
  if (!head) return std::nullopt;
  const std::string_view rest = bytes.substr(head->size());
  const auto progress_bytes = first_lines(rest, kProgressLines);
  if (!progress_bytes) return std::nullopt;
  const std::string_view puzzle_bytes = rest.substr(progress_bytes->size());

  std::string_view lines = *head;
  const auto next_line = [&] {
    const auto end = lines.find("\r\n");
    const std::string_view line = lines.substr(0, end);
    // lines holds exactly three CR LF-ended lines from first_lines, so find succeeds on each of
    // the three calls below.
    lines.remove_prefix(end + 2);
    return line;
  };
  if (next_line() != kHeader) return std::nullopt;
  const auto day_text = value_of(next_line(), "day=");
  const auto number_text = value_of(next_line(), "number=");
  if (!day_text || !number_text) return std::nullopt;
  const auto day = parse_iso_date(*day_text);
  const auto number = PuzzleNumber::parse(*number_text);
  // Besides parsing, the number text must be decimal digits only.
  if (!day || !number || number_text->find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;

  if (puzzle_bytes.size() > kLargestPuzzleFile) return std::nullopt;
  const PuzzleFileContent content = read_puzzle(puzzle_bytes);
  if (!is_playable(content)) return std::nullopt;
  // The progress is tied to this puzzle through the digest of its exact bytes and the grid built
  // from its rows.
  auto progress = read_progress(*progress_bytes, puzzle_digest(puzzle_bytes), grid_from_rows(content.rows));
  if (!progress) return std::nullopt;
  // The stored number is taken in the caller's language, not in any language of the file.
  return DailySave{*day, PuzzleNumber(*number, language_code), std::string(puzzle_bytes), std::move(*progress)};
}

}  // namespace gridlark
