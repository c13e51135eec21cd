// Files a hostile or unlucky user may leave in the game's folders: oversized ones, values
// that read back differently, and the temporary files of a killed save.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <sys/stat.h>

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
#ifndef GRIDLARK_PEAK_MEMORY_UNMEASURED
    ASSERT_TRUE(peak.measured()) << "outside the sanitizer build, the peak must be measured";
    EXPECT_LT(peak.growth_kb(), kMemorySlackKb);
#endif

    EXPECT_EQ(french ? "Fr" : "En", std::string(c.langue_read));
    EXPECT_EQ(std::filesystem::file_size(fx.file("grilmo.ini")), c.size)
        << "the damaged file is left alone, the other keeps its size: Fr, En, Fr";
  }
#ifdef GRIDLARK_PEAK_MEMORY_UNMEASURED
  GTEST_SKIP() << "the rest was checked; peak memory says nothing under the address sanitizer";
#endif
}

TEST(HostileFiles, AnOversizedPuzzleFileIsNeverLoadedWhole) {
  GameFixture source(3);
  source.generate_to_end();
  GameFixture fx;
  write_large_file(fx.file("entre.txt"), source.read("entre.txt"), '\n', 16 * 1024 * 1024);

  fx.game->load();
  const PeakMemory peak;
  fx.game->startup_tick();
  fx.run_ticks();
  EXPECT_NE(fx.game->solution(), source.game->solution()) << "a file over the bound is not read";
#ifdef GRIDLARK_PEAK_MEMORY_UNMEASURED
  GTEST_SKIP() << "the rest was checked; peak memory says nothing under the address sanitizer";
#else
  ASSERT_TRUE(peak.measured()) << "outside the sanitizer build, the peak must be measured";
  EXPECT_LT(peak.growth_kb(), kMemorySlackKb);
#endif
}

