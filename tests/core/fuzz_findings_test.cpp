// Inputs with which the fuzz targets (fuzz/) broke a promise, kept so that each fault stays
// fixed. Each input is also in the target's seed corpus.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace gridlark
