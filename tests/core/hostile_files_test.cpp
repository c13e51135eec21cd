// Files a hostile or unlucky user may leave in the game's folders: oversized ones, values
// that read back differently, and the temporary files of a killed save.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "core/files/file_io.h"
#include "core/files/ini_file.h"
#include "core/files/puzzle_file.h"
#include "core/files/word_lists.h"
#include "tests/support/game_fixture.h"
#include "tests/support/peak_memory.h"

namespace gridlark {
namespace {

constexpr long kMemorySlackKb = 10 * 1024;
const std::string kSettings = "[Settings]\r\nVersion=1.00.18b\r\nText language=Fr\r\n";

// Writes head, then filler up to size bytes, a chunk at a time.
void write_large_file(const std::filesystem::path& path, const std::string& head, char filler,
                      std::size_t size) {
  std::ofstream out(path, std::ios::binary);
  out << head;
  const std::string chunk(64 * 1024, filler);
  for (std::size_t left = size - head.size(); left > 0;) {
    const std::size_t n = std::min(left, chunk.size());
    out.write(chunk.data(), static_cast<std::streamsize>(n));
    left -= n;
  }
}

// A settings file of 16 MiB (the three lines and line feeds) is damaged: it reads as
// missing and is never rewritten; one just inside the bound is read and rewritten in
// place. Neither raises the peak memory by more than a few MB.
TEST(HostileFiles, AnOversizedSettingsFileIsNeverLoadedWhole) {
  struct Case {
    const char* name;
    std::size_t size;
    const char* langue_read;
  };
  const Case cases[] = {
      {"16 MiB of line feeds", 16 * 1024 * 1024, "En"},
      {"line feeds up to the bound", IniFile::kLargestFile, "Fr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameFixture fx;
    write_large_file(fx.file("grilmo.ini"), kSettings, '\n', c.size);

    const PeakMemory peak;
    fx.game->load();
    const bool french = fx.game->language_code() == "Fr";
    fx.game->switch_language();
    fx.game->switch_language();
    if (peak.measured()) {
    EXPECT_LT(peak.growth_kb(), kMemorySlackKb);
  }

    EXPECT_EQ(french ? "Fr" : "En", std::string(c.langue_read));
    EXPECT_EQ(std::filesystem::file_size(fx.file("grilmo.ini")), c.size)
        << "the damaged file is left alone, the other keeps its size: Fr, En, Fr";
  }
}

TEST(HostileFiles, AnOversizedPuzzleFileIsNeverLoadedWhole) {
  GameFixture source(3);
  source.generate_to_end();
  GameFixture fx;
  write_large_file(fx.file("entre.txt"), source.read("entre.txt"), '\n', 16 * 1024 * 1024);

  const PeakMemory peak;
  fx.game->startup_tick();
  fx.run_ticks();
  if (peak.measured()) {
    EXPECT_LT(peak.growth_kb(), kMemorySlackKb);
  }
  EXPECT_NE(fx.game->solution(), source.game->solution()) << "a file over the bound is not read";
}

// A list too large to be read is named as such, in the player's language, not as missing.
TEST(HostileFiles, AWordListTooLargeIsReportedAsTooLarge) {
  for (const std::string langue : {"En", "Fr"}) {
    SCOPED_TRACE(langue);
    TempFolder program;
    for (int length = kShortestWord; length <= kLongestWord; ++length) {
      const std::string name = word_list_file_name(langue, length);
      const auto path = program.path() / name;
      if (length >= 9) {
        std::ofstream(path).put('x');
        std::filesystem::resize_file(path, std::uintmax_t{1} << 30);  // sparse: 1 GiB
      } else {
        std::filesystem::copy_file(std::filesystem::path(GRIDLARK_DATA) / name, path);
      }
    }
    GameFixture fx(5, program.path());
    fx.game->set_language_code(langue);
    fx.game->start_puzzle();
    ASSERT_EQ(fx.messages.shown.size(), 1u);
    EXPECT_THAT(fx.messages.shown[0].text,
                ::testing::MatchesRegex(langue == "Fr"
                                            ? "Liste de mots trop grande : mots(9|1[0-4])\\.txt"
                                            : "Word list too large: words(9|1[0-4])\\.txt"));
    EXPECT_FALSE(fx.game->view().turn_timer_running);
  }
}

// A language whose quoted value ends in a blank reads as the language it names, and Quit
// writes back the value that was read.
TEST(HostileFiles, TheLanguageWrittenBackIsTheLanguageRead) {
  for (const std::string stored : {"\"Fr \"", "' Fr'", "\" En\""}) {
    SCOPED_TRACE(stored);
    GameFixture fx;
    fx.write("grilmo.ini", "[Settings]\r\nText language=" + stored + "\r\n");
    fx.game->load();
    const std::string shown = fx.game->view().quit_button.caption;
    fx.game->quit();

    GameFixture next;
    next.write("grilmo.ini", fx.read("grilmo.ini"));
    next.game->load();
    EXPECT_EQ(next.game->language_code(), fx.game->language_code());
    EXPECT_EQ(next.game->view().quit_button.caption, shown);
    EXPECT_EQ(shown, stored.find("Fr") != std::string::npos ? "Quitter" : "Quit");
  }
}

TEST(HostileFiles, OnlyTheGamesOwnStaleTemporaryFilesAreRemoved) {
  TempFolder folder;
  const auto& dir = folder.path();
  const std::string own = std::to_string(::getpid());
  const std::string parent = std::to_string(::getppid());
  const std::string gone = "999999999";  // above any process number the system gives
  const std::vector<std::string> names = {"entre.txt", "croise.txt", "grilmo.ini"};

  const std::vector<std::string> stale = {"entre.txt.tmp-" + gone, "croise.txt.tmp-" + own,
                                          "grilmo.ini.tmp-" + gone};
  const std::vector<std::string> kept = {
      "entre.txt.tmp-" + parent,  // a running game may be writing it
      "other.txt.tmp-" + gone,    "entre.txt.tmp-12a", "entre.txt.tmp-", "entre.txt",
      "xentre.txt.tmp-" + gone,   "webid.txt"};
  for (const auto& name : stale) write_file_atomically(dir / name, "puzzle");
  for (const auto& name : kept) write_file_atomically(dir / name, "keep");
  std::filesystem::create_directory(dir / ("croise.txt.tmp-" + gone));
  TempFolder outside;
  write_file_atomically(outside.path() / "target", "not ours");
  std::filesystem::create_symlink(outside.path() / "target", dir / "entre.txt.tmp-99999998");

  EXPECT_EQ(remove_stale_temporary_files(dir, names), stale.size() + 1);
  for (const auto& name : stale) EXPECT_FALSE(std::filesystem::exists(dir / name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(file_exists(dir / name)) << name;
  EXPECT_TRUE(std::filesystem::is_directory(dir / ("croise.txt.tmp-" + gone)));
  EXPECT_FALSE(std::filesystem::is_symlink(dir / "entre.txt.tmp-99999998"));
  EXPECT_EQ(read_file(outside.path() / "target"), "not ours") << "a link is never followed";

  EXPECT_EQ(remove_stale_temporary_files(dir / "missing", names), 0u);
}

}  // namespace
}  // namespace gridlark