// A list too large to be read is named as such, in the player's language, not as missing.
TEST(HostileFiles, AWordListTooLargeIsReportedAsTooLarge) {
  for (const std::string language : {"En", "Fr"}) {
    SCOPED_TRACE(language);
    TempFolder program;
    for (int length = kShortestWord; length <= kLongestWord; ++length) {
      const std::string name = word_list_file_name(language, length);
      const auto path = program.path() / name;
      if (length >= 9) {
        std::ofstream(path).put('x');
        std::filesystem::resize_file(path, std::uintmax_t{1} << 30);  // sparse: 1 GiB
      } else {
        std::filesystem::copy_file(std::filesystem::path(GRIDLARK_DATA) / name, path);
      }
    }
    GameFixture fx(5, program.path());
    fx.game->settings().set_language_code(language);
    fx.game->start_puzzle();
    ASSERT_EQ(fx.messages.shown.size(), 1u);
    EXPECT_THAT(fx.messages.shown[0].text,
                ::testing::MatchesRegex(language == "Fr"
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
                                          "grilmo.ini.tmp-" + gone, "entre.txt.tmp-" + gone + "-123456"};
  const std::vector<std::string> kept = {
      "entre.txt.tmp-" + parent,  // a running game may be writing it
      "entre.txt.tmp-" + parent + "-42",
      "other.txt.tmp-" + gone,    "entre.txt.tmp-12a", "entre.txt.tmp-", "entre.txt",
      "entre.txt.tmp-" + gone + "-", "entre.txt.tmp-" + gone + "-4x",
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

namespace gridlark {
namespace {

// Accepts the agreement in the language given and counts how often it was shown.
class AgreeingShell : public ShellHost {
 public:
  explicit AgreeingShell(std::string language) : m_language(std::move(language)) {}
  bool show_licence_agreement(std::string_view /*language_code*/,
                              const std::function<void(const std::string&)>& set_language) override {
    ++shown;
    set_language(m_language);
    return true;
  }
  void fade_out() override {}
  void end_program() override {}
  int shown = 0;

 private:
  std::string m_language;
};

// The settings file of the files folder cannot be kept: the next folder of the chain takes
// the settings, the bad file is left alone, and the next start finds the choice there.
TEST(SettingsFallback, ASettingsFileThatCannotBeKeptMovesTheSettingsDownTheChain) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path& ini)> lay;
  };
  const Case cases[] = {
      {"a FIFO", [](const std::filesystem::path& ini) { ::mkfifo(ini.c_str(), 0644); }},
      {"a link to /dev/zero",
       [](const std::filesystem::path& ini) { std::filesystem::create_symlink("/dev/zero", ini); }},
      {"a folder", [](const std::filesystem::path& ini) { std::filesystem::create_directory(ini); }},
      {"a dangling link",
       [](const std::filesystem::path& ini) { std::filesystem::create_symlink("/nonexistent/x", ini); }},
      {"over 1 MiB",
       [](const std::filesystem::path& ini) {
         write_large_file(ini, kSettings, '\n', IniFile::kLargestFile + 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder files;
    TempFolder user;
    const auto user_folder = user.path() / "gridlark";
    c.lay(files.path() / "grilmo.ini");
    const auto before = std::filesystem::symlink_status(files.path() / "grilmo.ini").type();
    const ProgramFolders folders{GRIDLARK_DATA, files.path(), {user_folder}};

    RecordingMessages messages;
    AgreeingShell shell("En");
    Game first(folders, messages, 1);
    first.set_shell(shell);
    first.load();
    first.switch_language();
    EXPECT_EQ(shell.shown, 1);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(read_file(user_folder / "grilmo.ini"),
              "[Settings]\r\nVersion=1.00.18b\r\nText language=Fr\r\n");
    EXPECT_EQ(std::filesystem::symlink_status(files.path() / "grilmo.ini").type(), before);

    Game next(folders, messages, 1);
    next.set_shell(shell);
    next.load();
    EXPECT_EQ(shell.shown, 1) << "the agreement is not asked for again";
    EXPECT_EQ(next.language_code(), "Fr");

    // Once the bad file is gone, the settings are still found where they went.
    std::filesystem::remove_all(files.path() / "grilmo.ini");
    Game after(folders, messages, 1);
    after.set_shell(shell);
    after.load();
    EXPECT_EQ(shell.shown, 1);
    EXPECT_EQ(after.language_code(), "Fr");
  }
}

// No folder can keep the settings: the player is told once, the agreement is asked once,
// and the game goes on in the language chosen.
TEST(SettingsFallback, WhenNoPlaceWorksThePlayerIsToldOnce) {
  TempFolder root;
  write_file_atomically(root.path() / "plain-file", "not a folder");
  const auto nowhere = root.path() / "plain-file";
  const ProgramFolders folders{GRIDLARK_DATA, nowhere / "files", {nowhere / "xdg" / "gridlark"}};
  RecordingMessages messages;
  AgreeingShell shell("Fr");
  Game game(folders, messages, 1);
  game.set_shell(shell);
  game.load();
  game.switch_language();
  game.switch_language();
  game.quit();
  EXPECT_EQ(shell.shown, 1);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text,
            "Vos réglages ne peuvent pas être enregistrés : vos choix ne seront pas retenus.");
  EXPECT_EQ(game.language_code(), "Fr");
  EXPECT_TRUE(game.view().startup_timer_running);
}

// $XDG_DATA_HOME naming a file (or a folder that cannot be written) does not stop the
// chain: the files go on to ~/.local/share/gridlark.
TEST(SettingsFallback, AnUnusableXdgDataHomeFallsBackToTheHomeFolder) {
  TempFolder root;
  write_file_atomically(root.path() / "a-file", "x");
  const auto xdg = root.path() / "a-file";
  const auto home = root.path() / "home";
  const auto chain = user_data_folders(xdg.c_str(), home.c_str());
  ASSERT_EQ(chain, (std::vector<std::filesystem::path>{xdg / "gridlark",
                                                        home / ".local" / "share" / "gridlark"}));
  EXPECT_EQ(user_data_folders("relative", home.c_str()),
            std::vector<std::filesystem::path>{home / ".local" / "share" / "gridlark"});

  const auto program_that_cannot_be = root.path() / "a-file" / "program";
  const ProgramFolders folders = resolve_program_folders(program_that_cannot_be, chain);
  EXPECT_EQ(folders.files, home / ".local" / "share" / "gridlark");
  EXPECT_TRUE(std::filesystem::is_directory(folders.files));
  EXPECT_TRUE(folders.later.empty());

  TempFolder writable_program;
  const ProgramFolders beside = resolve_program_folders(writable_program.path(), chain);
  EXPECT_EQ(beside.files, writable_program.path());
  EXPECT_EQ(beside.later, chain) << "the settings may still fall back along the chain";
}

// A kill between the save's write and its rename leaves a whole temporary file; the next
// start, once the settings are read, removes it, and the saved puzzle is untouched.
TEST(StaleTemporaryFiles, TheNextStartRemovesThoseOfAKilledSave) {
  GameFixture earlier(6);
  earlier.generate_to_end();
  const std::string saved = earlier.read("entre.txt");
  GameFixture fx;
  fx.write("entre.txt", saved);
  fx.write("grilmo.ini", kSettings);
  fx.write("entre.txt.tmp-999999999", saved);
  fx.write("croise.txt.tmp-999999998", "WORD\r\n");
  fx.game->load();
  EXPECT_FALSE(std::filesystem::exists(fx.file("entre.txt.tmp-999999999")));
  EXPECT_FALSE(std::filesystem::exists(fx.file("croise.txt.tmp-999999998")));
  EXPECT_EQ(fx.read("entre.txt"), saved);
}

}  // namespace
}  // namespace gridlark
