#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "core/files/cp1252.h"
#include "core/files/file_io.h"
#include "core/files/ipuz_format.h"
#include "core/files/puzzle_file.h"
#include "core/game.h"
#include "tests/support/fakes.h"
#include "tests/support/temp_folder.h"

namespace gridlark {
namespace {

struct GenRun {
  int exit_code = -1;
  std::string out;
  std::string err;
};

std::string quoted(const std::string& text) {
  std::string q = "'";
  for (const char c : text) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Output of a command; empty when it fails.
std::string command_output(const std::string& command) {
  std::string out;
  if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
    ::pclose(pipe);
  }
  return out;
}

GenRun gen(const std::string& arguments) {
  const TempFolder scratch;
  const auto err_file = scratch.path() / "stderr";
  const std::string command = std::string(GRIDLARK_GEN) + " --data " + quoted(GRIDLARK_WORDLISTS) + " " +
                              arguments + " 2>" + quoted(err_file.string());
  GenRun run;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, got);
  const int status = ::pclose(pipe);
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.err = read_file(err_file).value_or("");
  return run;
}

std::vector<std::string> folder_listing(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(GenNumber, TheSameNumberAndLanguageGiveTheSamePuzzle) {
  const GenRun first = gen("--number 48213");
  const GenRun again = gen("--number 48213 --lang en");
  const GenRun french = gen("--number 48213 --lang fr");
  const GenRun run_of_two = gen("--number 48213 --count 2");
  const GenRun next = gen("--number 48214");
  for (const GenRun* run : {&first, &again, &french, &run_of_two, &next}) ASSERT_EQ(run->exit_code, 0) << run->err;

  EXPECT_EQ(first.out, again.out);
  EXPECT_TRUE(read_puzzle(first.out).has_grid());
  EXPECT_NE(first.out, french.out);
  EXPECT_NE(first.out, next.out);
  EXPECT_EQ(run_of_two.out, first.out + "\r\n" + next.out) << "--count K goes on with the next numbers";
}

TEST(GenNumber, TheGamesPuzzleOfANumberIsGridlarkGens) {
  for (const char* code : {"En", "Fr"}) {
    const TempFolder files;
    RecordingMessages messages;
    Game game({GRIDLARK_WORDLISTS, files.path()}, messages, 1);
    game.settings().set_language_code(code);
    game.open_puzzle_number(2026);
    for (int limit = 2000; game.view().turn_timer_running && limit > 0; --limit) game.tick();

    const GenRun run = gen(std::string("--number 2026 --lang ") + (std::string(code) == "Fr" ? "fr" : "en"));
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(read_file(files.path() / "entre.txt"), run.out) << code;
  }
}

TEST(GenIpuz, HoldsTheTextOutputsPuzzleCellForCell) {
  for (const char* lang : {"en", "fr"}) {
    SCOPED_TRACE(lang);
    const GenRun text = gen(std::string("--number 777 --lang ") + lang);
    const GenRun ipuz_run = gen(std::string("--number 777 --format ipuz --lang ") + lang);
    ASSERT_EQ(text.exit_code, 0) << text.err;
    ASSERT_EQ(ipuz_run.exit_code, 0) << ipuz_run.err;
    const PuzzleFileContent content = read_puzzle(text.out);
    ASSERT_TRUE(content.has_grid());
    const auto ipuz = nlohmann::json::parse(ipuz_run.out);

    EXPECT_EQ(ipuz.at("kind"), nlohmann::json::array({"http://ipuz.org/fill#1"}));
    EXPECT_EQ(ipuz.at("dimensions"), nlohmann::json({{"width", 20}, {"height", 20}}));
    for (std::size_t y = 0; y < 20; ++y) {
      ASSERT_EQ(content.rows[y].size(), 20u);
      for (std::size_t x = 0; x < 20; ++x) {
        const char cell = content.rows[y][x];
        const auto& board = ipuz.at("puzzle").at(y).at(x);
        const auto& letter = ipuz.at("solution").at(y).at(x);
        if (cell == '0') {
          EXPECT_EQ(board, "#") << x << "," << y;
          EXPECT_EQ(letter, "#") << x << "," << y;
        } else {
          EXPECT_EQ(board, 0) << x << "," << y;
          EXPECT_EQ(letter, cp1252_to_utf8(std::string(1, cell))) << x << "," << y;
        }
      }
    }
    std::vector<std::string> words;
    for (const auto& word : *content.words) words.push_back(cp1252_to_utf8(word));
    EXPECT_EQ(ipuz.at(std::string(kIpuzWordsField)).get<std::vector<std::string>>(), words);
    EXPECT_EQ(ipuz.at(std::string(kIpuzNumberField)), 777);
    EXPECT_NE(ipuz.at("title").get<std::string>().find("777"), std::string::npos);
  }
}

TEST(GenOutput, TextToAFileIsWhatStandardOutputShows) {
  const TempFolder folder;
  const auto file = folder.path() / "puzzles.txt";
  const GenRun to_file = gen("--seed 42 --count 2 --output " + quoted(file.string()));
  const GenRun to_stdout = gen("--seed 42 --count 2");
  ASSERT_EQ(to_file.exit_code, 0) << to_file.err;
  EXPECT_TRUE(to_file.out.empty());
  EXPECT_EQ(read_file(file), to_stdout.out);
}

TEST(GenPdf, ABookletHoldsTwoPagesPerPuzzleWithEveryWordAsText) {
  if (!GRIDLARK_PDF) GTEST_SKIP() << "built without Qt: no PDF";
  const TempFolder folder;
  const auto pdf = folder.path() / "booklet.pdf";
  const GenRun run = gen("--lang fr --number 300 --count 3 --format pdf --output " + quoted(pdf.string()));
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(run.out.empty());
  EXPECT_TRUE(run.err.empty()) << run.err;
  EXPECT_NE(command_output("pdfinfo " + quoted(pdf.string())).find("Pages:           6\n"), std::string::npos);

  for (int i = 0; i < 3; ++i) {
    const GenRun text = gen("--lang fr --number " + std::to_string(300 + i));
    const auto words = read_puzzle(text.out).words.value_or(std::vector<std::string>{});
    ASSERT_FALSE(words.empty());
    const int page = 2 * i + 1;
    std::istringstream page_text(command_output("pdftotext -f " + std::to_string(page) + " -l " +
                                                std::to_string(page) + " " + quoted(pdf.string()) + " -"));
    std::set<std::string> tokens;
    for (std::string token; page_text >> token;) tokens.insert(token);
    EXPECT_TRUE(tokens.count(std::to_string(300 + i))) << "the title names puzzle " << 300 + i;
    for (const auto& word : words) EXPECT_TRUE(tokens.count(cp1252_to_utf8(word))) << "page " << page << ": " << word;
  }
}

TEST(GenOutput, ABadOutputIsExplainedWithItsOwnExitStatusAndLeavesNoFile) {
  const TempFolder folder;
  std::filesystem::create_directory(folder.path() / "taken.pdf");
  write_file_atomically(folder.path() / "plain-file", "x");
  const std::string at = folder.path().string() + "/";
  struct Case {
    std::string arguments;
    int exit_code;
    const char* says;
  };
  std::vector<Case> cases = {
      {"--number 5 --output " + quoted(at + "taken.pdf"), 3, "it is a folder"},
      {"--format ipuz --number 5 --output " + quoted(at + "missing/p.ipuz"), 3, "no folder"},
      {"--format ipuz --count 2 --output " + quoted(at + "two.ipuz"), 3, "holds one puzzle"},
      {"--format ipuz --number 5 --output /proc/gridlark.ipuz", 3, "nothing was written"},
      {"--number 5 --seed 2", 2, "exclude each other"},
      {"--number 0", 2, "--number takes"},
      {"--format docx", 2, "--format takes"},
      {"--format ipuz --any-draw", 2, "--any-draw is for"},
  };
  if (GRIDLARK_PDF) {
    cases.push_back({"--format pdf --number 5", 2, "needs --output"});
    cases.push_back({"--format pdf --number 5 --output " + quoted(at + "taken.pdf"), 3, "it is a folder"});
    cases.push_back({"--format pdf --number 5 --output " + quoted(at + "plain-file/p.pdf"), 3, "no folder"});
    cases.push_back({"--format pdf --number 5 --output /proc/gridlark.pdf", 3, "nothing was written"});
  } else {
    cases.push_back({"--format pdf --number 5 --output " + quoted(at + "p.pdf"), 2, "built without Qt"});
  }
  for (const Case& c : cases) {
    const GenRun run = gen(c.arguments);
    EXPECT_EQ(run.exit_code, c.exit_code) << c.arguments << "\n" << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.arguments << "\n" << run.err;
    EXPECT_TRUE(run.out.empty()) << c.arguments;
  }
  EXPECT_EQ(folder_listing(folder.path()), (std::vector<std::string>{"plain-file", "taken.pdf"}));
  EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "taken.pdf"));
  EXPECT_FALSE(std::filesystem::exists("/proc/gridlark.pdf"));
}

