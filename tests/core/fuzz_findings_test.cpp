// Inputs with which the fuzz targets (fuzz/) broke a promise, kept so that each fault stays
// fixed. Each input is also in the target's seed corpus.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/files/file_io.h"
#include "core/files/progress_file.h"
#include "core/files/puzzle_file.h"
#include "core/files/word_lists.h"
#include "tests/support/game_fixture.h"

namespace gridlark {
namespace {

using ::testing::ElementsAre;

// fuzz_word_list: an entry holding a NUL (the free-cell mark) was kept as a word, and a
// word placed on the board then left a hole that the end of the generation blocked, so
// the saved puzzle listed a word that did not stand whole in its grid.
TEST(FuzzFindings, AWordListEntryHoldingANulIsNoWord) {
  const std::string bytes("MANUSCRIT\r\nA\xA5\0\0\0\0\0\0\0\r\nAMBULANCE\r\n", 33);
  EXPECT_THAT(parse_word_list(bytes, 9), ElementsAre("MANUSCRIT", "AMBULANCE"));

  TempFolder program;
  for (int length = 9; length <= 14; ++length) {
    std::string word(static_cast<std::size_t>(length), 'A');
    word[1] = '\0';
    GameFixture::write_list(program.path(), word_list_file_name("En", length), {word});
  }
  GameFixture fx(1, program.path());
  fx.game->start_puzzle();
  EXPECT_FALSE(fx.game->view().turn_timer_running) << "no seed word to start with";
  ASSERT_EQ(fx.messages.shown.size(), 1u);
  EXPECT_THAT(fx.messages.shown[0].text, ::testing::StartsWith("Word list missing or empty: "));
}

// fuzz_progress_file starts from its seed corpus: each seed must be a progress the reader
// takes for the target's puzzle, or the fuzzer starts from refused files only and the
// restoring half of the game is reached by luck.
TEST(FuzzCorpus, EveryProgressSeedIsTakenForTheTargetsPuzzle) {
  const std::filesystem::path corpus = GRIDLARK_FUZZ_CORPUS;
  const auto puzzle = read_file(corpus / "puzzle_file" / "en-seed7.txt");
  ASSERT_TRUE(puzzle);
  const Grid solution = grid_from_rows(read_puzzle(*puzzle).rows);
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus / "progress_file")) {
    SCOPED_TRACE(entry.path().filename().string());
    ++seeds;
    const auto bytes = read_file(entry.path());
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(read_progress(*bytes, puzzle_digest(*puzzle), solution));
  }
  EXPECT_GT(seeds, 0);
}

}  // namespace
}  // namespace gridlark
