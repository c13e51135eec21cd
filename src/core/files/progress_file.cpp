/*
 * Writes and reads the progress file line by line: header, puzzle digest, seconds, hints, an
 * optional pause line, the placed labels, then the 20 board rows. The reader accepts only the
 * writer's exact layout, bounded numbers, and a board whose blocks match the given solution.
 */
#include "core/files/progress_file.h"

#include <algorithm>
#include <vector>

#include "core/files/field_reader.h"

namespace gridlark {
namespace {

constexpr std::string_view kHeader = "Gridlark progress 1";
constexpr int kMostLabel = 100;

// The line must be the key followed by at least one character; the rest goes to digits_number with
// the bound. With an empty key the whole text is the number, and an empty text is refused.
template <typename Number>
std::optional<Number> field(std::string_view line, std::string_view key, Number most) {
  if (line.substr(0, key.size()) != key || line.size() == key.size()) return std::nullopt;
  return digits_number(line.substr(key.size()), most);
}

}  // namespace

std::string format_progress(const Progress& progress) {
  std::string out;
  const auto line = [&](std::string_view text) { print_line(out, text); };
  line(kHeader);
  line("puzzle=" + progress.puzzle_digest);
  // Clamped so that read_progress, which bounds by the same constants, always takes the file back.
  line("seconds=" + std::to_string(std::clamp<std::int64_t>(progress.seconds, 0, kMostProgressSeconds)));
  line("hints=" + std::to_string(std::clamp(progress.hints, 0, kMostProgressHints)));
  if (progress.paused) line("paused=1");
  std::string placed = "placed=";
  // Labels joined by commas, e.g. "placed=3,17"; no labels give "placed=".
  for (std::size_t i = 0; i < progress.placed_labels.size(); ++i) {
    if (i > 0) placed.push_back(',');
    placed.append(std::to_string(progress.placed_labels[i]));
  }
  line(placed);
  for (int y = 1; y <= kGridSize; ++y) {
    std::string row;
    for (int x = 1; x <= kGridSize; ++x) {
      const char cell = progress.player.at(x, y);
      row.push_back(is_free(cell) ? '.' : cell);
    }
    line(row);
  }
  return out;
}

std::optional<Progress> read_progress(std::string_view bytes, std::string_view expected_digest,
                                      const Grid& solution) {
  auto lines = crlf_lines(bytes);
  if (!lines || lines->empty() || (*lines)[0] != kHeader) return std::nullopt;
  Progress progress;
  // The pause line is the only one a file may have or not.
  if (lines->size() == 6 + kGridSize && (*lines)[4] == "paused=1") {
    progress.paused = true;
    lines->erase(lines->begin() + 4);
  }
  if (lines->size() != 5 + kGridSize) return std::nullopt;
  if ((*lines)[1] != "puzzle=" + std::string(expected_digest)) return std::nullopt;
  progress.puzzle_digest = expected_digest;
  const auto seconds = field<std::int64_t>((*lines)[2], "seconds=", kMostProgressSeconds);
  const auto hints = field<int>((*lines)[3], "hints=", kMostProgressHints);
  if (!seconds || !hints) return std::nullopt;
  progress.seconds = *seconds;
  progress.hints = *hints;
  std::string_view placed = (*lines)[4];
  if (placed.substr(0, 7) != "placed=") return std::nullopt;
  placed.remove_prefix(7);
  while (!placed.empty()) {
    const auto comma = placed.find(',');
    // An empty label is refused, so "3,,5" fails.
    const auto label = field<int>(placed.substr(0, comma), "", kMostLabel);
    if (!label) return std::nullopt;
    progress.placed_labels.push_back(*label);
    if (comma == std::string_view::npos) break;
    placed.remove_prefix(comma + 1);
    // A trailing comma, as in "3,", leaves nothing and fails.
    if (placed.empty()) return std::nullopt;
  }
  for (int y = 1; y <= kGridSize; ++y) {
    const std::string_view row = (*lines)[static_cast<std::size_t>(4 + y)];
    if (row.size() != kGridSize) return std::nullopt;
    for (int x = 1; x <= kGridSize; ++x) {
      const char cell = row[static_cast<std::size_t>(x - 1)];
      // A block must stand exactly where the solution has one.
      if ((cell == kBlockCell) != is_blocked(solution.at(x, y))) return std::nullopt;
      // Control bytes, space and DEL are refused; bytes above 0x7f pass.
      if (static_cast<unsigned char>(cell) < 0x21 || cell == 0x7f) return std::nullopt;
      progress.player.at(x, y) = cell == '.' ? kFreeCell : cell;
    }
  }
  return progress;
}

}  // namespace gridlark