// Stats lines name the level of each puzzle; a level asked for is the level of every puzzle,
// and a numbered puzzle drawn for a level is that number's own puzzle.
TEST(GenDifficulty, EveryPuzzleIsOfTheLevelAskedForAndANumberKeepsItsPuzzle) {
  for (const char* level : {"easy", "medium", "hard"}) {
    const GenRun run = gen(std::string("--seed 3 --count 3 --stats --difficulty ") + level);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    std::istringstream lines(run.err);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
      EXPECT_NE(line.find(std::string(" level=") + level + " score="), std::string::npos) << line;
    }
    EXPECT_EQ(count, 3);
  }

  const GenRun ipuz_run = gen("--seed 5 --format ipuz --difficulty hard");
  ASSERT_EQ(ipuz_run.exit_code, 0) << ipuz_run.err;
  const auto number = nlohmann::json::parse(ipuz_run.out).at("org.example.gridlark.number").get<std::uint32_t>();
  const GenRun by_number = gen("--stats --number " + std::to_string(number));
  EXPECT_NE(by_number.err.find(" level=hard "), std::string::npos) << by_number.err;

  for (const char* bad : {"--difficulty extreme", "--number 5 --difficulty easy", "--any-draw --difficulty hard"}) {
    const GenRun refused = gen(bad);
    EXPECT_EQ(refused.exit_code, 2) << bad;
    EXPECT_TRUE(refused.out.empty()) << bad;
  }
}

}  // namespace
}  // namespace gridlark
