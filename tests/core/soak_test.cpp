// Thousands of seeded generations in a row, as a long session of the game runs them, each
// checked against what every finished puzzle must hold. GRIDLARK_SOAK_COUNT sets the number
// of generations per language (the sanitizer build runs fewer).

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "core/files/file_io.h"
#include "core/files/puzzle_file.h"
#include "core/game.h"
#include "tests/support/fakes.h"
#include "tests/support/game_fixture.h"
#include "tests/support/puzzle_checks.h"
#include "tests/support/temp_folder.h"

namespace gridlark {
namespace {

constexpr int kDefaultGenerations = 4000;
constexpr int kGames = 4;  // games with seeds of their own, each generating in a row

int generations_per_language() {
  const char* text = std::getenv("GRIDLARK_SOAK_COUNT");
  if (text == nullptr || *text == '\0') return kDefaultGenerations;
  return std::max(kGames, std::atoi(text));
}

// The files the game writes go to memory when the system has /dev/shm: every save is a
// durable write, and the disk would set the pace instead of the game.
class MemoryFolder {
 public:
  MemoryFolder() {
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec)) {
      std::string pattern = "/dev/shm/gridlark-soak-XXXXXX";
      if (::mkdtemp(pattern.data()) != nullptr) m_path = pattern;
    }
    if (m_path.empty()) m_path = m_fallback.path();
  }
  ~MemoryFolder() {
    std::error_code ignored;
    if (m_path != m_fallback.path()) std::filesystem::remove_all(m_path, ignored);
  }
  MemoryFolder(const MemoryFolder&) = delete;
  MemoryFolder& operator=(const MemoryFolder&) = delete;
  [[nodiscard]] const std::filesystem::path& path() const { return m_path; }

 private:
  TempFolder m_fallback;
  std::filesystem::path m_path;
};

// Everything a finished generation must leave behind.
::testing::AssertionResult finished_whole(const Game& game, const RecordingMessages& messages,
                                          const std::filesystem::path& files) {
  if (!messages.shown.empty()) return ::testing::AssertionFailure() << "message: " << messages.shown.front().text;
  if (game.view().turn_timer_running) return ::testing::AssertionFailure() << "the turn timer still runs";
  // At most 400 turns that each letter or block a cell, the turn that finds no crossing
  // cell, and the one run right after the save.
  if (game.builder().turns() > 402) return ::testing::AssertionFailure() << game.builder().turns() << " turns";
  const auto& used = game.builder().used_words();
  if (auto whole = is_finished_puzzle(game.solution(), used); !whole) return whole;

  const auto saved = read_file(files / "entre.txt");
  if (!saved) return ::testing::AssertionFailure() << "no entre.txt";
  const PuzzleFileContent content = read_puzzle(*saved);
  if (!content.has_grid() || grid_from_rows(content.rows) != game.solution())
    return ::testing::AssertionFailure() << "entre.txt does not load back to the grid";
  const auto words = sorted_puzzle_words(used);
  if (content.words != words) return ::testing::AssertionFailure() << "entre.txt does not list the words";
  if (game.play().words() != words) return ::testing::AssertionFailure() << "the list shown is not the puzzle's";
  return ::testing::AssertionSuccess();
}

class Soak : public ::testing::TestWithParam<const char*> {};

TEST_P(Soak, EveryGenerationFinishesWholeAndSavesWhatItShows) {
  const std::string language = GetParam();
  const int per_game = generations_per_language() / kGames;
  MemoryFolder files;
  for (std::uint32_t seed = 1; seed <= kGames; ++seed) {
    RecordingMessages messages;
    Game game({GRIDLARK_DATA, files.path()}, messages, seed);
    game.settings().set_language_code(language);
    for (int n = 1; n <= per_game; ++n) {
      game.start_puzzle();
      run_ticks(game);
      const auto result = finished_whole(game, messages, files.path());
      ASSERT_TRUE(result) << "game seed " << seed << ", generation " << n;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, Soak, ::testing::Values("En", "Fr"),
                         [](const auto& p) { return std::string(p.param); });

}  // namespace
}  // namespace gridlark
