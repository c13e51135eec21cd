// The game as a process: first run, refusal, the refused close request and Quit, each
// played by gridlark_game_driver in a folder of its own.

#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/files/field_reader.h"
#include "core/files/file_io.h"
#include "core/files/puzzle_file.h"
#include "core/files/word_lists.h"
#include "tests/support/peak_memory.h"
#include "tests/support/puzzle_checks.h"
#include "tests/support/temp_folder.h"

namespace gridlark {
namespace {

struct DriverRun {
  int exit_code = -1;
  bool finished = false;
  long peak_kb = -1;  // the peak memory the driver printed before it quit
};

// The driver runs on a French desktop (LANG=fr_FR.UTF-8, no LC_ALL or LC_MESSAGES) unless
// `lang` names another locale.
DriverRun run_driver(const TempFolder& folder, const char* script, const char* kind = nullptr,
                     std::string* output_seen = nullptr, const QString& platform = QString(),
                     const char* lang = "fr_FR.UTF-8") {
  QProcess process;
  process.setProgram(QStringLiteral(GRIDLARK_DRIVER));
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  if (!platform.isEmpty()) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
  environment.remove(QStringLiteral("LC_ALL"));
  environment.remove(QStringLiteral("LC_MESSAGES"));
  environment.insert(QStringLiteral("LANG"), QString::fromLatin1(lang));
  process.setProcessEnvironment(environment);
  QStringList arguments{QString::fromStdString(folder.path().string()), QString::fromLatin1(script)};
  if (kind != nullptr) arguments << QString::fromLatin1(kind);
  process.setArguments(arguments);
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start();
  DriverRun run;
  run.finished = process.waitForFinished(60000);
  if (!run.finished) process.kill();
  const std::string output = process.readAll().toStdString();
  if (!run.finished || process.exitCode() != 0) ADD_FAILURE() << "driver output:\n" << output;
  run.exit_code = process.exitCode();
  if (output_seen != nullptr) *output_seen = output;
  const std::size_t at = output.find("peak memory: ");
  if (at != std::string::npos) run.peak_kb = std::stol(output.substr(at + 13));
  return run;
}

std::vector<std::string> listing(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

constexpr long kMemorySlackKb = 10 * 1024;
const std::string kEnglishSettings = "[Settings]\r\nText language=En\r\n";

TEST(GameProcess, RefusingTheAgreementEndsTheProgramAndWritesNoSettings) {
  TempFolder folder;
  const DriverRun run = run_driver(folder, "refuse");
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_FALSE(file_exists(folder.path() / "grilmo.ini")) << "the next start asks again";
}

TEST(GameProcess, AcceptingInEnglishSavesTheChoiceAndQuitEndsTheProgram) {
  TempFolder folder;
  const DriverRun run = run_driver(folder, "accept-en");
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.exit_code, 0);
  // What follows the settings is the window's size, when the desktop changed it.
  EXPECT_THAT(read_file(folder.path() / "grilmo.ini").value_or(""),
              ::testing::StartsWith("[Settings]\r\nVersion=1.00.18b\r\nText language=En\r\n"));
}

// The licence window opens in the desktop's language, and accepted as it opened, that
// language is the game's.
TEST(GameProcess, TheFirstStartSpeaksTheDesktopsLanguage) {
  for (const auto& [lang, language] : {std::pair{"fr_FR.UTF-8", "Fr"}, std::pair{"fr_CA.UTF-8", "Fr"},
                                       std::pair{"en_US.UTF-8", "En"}, std::pair{"de_DE.UTF-8", "En"},
                                       std::pair{"", "En"}}) {
    SCOPED_TRACE(lang);
    TempFolder folder;
    const DriverRun run = run_driver(folder, "accept", nullptr, nullptr, QString(), lang);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_THAT(read_file(folder.path() / "grilmo.ini").value_or(""),
                ::testing::StartsWith(std::string("[Settings]\r\nVersion=1.00.18b\r\nText language=") + language +
                                      "\r\n"));
  }
}

TEST(GameProcess, ClosingTheWindowQuits) {
  TempFolder folder;
  write_file_atomically(folder.path() / "grilmo.ini", "[Settings]\r\nText language=Fr\r\n");
  const DriverRun run = run_driver(folder, "close-quit");
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_FALSE(file_exists(folder.path() / "closed-refused.txt")) << "the close ended the game";
  EXPECT_THAT(read_file(folder.path() / "grilmo.ini").value_or(""),
              ::testing::StartsWith("[Settings]\r\nText language=Fr\r\nVersion=1.00.18b\r\n"))
      << "Quit rewrites the settings";
}

// The agreement left open long enough for the start-up timer to have fired ten times over:
// a refusal still leaves the folder exactly as it was.
TEST(GameProcess, ARefusalAfterAWaitLeavesTheFolderAsItWas) {
  TempFolder folder;
  write_file_atomically(folder.path() / "notes.txt", "the player's own file");
  const DriverRun run = run_driver(folder, "refuse-late");
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(listing(folder.path()), std::vector<std::string>{"notes.txt"});
}

// Every word of the first puzzle is English, and some are words French lacks, so that the
// check tells the languages apart.
TEST(GameProcess, AcceptingInEnglishMakesAnEnglishFirstPuzzle) {
  TempFolder folder;
  const DriverRun run = run_driver(folder, "accept-en-finish");
  ASSERT_TRUE(run.finished);
  const PuzzleFileContent puzzle = read_puzzle(read_file(folder.path() / "entre.txt").value_or(""));
  ASSERT_TRUE(puzzle.words.has_value() && !puzzle.words->empty());
  EXPECT_TRUE(english_words(*puzzle.words));
}

// A rectangle the driver printed after "what: ".
QRect printed_rect(const std::string& output, const std::string& what) {
  const std::size_t at = output.find(what + ": ");
  if (at == std::string::npos) return {};
  std::istringstream numbers(output.substr(at + what.size() + 2));
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  numbers >> x >> y >> width >> height;
  return {x, y, width, height};
}

// A size remembered on a larger screen, or one no window can have, never puts the game off
// the 1280 x 1024 screen it opens on: the whole window and its Quit stay on the screen.
TEST(GameProcess, TheWindowOpensInsideItsScreenWhateverSizeWasRemembered) {
  TempFolder screen;
  write_file_atomically(screen.path() / "screen.json",
                        R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1280, "height": 1024,)"
                        R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  const QString platform = QStringLiteral("offscreen:configfile=") + QString::fromStdString((screen.path() / "screen.json").string());
  struct Case {
    const char* window;
    QSize size;  // the size of the design below the menu bar; empty: as much as the screen holds
  };
  const Case cases[] = {
      {"Width=2560\r\nHeight=1600\r\n", {}},
      {"Width=2560\r\nHeight=1600\r\nMaximized=1\r\n", {}},
      {"Width=20000\r\nHeight=20000\r\n", {742, 552}},
      {"Width=20000\r\nHeight=1\r\n", {742, 552}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    TempFolder folder;
    write_file_atomically(folder.path() / "grilmo.ini", kEnglishSettings + "Look=Classic\r\n[Window]\r\n" + c.window);
    std::string output;
    const DriverRun run = run_driver(folder, "window", nullptr, &output, platform);
    ASSERT_TRUE(run.finished);
    const QRect free_area = printed_rect(output, "screen");
    const QRect window = printed_rect(output, "window");
    const QRect quit = printed_rect(output, "quit");
    ASSERT_EQ(free_area, QRect(0, 0, 1280, 1024)) << output;
    EXPECT_TRUE(free_area.contains(window)) << output;
    EXPECT_TRUE(free_area.contains(quit)) << output;
    if (!c.size.isEmpty()) {
      EXPECT_EQ(printed_rect(output, "design").size(), c.size) << output;
      EXPECT_EQ(printed_rect(output, "size").width(), c.size.width()) << "the menu bar adds only its height";
    }
  }
}

// The game's peak memory with a hostile update server stays within 10 MB of its peak with
// a normal one, and the player hears that the server could not be reached.
TEST(GameProcess, AHostileUpdateServerCostsNoMemory) {
  TempFolder normal;
  write_file_atomically(normal.path() / "grilmo.ini", kEnglishSettings);
  const DriverRun baseline = run_driver(normal, "update", "none");
  ASSERT_GT(baseline.peak_kb, 0);
  EXPECT_EQ(read_file(normal.path() / "messages.txt"),
            "There is a newer version of this program available. Would you like to download it?\n");
  for (const char* kind : {"endless", "chunked", "declared", "silent"}) {
    SCOPED_TRACE(kind);
    TempFolder folder;
    write_file_atomically(folder.path() / "grilmo.ini", kEnglishSettings);
    const DriverRun run = run_driver(folder, "update", kind);
    ASSERT_GT(run.peak_kb, 0);
#ifndef GRIDLARK_PEAK_MEMORY_UNMEASURED
    EXPECT_LT(run.peak_kb, baseline.peak_kb + kMemorySlackKb);
#endif
    EXPECT_EQ(read_file(folder.path() / "messages.txt"),
              "Can't contact server, please try again later.\n");
  }
#ifdef GRIDLARK_PEAK_MEMORY_UNMEASURED
  GTEST_SKIP() << "the rest was checked; peak memory says nothing under the address sanitizer";
#endif
}

// A 16 MiB settings file (its three lines, then line feeds) and a 16 MiB puzzle file cost
// no more memory than normal ones: the first is left alone (the agreement is asked for, as
// no settings can be read), the second kept aside.
TEST(GameProcess, OversizedFilesCostNoMemory) {
  const auto lay_large = [](const std::filesystem::path& path, const std::string& head) {
    std::ofstream out(path, std::ios::binary);
    out << head << std::string(16 * 1024 * 1024 - head.size(), '\n');
  };
  TempFolder normal;
  write_file_atomically(normal.path() / "grilmo.ini", kEnglishSettings);
  const DriverRun switch_baseline = run_driver(normal, "switch-twice");
  const DriverRun play_baseline = run_driver(normal, "play");

  TempFolder large_settings;
  lay_large(large_settings.path() / "grilmo.ini", kEnglishSettings);
  const DriverRun switched = run_driver(large_settings, "switch-twice");
  TempFolder large_puzzle;
  write_file_atomically(large_puzzle.path() / "grilmo.ini", kEnglishSettings);
  lay_large(large_puzzle.path() / "entre.txt", "");
  const DriverRun played = run_driver(large_puzzle, "play");

  for (const DriverRun* run : {&switch_baseline, &play_baseline, &switched, &played}) {
    ASSERT_TRUE(run->finished);
    ASSERT_GT(run->peak_kb, 0);
  }
#ifndef GRIDLARK_PEAK_MEMORY_UNMEASURED
  EXPECT_LT(switched.peak_kb, switch_baseline.peak_kb + kMemorySlackKb);
  EXPECT_LT(played.peak_kb, play_baseline.peak_kb + kMemorySlackKb);
#endif
  EXPECT_EQ(std::filesystem::file_size(large_settings.path() / "grilmo.ini"), 16u * 1024 * 1024);
  EXPECT_EQ(read_file(large_settings.path() / "messages.txt"),
            "Vos r\xC3\xA9glages ne peuvent pas \xC3\xAAtre enregistr\xC3\xA9s : vos choix ne "
            "seront pas retenus.\n")
      << "accepted in French, with no other folder to fall back to: told once";
  EXPECT_EQ(std::filesystem::file_size(large_puzzle.path() / "entre.txt.damaged"),
            16u * 1024 * 1024);
#ifdef GRIDLARK_PEAK_MEMORY_UNMEASURED
  GTEST_SKIP() << "the rest was checked; peak memory says nothing under the address sanitizer";
#endif
}

}  // namespace
}  // namespace gridlark
