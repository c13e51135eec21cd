/*
 * Runs the gridlark-gen program as a separate process and checks what it writes: puzzle text, ipuz
 * JSON and PDF booklets, along with its exit statuses and its messages on standard error. Most
 * tests go through gen(), which builds a shell command with --data pointing at the frozen word
 * lists, reads standard output through popen and standard error from a scratch file, and returns
 * both with the exit code. command_output runs helper tools such as pdfinfo, pdftotext or an
 * LD_DEBUG run. gen_peak_kb and the killed-run test spawn the program directly so they can read
 * its rusage or its /proc entries. When GRIDLARK_PDF is false, PDF tests skip and the bad-output
 * cases swap in a refusal. The statuses checked are 0 for success, 1 for an unusable word list, 2
 * for a bad argument and 3 for an output that cannot be written.
 */
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include <cctype>
#include <functional>
#include <iostream>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "core/files/cp1252.h"
#include "core/files/file_io.h"
#include "core/files/ipuz_format.h"
#include "core/files/puzzle_file.h"
#include "core/files/word_lists.h"
#include "core/game.h"
#include "core/puzzle/daily_puzzle.h"
#include "core/puzzle/draw_search.h"
#include "core/version.h"
#include "tests/support/command_line_text.h"
#include "tests/support/fakes.h"
#include "tests/support/peak_memory.h"
#include "tests/support/temp_folder.h"

// posix_spawn takes the environment explicitly, so the spawned children get the test's own
// environment through this.
extern char** environ;

namespace gridlark {
namespace {

// Chooses which check holds() applies, and which format name the links test passes to --format.
enum class OutputFormatName { Text, Ipuz, Pdf };

struct GenRun {
  // Stays -1 when popen fails or when the shell did not end by exiting, for example when it was
  // killed by a signal.
  int exit_code = -1;
  std::string out;
  std::string err;
};

// Makes text one single-quoted /bin/sh word, so paths with spaces or '=' survive. Each quote
// inside becomes '\'' (close the quote, an escaped quote, reopen it); for example a'b becomes
// 'a'\''b'.
std::string quoted(const std::string& text) {
  std::string q = "'";
  for (const char c : text) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Output of a command; empty when it fails.
std::string command_output(const std::string& command) {
  // The command's exit status is dropped and standard error is not captured, so callers that need
  // either redirect it inside the command string (2>&1, echo "exit $?").
  std::string out;
  // If popen itself fails, nothing is read and the result is the empty string.
  if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
    ::pclose(pipe);
  }
  return out;
}

// Runs gridlark-gen on the frozen word lists, in `folder` when one is given.
GenRun gen(const std::string& arguments, const std::filesystem::path& folder = {}) {
  // The scratch folder is removed when gen returns, which is after its stderr file has been read
  // at the end.
  const TempFolder scratch;
  const auto err_file = scratch.path() / "stderr";
  // The optional cd makes relative output names in the arguments land in `folder`. --data always
  // comes before the caller's arguments, so the caller can add a second --data later, as
  // DamagedLists and the equals-sign test do.
  const std::string command = (folder.empty() ? std::string() : "cd " + quoted(folder.string()) + " && ") +
                              std::string(GRIDLARK_GEN) + " --data " + quoted(GRIDLARK_WORDLISTS) + " " + arguments +
                              " 2>" + quoted(err_file.string());
  GenRun run;
  // popen only captures standard output; standard error goes to err_file through the 2> in the
  // command.
  std::FILE* pipe = ::popen(command.c_str(), "r");
  // On a failed popen the result keeps exit code -1 and empty strings.
  if (pipe == nullptr) return run;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, got);
  // pclose returns the shell's wait status. The shell ran the generator last, so its exit code is
  // the generator's.
  const int status = ::pclose(pipe);
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // A missing or unreadable stderr file counts as no message at all.
  run.err = read_file(err_file).value_or("");
  return run;
}

std::vector<std::string> folder_listing(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  // directory_iterator yields entries in no set order; sorting lets tests compare the result
  // against a literal vector.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(GenNumber, TheSameNumberAndLanguageGiveTheSamePuzzle) {
  // 48213 and 48214 are two neighbouring numbers. The count-of-two run from 48213 should therefore
  // equal the first run followed by the next.
  const GenRun first = gen("--number 48213");
  const GenRun again = gen("--number 48213 --lang en");
  const GenRun french = gen("--number 48213 --lang fr");
  const GenRun run_of_two = gen("--number 48213 --count 2");
  const GenRun next = gen("--number 48214");
  for (const GenRun* run : {&first, &again, &french, &run_of_two, &next}) ASSERT_EQ(run->exit_code, 0) << run->err;

  // Leaving out --lang gives the same bytes as --lang en, so English is the default.
  EXPECT_EQ(first.out, again.out);
  EXPECT_TRUE(read_puzzle(first.out).has_grid());
  EXPECT_NE(first.out, french.out);
  EXPECT_NE(first.out, next.out);
  // Text puzzles in one run are joined by a CRLF line. The count-of-two run is therefore puzzle
  // 48213, "\r\n", then puzzle 48214.
  EXPECT_EQ(run_of_two.out, first.out + "\r\n" + next.out) << "--count K goes on with the next numbers";
}

// The game's puzzle N is gridlark-gen --number N's with the word choice grilmo.ini names:
// varied unless "Word choice=classic" is written there.
TEST(GenNumber, TheGamesPuzzleOfANumberIsGridlarkGensUnderEachWordChoice) {
  // The game's settings take the capitalised codes En and Fr, and gen takes en and fr; the next
  // line maps one to the other.
  for (const char* code : {"En", "Fr"}) {
    // The empty choice writes no Word choice line and passes no --fitting, so each side's default
    // is compared too.
    for (const char* choice : {"", "varied", "classic"}) {
      const TempFolder files;
      const std::string language = std::string(code) == "Fr" ? "fr" : "en";
      // The settings file is written with CRLF lines under a [Settings] section, the way the
      // game's own files are checked elsewhere.
      ASSERT_TRUE(write_file_atomically(files.path() / "grilmo.ini",
                                        std::string("[Settings]\r\nVersion=1.00.18b\r\nText language=") + code +
                                            "\r\n" + (*choice ? std::string("Word choice=") + choice + "\r\n" : "")));
      RecordingMessages messages;
      Game game({GRIDLARK_WORDLISTS, files.path()}, messages, 1);
      game.load();
      game.open_puzzle_number(2026);
      // Ticks until the turn timer stops, but at most 2000 times, so a timer that never stops
      // cannot hang the test.
      for (int limit = 2000; game.view().turn_timer_running && limit > 0; --limit) game.tick();

      const GenRun run = gen("--number 2026 --lang " + language + (*choice ? std::string(" --fitting ") + choice : ""));
      ASSERT_EQ(run.exit_code, 0) << run.err;
      // The game is expected to have written the puzzle it opened to entre.txt in its files
      // folder, byte for byte what gen prints.
      EXPECT_EQ(read_file(files.path() / "entre.txt"), run.out) << code << ' ' << choice;
    }
  }
  // Shows that classic and the default really differ for a number, so the loop above could not
  // pass by every choice giving the same puzzle.
  EXPECT_NE(gen("--number 2026 --fitting classic").out, gen("--number 2026").out);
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

    // The kind array marks the document as an ipuz fill puzzle, with a 20 by 20 grid checked next.
    EXPECT_EQ(ipuz.at("kind"), nlohmann::json::array({"http://ipuz.org/fill#1"}));
    EXPECT_EQ(ipuz.at("dimensions"), nlohmann::json({{"width", 20}, {"height", 20}}));
    for (std::size_t y = 0; y < 20; ++y) {
      // read_puzzle's rows are the text output's grid lines; each must have 20 cells before x
      // indexes into it.
      ASSERT_EQ(content.rows[y].size(), 20u);
      for (std::size_t x = 0; x < 20; ++x) {
        const char cell = content.rows[y][x];
        const auto& board = ipuz.at("puzzle").at(y).at(x);
        const auto& letter = ipuz.at("solution").at(y).at(x);
        // In the text grid '0' marks a block. Blocks are "#" both in the puzzle and in the
        // solution; any other cell is 0 (empty, to be filled) in the puzzle and its letter in the
        // solution.
        if (cell == '0') {
          EXPECT_EQ(board, "#") << x << "," << y;
          EXPECT_EQ(letter, "#") << x << "," << y;
        } else {
          EXPECT_EQ(board, 0) << x << "," << y;
          // The text output's letters are cp1252 bytes and ipuz holds UTF-8, so each letter is
          // converted before it is compared.
          EXPECT_EQ(letter, cp1252_to_utf8(std::string(1, cell))) << x << "," << y;
        }
      }
    }
    std::vector<std::string> words;
    for (const auto& word : *content.words) words.push_back(cp1252_to_utf8(word));
    // The word list must match in order as well as in content, after the same cp1252-to-UTF-8
    // conversion.
    EXPECT_EQ(ipuz.at(std::string(kIpuzWordsField)).get<std::vector<std::string>>(), words);
    EXPECT_EQ(ipuz.at(std::string(kIpuzNumberField)), 777);
    EXPECT_NE(ipuz.at("title").get<std::string>().find("777"), std::string::npos);
  }
}

TEST(GenOutput, TextToAFileIsWhatStandardOutputShows) {
  const TempFolder folder;
  const auto file = folder.path() / "puzzles.txt";
  // Seed 42 with a count of 2 is run once into a file and once to standard output; the file must
  // hold exactly the bytes standard output shows.
  const GenRun to_file = gen("--seed 42 --count 2 --output " + quoted(file.string()));
  const GenRun to_stdout = gen("--seed 42 --count 2");
  ASSERT_EQ(to_file.exit_code, 0) << to_file.err;
  // With --output, nothing at all goes to standard output.
  EXPECT_TRUE(to_file.out.empty());
  EXPECT_EQ(read_file(file), to_stdout.out);
}

TEST(GenPdf, ABookletHoldsTwoPagesPerPuzzleWithEveryWordAsText) {
  // GRIDLARK_PDF is a build-time constant, so without PDF support every check below is skipped,
  // not failed.
  if (!GRIDLARK_PDF) GTEST_SKIP() << "built without Qt: no PDF";
  const TempFolder folder;
  const auto pdf = folder.path() / "booklet.pdf";
  const GenRun run = gen("--lang fr --number 300 --count 3 --format pdf --output " + quoted(pdf.string()));
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(run.out.empty());
  EXPECT_TRUE(run.err.empty()) << run.err;
  // pdfinfo pads the "Pages:" label with spaces; the exact padded line with 6 proves three puzzles
  // made two pages each.
  EXPECT_NE(command_output("pdfinfo " + quoted(pdf.string())).find("Pages:           6\n"), std::string::npos);

  for (int i = 0; i < 3; ++i) {
    const GenRun text = gen("--lang fr --number " + std::to_string(300 + i));
    const auto words = read_puzzle(text.out).words.value_or(std::vector<std::string>{});
    ASSERT_FALSE(words.empty());
    // Puzzle i begins on page 2i + 1, so puzzles 300, 301 and 302 begin on pages 1, 3 and 5; only
    // that first page of each is read.
    const int page = 2 * i + 1;
    std::istringstream page_text(command_output("pdftotext -f " + std::to_string(page) + " -l " +
                                                std::to_string(page) + " " + quoted(pdf.string()) + " -"));
    std::set<std::string> tokens;
    // The page text is split on whitespace, so every word and the title's number must each stand
    // as a whole token.
    for (std::string token; page_text >> token;) tokens.insert(token);
    EXPECT_TRUE(tokens.count(std::to_string(300 + i))) << "the title names puzzle " << 300 + i;
    for (const auto& word : words) EXPECT_TRUE(tokens.count(cp1252_to_utf8(word))) << "page " << page << ": " << word;
  }
}

// Text and ipuz never load Qt; PDF loads the drawing module found beside the program, and a
// copy of the program without it says so and writes nothing.
TEST(GenPdf, OnlyPdfLoadsQtAndAMissingModuleIsExplained) {
  if (!GRIDLARK_PDF) GTEST_SKIP() << "built without Qt: no PDF";
  // LD_DEBUG=libs makes the glibc loader report each library it loads on standard error. The
  // redirections 2>&1 >/dev/null, in that order, send that report into the pipe and drop the
  // puzzles.
  const auto libraries_loaded = [](const std::string& program, const std::string& arguments) {
    return command_output("LD_DEBUG=libs " + quoted(program) + " --data " + quoted(GRIDLARK_WORDLISTS) + " " +
                          arguments + " 2>&1 >/dev/null");
  };
  const TempFolder folder;
  const auto pdf = folder.path() / "one.pdf";
  // No library whose name holds libQt6 is loaded for text.
  EXPECT_EQ(libraries_loaded(GRIDLARK_GEN, "--number 5").find("libQt6"), std::string::npos)
      << "text loads Qt";
  EXPECT_EQ(libraries_loaded(GRIDLARK_GEN, "--number 5 --format ipuz").find("libQt6"), std::string::npos)
      << "ipuz loads Qt";
  // For PDF, Qt's GUI library must appear among the loaded libraries.
  EXPECT_NE(libraries_loaded(GRIDLARK_GEN, "--number 5 --format pdf --output " + quoted(pdf.string())).find("libQt6Gui"),
            std::string::npos);

  const auto alone = folder.path() / "gridlark-gen";
  // The copy sits in a folder holding nothing else, so no drawing module is found beside it.
  std::filesystem::copy_file(GRIDLARK_GEN, alone);
  const std::string lists = " --data " + quoted(GRIDLARK_WORDLISTS);
  // The lone copy still makes text puzzles, byte for byte those of the installed program.
  EXPECT_EQ(command_output(quoted(alone.string()) + lists + " --number 5"), gen("--number 5").out);
  const auto missing = folder.path() / "missing.pdf";
  // command_output drops the exit status, so echo "exit $?" appends it to the captured text.
  const std::string said = command_output(quoted(alone.string()) + lists + " --number 5 --format pdf --output " +
                                          quoted(missing.string()) + " 2>&1; echo \"exit $?\"");
  EXPECT_NE(said.find("gridlark-pdf.so is missing"), std::string::npos) << said;
  EXPECT_NE(said.find("exit 2"), std::string::npos) << said;
  // The refused PDF run must not leave even an empty or partial file.
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST(GenOutput, ABadOutputIsExplainedWithItsOwnExitStatusAndLeavesNoFile) {
  const TempFolder folder;
  // A folder named like a PDF file, and a plain file later used as if it were a folder, test
  // refusals that a bare existence check would miss.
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
      {"--format ipuz --count 2 --output " + quoted(at + "two.ipuz"), 2, "holds one puzzle"},
      {"--number 5 --output ''", 2, "--output needs a file name"},
      {"--format ipuz --number 5 --output /proc/gridlark.ipuz", 3, "nothing was written"},
      {"--number 5 --seed 2", 2, "exclude each other"},
      {"--number 0", 2, "--number takes"},
      {"--format docx", 2, "--format takes"},
      {"--format ipuz --any-draw", 2, "--any-draw is for"},
      {"--number 5 --any-draw", 2, "--any-draw is for"},
      {"--fitting first", 2, "--fitting takes classic or varied"},
      {"--number 5 --fitting", 2, "missing value after --fitting"},
  };
  // PDF-capable builds check the same output failures for PDF. Builds without Qt instead refuse
  // any PDF request with status 2.
  if (GRIDLARK_PDF) {
    cases.push_back({"--format pdf --number 5", 2, "needs --output"});
    // 10001 is one past the booklet cap of 10000 that the help states.
    cases.push_back({"--format pdf --count 10001 --output " + quoted(at + "big.pdf"), 2, "at most 10000 puzzles"});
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
  // Only the two entries made above remain, so no refused run created a file or left a temporary
  // one.
  EXPECT_EQ(folder_listing(folder.path()), (std::vector<std::string>{"plain-file", "taken.pdf"}));
  // The folder named taken.pdf must still be empty, so nothing was written inside it either.
  EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "taken.pdf"));
  // Both /proc cases used names that must not appear, whatever the format.
  EXPECT_FALSE(std::filesystem::exists("/proc/gridlark.pdf"));
}

// --help is short: the booklet's cap and the exit statuses stay there; the rule every output
// follows is in the man page.
TEST(GenOutput, TheHelpAndTheManPageStateTheOutputRuleAndTheBookletCap) {
  const GenRun help = gen("--help");
  ASSERT_EQ(help.exit_code, 0);
  // The help must state the booklet cap of 10000; the phrases of the output rule are checked in
  // the man page instead.
  EXPECT_NE(help.out.find("10000"), std::string::npos);
  const std::string page = manual_page_text(std::string(GRIDLARK_MAN) + "/gridlark-gen.6");
  for (const char* said : {"10000", "character device or a FIFO", "keeps its permissions", "link to nothing",
                           "every list is checked before the first puzzle"})
    EXPECT_NE(page.find(said), std::string::npos) << said;
}

unsigned mode_of(const std::filesystem::path& path) {
  // The result of stat is not checked; on failure the zeroed struct gives mode 0, which fails the
  // 0600 comparison.
  struct stat status {};
  ::stat(path.c_str(), &status);
  // Keeps only the nine permission bits (owner, group and other rwx), so 0600 compares directly.
  return status.st_mode & 0777u;
}

// What a file holds as the format writes it: the start of its first puzzle.
bool holds(OutputFormatName format, const std::string& bytes) {
  // Every PDF begins with the "%PDF-" header; an ipuz document begins with the JSON object's
  // brace.
  if (format == OutputFormatName::Pdf) return bytes.starts_with("%PDF-");
  if (format == OutputFormatName::Ipuz) return bytes.starts_with("{");
  // Text counts only if it parses as a puzzle with a grid.
  return read_puzzle(bytes).has_grid();
}

// One rule for every format: a link leads to the file it names, which is replaced whole with
// its permissions kept and the link left a link; a device or a pipe takes the puzzles as they
// come (so /dev/stdout works); a link to nothing, a FIFO nobody reads and a socket are
// refused with the cause named, and nothing is made or replaced.
TEST(GenOutput, EveryFormatFollowsOneRuleForLinksDevicesAndPermissions) {
  // PDF is added only when the build supports it, and each format then gets a fresh folder with
  // the same fixtures.
  std::vector<OutputFormatName> formats = {OutputFormatName::Text, OutputFormatName::Ipuz};
  if (GRIDLARK_PDF) formats.push_back(OutputFormatName::Pdf);
  for (const OutputFormatName format : formats) {
    const std::string name = format == OutputFormatName::Pdf ? "pdf" : format == OutputFormatName::Ipuz ? "ipuz" : "text";
    SCOPED_TRACE(name);
    const TempFolder folder;
    const auto at = [&](const char* file) { return folder.path() / file; };
    const std::string run = "--number 7 --format " + name + " --output ";
    ASSERT_TRUE(write_file_atomically(at("private"), "old"));
    ::chmod(at("private").c_str(), 0600);
    ASSERT_TRUE(write_file_atomically(at("target"), "old"));
    std::filesystem::create_symlink(at("target"), at("link"));
    std::filesystem::create_symlink(at("missing"), at("dangling"));
    // loop-a and loop-b name each other, so resolving either never reaches a file.
    std::filesystem::create_symlink(at("loop-b"), at("loop-a"));
    std::filesystem::create_symlink(at("loop-a"), at("loop-b"));
    std::filesystem::create_symlink("/dev/null", at("null"));
    // In the generator's process /proc/self/fd/1 is its own standard output, which is the popen
    // pipe; this link therefore reaches gen's captured output.
    std::filesystem::create_symlink("/proc/self/fd/1", at("stdout"));
    ::mkfifo(at("fifo").c_str(), 0600);
    // Binding a Unix socket creates a socket file at its path. The socket stays bound until the
    // close after the refusals, and the file stays afterwards.
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // snprintf truncates a path longer than sun_path and always ends it with a zero byte.
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", at("socket").c_str());
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    // private is a plain file, link leads to target, and null leads to a character device. All
    // three are accepted with status 0 and nothing on standard output.
    for (const char* written : {"private", "link", "null"}) {
      const GenRun done = gen(run + quoted(at(written).string()));
      EXPECT_EQ(done.exit_code, 0) << written << "\n" << done.err;
      EXPECT_TRUE(done.out.empty()) << written;
    }
    EXPECT_TRUE(holds(format, read_file(at("private")).value_or("")));
    EXPECT_EQ(mode_of(at("private")), 0600u) << "a private file stays private";
    // The link itself is still a link, and its target now holds the puzzle; so the target was
    // replaced, not the link.
    EXPECT_TRUE(std::filesystem::is_symlink(at("link")));
    EXPECT_TRUE(holds(format, read_file(at("target")).value_or("")));
    EXPECT_TRUE(std::filesystem::is_symlink(at("null")));
    // /dev/null is still a character device, so writing through the null link did not replace it
    // with a file.
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));

    const GenRun piped = gen(run + quoted(at("stdout").string()));
    EXPECT_EQ(piped.exit_code, 0) << piped.err;
    // The puzzle arrives in gen's out because the stdout link leads to the very pipe popen reads.
    EXPECT_TRUE(holds(format, piped.out)) << "a link to standard output, a pipe here, takes the puzzles";
    EXPECT_TRUE(std::filesystem::is_symlink(at("stdout")));

    struct Refused {
      const char* file;
      const char* says;
    };
    // Each of these four is refused with status 3, and its message names why.
    for (const Refused& c : {Refused{"dangling", "link to a file that does not exist"},
                             Refused{"loop-a", "link that leads round a loop of links"},
                             Refused{"fifo", "FIFO that no program reads from"}, Refused{"socket", "special file"}}) {
      const GenRun refused = gen(run + quoted(at(c.file).string()));
      EXPECT_EQ(refused.exit_code, 3) << c.file;
      EXPECT_NE(refused.err.find(c.says), std::string::npos) << refused.err;
      EXPECT_TRUE(refused.out.empty());
    }
    ::close(sock);
    // Following the dangling link must not create the file it names.
    EXPECT_FALSE(std::filesystem::exists(at("missing")));
    EXPECT_TRUE(std::filesystem::is_fifo(at("fifo")));
    EXPECT_TRUE(std::filesystem::is_socket(at("socket")));
    // The exact listing proves that no refused or accepted run left a temporary file or replaced
    // any fixture.
    EXPECT_EQ(folder_listing(folder.path()), (std::vector<std::string>{"dangling", "fifo", "link", "loop-a", "loop-b",
                                                                        "null", "private", "socket", "stdout", "target"}));
  }
}

// Runs gridlark-gen with the arguments (standard output and error to /dev/null, unless
// `while_running` takes the process over) and returns its own peak memory in kB; -1 when it
// did not end with status 0.
long gen_peak_kb(const std::vector<std::string>& arguments) {
  // argv points into the strings of `all`, so `all` must live until posix_spawn has returned.
  std::vector<std::string> all = {GRIDLARK_GEN, "--data", GRIDLARK_WORDLISTS};
  all.insert(all.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& argument : all) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's standard output and error are opened on /dev/null, so its output neither mixes
  // into the test log nor blocks on a full pipe.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  // argv[0] is used as the path itself; no PATH search is done.
  const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  // Only a run that exited with status 0 yields a figure, so a failed run fails the ASSERT_GT
  // checks rather than passing as low memory.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? usage.ru_maxrss : -1;
}

// Puzzles go to the file as they are built: a run of 100 times the puzzles takes no more
// memory (before, 20,000 puzzles held 26 MB more than 200).
TEST(GenOutput, MemoryDoesNotGrowWithTheCount) {
#ifdef GRIDLARK_PEAK_MEMORY_UNMEASURED
  GTEST_SKIP() << "under the address sanitizer, peak memory says nothing";
#endif
  const TempFolder folder;
  struct Case {
    std::string format;
    long few;
    long many;
  };
  // Each case runs the format at two counts a hundredfold apart: text at 200 and 20000, PDF at 4
  // and 400.
  std::vector<Case> cases = {{"text", 200, 20000}};
  if (GRIDLARK_PDF) cases.push_back({"pdf", 4, 400});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    const auto run = [&](long count) {
      // Each count writes its own file in the shared folder, so the two runs never write over each
      // other.
      const std::string file = (folder.path() / ("out-" + std::to_string(count))).string();
      std::vector<std::string> arguments = {"--seed", "3", "--format", c.format, "--count", std::to_string(count), "--output", file};
      // Only text runs add --any-draw; PDF runs are drawn as they would be without it.
      if (c.format == "text") arguments.push_back("--any-draw");
      return gen_peak_kb(arguments);
    };
    const long few = run(c.few);
    const long many = run(c.many);
    ASSERT_GT(few, 0);
    ASSERT_GT(many, 0);
    // The peaks are printed so the test log shows the figures even when the check passes.
    std::cout << c.format << ": peak " << few << " kB for " << c.few << " puzzles, " << many << " kB for " << c.many
              << '\n';
    // The larger run may use less than 3 MiB (3 * 1024 kB) more than the smaller one.
    EXPECT_LT(many - few, 3 * 1024) << "kB more for " << c.many << " puzzles than for " << c.few;
  }
}

// The file of a run is open while it is written, yet no name reaches it: a run killed in the
// middle leaves nothing in the folder. A temporary file that a killed run of an older kind
// left under its name goes with the next run.
TEST(GenOutput, AKilledRunLeavesNothingAndTheNextRemovesOldTemporaryFiles) {
  const TempFolder folder;
  const auto out = folder.path() / "out.txt";
  // A count of 100000 keeps the run going long enough for the polling below to catch it while it
  // is writing.
  std::vector<std::string> all = {GRIDLARK_GEN, "--data", GRIDLARK_WORDLISTS, "--seed", "1", "--any-draw",
                                  "--count", "100000", "--output", out.string()};
  std::vector<char*> argv;
  for (auto& argument : all) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  ASSERT_EQ(::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);
  // The run's file shows among its open files, in the folder, under no name of its own.
  const auto writing = [&] {
    // The error_code forms keep the scan from throwing when the process ends and its /proc entries
    // disappear mid-scan.
    std::error_code ec;
    for (const auto& fd : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec)) {
      const auto target = std::filesystem::read_symlink(fd.path(), ec).string();
      // Linux shows an open file that has no name left as its old path followed by " (deleted)"; a
      // match inside the folder is the run's output being written.
      if (target.starts_with(folder.path().string() + "/") && target.ends_with(" (deleted)")) return true;
    }
    return false;
  };
  bool seen = false;
  int status = 0;
  // Polls every millisecond until the open, nameless file is seen or the child has already ended
  // (waitpid then returns its pid, not 0).
  while (!seen && ::waitpid(pid, &status, WNOHANG) == 0) {
    seen = writing();
    ::usleep(1000);
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, &status, 0);
  // Killed with SIGKILL, the run gets no chance to clean up, yet the folder must be empty.
  EXPECT_TRUE(seen) << "the file was open while the puzzles were written";
  EXPECT_TRUE(folder_listing(folder.path()).empty());

  // A child that exits at once and is reaped gives a pid that names no living process. The stale
  // temporary file is named after that pid.
  const pid_t gone = [] {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int ended = 0;
    ::waitpid(child, &ended, 0);
    return child;
  }();
  // The stale name is the output's name followed by ".tmp-" and a pid; the next run is expected to
  // remove that file.
  const std::string stale = "out.txt.tmp-" + std::to_string(gone);
  ASSERT_TRUE(write_file_atomically(folder.path() / stale, "half a puzzle"));
  // The run uses the default count of one, and afterwards the folder must hold the output alone.
  const GenRun next = gen("--seed 1 --output " + quoted(out.string()));
  EXPECT_EQ(next.exit_code, 0) << next.err;
  EXPECT_EQ(folder_listing(folder.path()), std::vector<std::string>{"out.txt"});
}

// A copy of the frozen word lists, one of them changed.
class DamagedLists {
 public:
  // Copies every file of the frozen lists, so one of them can be damaged without touching the
  // lists the other tests read.
  DamagedLists() {
    for (const auto& entry : std::filesystem::directory_iterator(GRIDLARK_WORDLISTS))
      std::filesystem::copy_file(entry.path(), m_folder.path() / entry.path().filename());
  }
  // Starts with a space so it can be appended to arguments. gen has already passed the frozen
  // lists' --data earlier, and these tests expect this later one to take effect.
  [[nodiscard]] std::string data() const { return " --data " + quoted(m_folder.path().string()); }
  // file("") gives the folder path itself, which the small-letters test uses to walk the copies.
  [[nodiscard]] std::filesystem::path file(const std::string& name) const { return m_folder.path() / name; }

 private:
  TempFolder m_folder;
};

// Every list is looked at before the first puzzle: one that no puzzle can be built with
// stops the run at once, with the game's own message and status 1, and nothing is printed.
TEST(GenLists, AnUnusableListStopsTheRunBeforeItsFirstPuzzle) {
  struct Case {
    const char* list;
    std::function<void(const std::filesystem::path&)> damage;
    const char* arguments;
    const char* says;
  };
  const auto oversized = [](const std::filesystem::path& list) {
    // Writes 1 MiB plus one byte, one past 1024 * 1024.
    write_file_atomically(list, std::string(1024 * 1024 + 1, 'E'));
  };
  const Case cases[] = {
      {"words11.txt", oversized, "--count 5", "Word list too large: words11.txt"},
      {"words5.txt", oversized, "--count 5", "Word list too large: words5.txt"},
      {"words5.txt", [](const auto& list) { write_file_atomically(list, ""); }, "--count 5",
       "Word list missing or empty: words5.txt"},
      {"words5.txt", [](const auto& list) { write_file_atomically(list, std::string("\x01\x02\xFF garbage", 12)); },
       "--count 5", "Word list missing or empty: words5.txt"},
      {"words2.txt", [](const auto& list) { std::filesystem::remove(list); }, "--count 5 --format ipuz",
       "Word list missing or empty: words2.txt"},
      {"mots5.txt", [](const auto& list) { write_file_atomically(list, ""); }, "--lang fr --number 3",
       "Liste de mots absente ou vide : mots5.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.list) + " " + c.says);
    const DamagedLists lists;
    c.damage(lists.file(c.list));
    const GenRun run = gen(std::string(c.arguments) + lists.data());
    EXPECT_EQ(run.exit_code, 1);
    // The whole of standard error must be this one prefixed line, so no puzzle or other message
    // came before the refusal.
    EXPECT_EQ(run.err, std::string("gridlark-gen: ") + c.says + "\n");
    EXPECT_TRUE(run.out.empty()) << "no puzzle before the refusal";
  }
}

// A list written in small letters gives the same puzzles as the same list in capitals.
TEST(GenLists, ListsInSmallLettersGiveThePuzzlesOfTheirCapitals) {
  const DamagedLists lists;
  for (const auto& entry : std::filesystem::directory_iterator(lists.file(""))) {
    if (entry.path().extension() != ".txt") continue;
    std::string bytes = read_file(entry.path()).value_or("");
    // tolower in the C locale changes only A to Z. Every other byte, including the non-ASCII
    // letters, stays as it was.
    for (char& c : bytes) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    write_file_atomically(entry.path(), bytes);
  }
  const GenRun small = gen("--seed 11 --count 3" + lists.data());
  const GenRun capitals = gen("--seed 11 --count 3");
  ASSERT_EQ(small.exit_code, 0) << small.err;
  // The same seed over the lowered copies and over the original lists must print identical bytes.
  EXPECT_EQ(small.out, capitals.out);
}

// Stats lines name the level of each puzzle; a level asked for is the level of every puzzle,
// and a numbered puzzle drawn for a level is that number's own puzzle.
TEST(GenDifficulty, EveryPuzzleIsOfTheLevelAskedForAndANumberKeepsItsPuzzle) {
  for (const char* level : {"easy", "medium", "hard"}) {
    const GenRun run = gen(std::string("--seed 3 --count 3 --stats --difficulty ") + level);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    std::istringstream lines(run.err);
    int count = 0;
    // --stats writes one line per puzzle to standard error, so count is the number of puzzles and
    // must be 3.
    for (std::string line; std::getline(lines, line); ++count) {
      EXPECT_NE(line.find(std::string(" level=") + level + " score="), std::string::npos) << line;
    }
    EXPECT_EQ(count, 3);
  }

  const GenRun ipuz_run = gen("--seed 5 --format ipuz --difficulty hard");
  ASSERT_EQ(ipuz_run.exit_code, 0) << ipuz_run.err;
  // The ipuz document records the number drawn for the seed; asking for that number alone must
  // give a hard puzzle again.
  const auto number = nlohmann::json::parse(ipuz_run.out).at("org.example.gridlark.number").get<std::uint32_t>();
  const GenRun by_number = gen("--stats --number " + std::to_string(number));
  EXPECT_NE(by_number.err.find(" level=hard "), std::string::npos) << by_number.err;

  // A level that does not exist, a level together with a number, and a level together with
  // --any-draw are each refused with status 2.
  for (const char* bad : {"--difficulty extreme", "--number 5 --difficulty easy", "--any-draw --difficulty hard"}) {
    const GenRun refused = gen(bad);
    EXPECT_EQ(refused.exit_code, 2) << bad;
    EXPECT_TRUE(refused.out.empty()) << bad;
  }
}

// Numbered outputs (--number, and the numbers ipuz draws from a seed) choose their words the
// varied way and seed text the classic way, each unless --fitting says otherwise; the
// levels are drawn over the puzzles of the choice in force.
TEST(GenFitting, NumberedPuzzlesAreVariedAndSeedTextClassicUnlessAsked) {
  struct Pair {
    std::string plain;
    std::string same;
    std::string other;
  };
  // In each triple, plain and same must match because same names plain's default, and other must
  // differ. The defaults are varied for a number, classic for seed text and varied for seed ipuz.
  for (const Pair& p : {Pair{"--number 5", "--number 5 --fitting varied", "--number 5 --fitting classic"},
                        Pair{"--seed 3", "--seed 3 --fitting classic", "--seed 3 --fitting varied"},
                        Pair{"--seed 3 --format ipuz", "--seed 3 --format ipuz --fitting varied",
                             "--seed 3 --format ipuz --fitting classic"}}) {
    const GenRun plain = gen(p.plain);
    const GenRun same = gen(p.same);
    const GenRun other = gen(p.other);
    ASSERT_EQ(plain.exit_code, 0) << plain.err;
    EXPECT_EQ(plain.out, same.out) << p.plain;
    EXPECT_NE(plain.out, other.out) << p.plain;
  }

  // A level drawn with the classic choice names a number whose classic puzzle is of it.
  const GenRun ipuz_run = gen("--seed 5 --format ipuz --difficulty easy --fitting classic");
  ASSERT_EQ(ipuz_run.exit_code, 0) << ipuz_run.err;
  const auto number = nlohmann::json::parse(ipuz_run.out).at("org.example.gridlark.number").get<std::uint32_t>();
  const GenRun by_number = gen("--stats --fitting classic --number " + std::to_string(number));
  EXPECT_NE(by_number.err.find(" level=easy "), std::string::npos) << by_number.err;
}

// The day's puzzle is the number the game finds for the day over the same lists, in every
// format; the same day gives the same puzzle, two days two, and a run of days is the days one
// after the other, each graded at its weekday's level.
TEST(GenDaily, ADayNamesThePuzzleTheGameFindsForItInEveryFormat) {
  // The expected number is computed in the test process by the library's find_daily_puzzle, over
  // the same frozen lists in French.
  LanguageWordLists store(GRIDLARK_WORDLISTS, "Fr");
  CachedWordSource lists(store);
  const DailyPuzzle daily = find_daily_puzzle({2025, 3, 15}, "Fr", lists);
  const std::string number = std::to_string(daily.number.value());

  const GenRun text = gen("--lang fr --daily 2025-03-15");
  ASSERT_EQ(text.exit_code, 0) << text.err;
  // A day prints exactly what its number prints.
  EXPECT_EQ(text.out, gen("--lang fr --number " + number).out);
  EXPECT_EQ(gen("--lang fr --daily 2025-03-15").out, text.out);
  EXPECT_NE(gen("--lang fr --daily 2025-03-16").out, text.out);
  EXPECT_NE(gen("--lang en --daily 2025-03-15").out, text.out);

  const GenRun ipuz = gen("--lang fr --daily 2025-03-15 --format ipuz");
  ASSERT_EQ(ipuz.exit_code, 0) << ipuz.err;
  EXPECT_EQ(nlohmann::json::parse(ipuz.out).at(std::string(kIpuzNumberField)), daily.number.value());
  if (GRIDLARK_PDF) {
    const TempFolder folder;
    const auto pdf = folder.path() / "day.pdf";
    ASSERT_EQ(gen("--lang fr --daily 2025-03-15 --format pdf --output " + quoted(pdf.string())).exit_code, 0);
    std::istringstream page(command_output("pdftotext -f 1 -l 1 " + quoted(pdf.string()) + " -"));
    std::set<std::string> tokens;
    for (std::string token; page >> token;) tokens.insert(token);
    EXPECT_TRUE(tokens.count(number)) << "the title names puzzle " << number;
  }

  // Monday 2024-12-30 to Sunday 2025-01-05, across a year's end.
  const GenRun week = gen("--daily 2024-12-30 --count 7 --stats");
  ASSERT_EQ(week.exit_code, 0) << week.err;
  const GenRun last_day = gen("--daily 2025-01-05");
  // The week's output must end with exactly the single-day output for Sunday 2025-01-05, so the
  // seventh puzzle is that day's.
  EXPECT_TRUE(week.out.size() > last_day.out.size() &&
              week.out.compare(week.out.size() - last_day.out.size(), std::string::npos, last_day.out) == 0)
      << "the seventh puzzle is the Sunday's";
  std::istringstream lines(week.err);
  std::vector<std::string> levels;
  for (std::string line; std::getline(lines, line);) {
    const auto at = line.find(" level=");
    // at points at the space of " level=", so at + 7 is the first letter of the value, and the
    // search from at + 1 finds the space after it. For "... level=easy score=4", the value taken
    // is "easy".
    levels.push_back(line.substr(at + 7, line.find(' ', at + 1) - at - 7));
  }
  // Monday and Tuesday are easy, Wednesday to Friday medium, and Saturday and Sunday hard.
  EXPECT_EQ(levels, (std::vector<std::string>{"easy", "easy", "medium", "medium", "medium", "hard", "hard"}));
}

TEST(GenDaily, AMalformedOrImpossibleDateIsRefusedWithExitStatusTwo) {
  // February 30, February 29 of 2023 (not a leap year), month 13, an unpadded month, other date
  // forms, an empty value and a missing value are each refused with status 2 and a message naming
  // --daily.
  for (const char* bad : {"--daily 2025-02-30", "--daily 2023-02-29", "--daily 2025-13-01", "--daily 2025-3-15",
                          "--daily 15/03/2025", "--daily tomorrow", "--daily ''", "--daily"}) {
    const GenRun refused = gen(bad);
    EXPECT_EQ(refused.exit_code, 2) << bad;
    EXPECT_TRUE(refused.out.empty()) << bad;
    EXPECT_NE(refused.err.find("--daily"), std::string::npos) << bad << "\n" << refused.err;
  }
  // The refusal of an impossible date shows the expected form, YYYY-MM-DD.
  EXPECT_NE(gen("--daily 2025-02-30").err.find("YYYY-MM-DD"), std::string::npos);
  for (const char* bad : {"--daily 2025-03-15 --number 5", "--daily 2025-03-15 --seed 5",
                          "--daily 2025-03-15 --difficulty hard", "--daily 9999-12-30 --count 3"}) {
    const GenRun refused = gen(bad);
    EXPECT_EQ(refused.exit_code, 2) << bad;
    EXPECT_TRUE(refused.out.empty()) << bad;
  }
}

// GNU's --option=VALUE says what --option VALUE says, for every option that takes a value;
// -h and -V are --help and --version. A switch given a value, or a value left empty, is
// refused like any bad argument.
TEST(GenArguments, AValueAfterAnEqualsSignIsTheSameAsTheNextArgument) {
  const TempFolder folder;
  // The '=' in the file's own name shows that only the first '=' of --output=... splits the option
  // from its value.
  const auto file = folder.path() / "a=b.txt";
  struct Pair {
    std::string spaced;
    std::string joined;
  };
  const Pair pairs[] = {
      {"--lang fr --number 48213 --count 2 --format ipuz", "--lang=fr --number=48213 --count=2 --format=ipuz"},
      {"--seed 7 --fitting varied --difficulty easy",
       "--seed=7 --fitting=varied --difficulty=easy --data=" + quoted(GRIDLARK_WORDLISTS)},
      {"--daily 2025-03-15 --stats", "--daily=2025-03-15 --stats"},
      {"-h", "--help"},
      {"-V", "--version"},
  };
  for (const Pair& p : pairs) {
    const GenRun spaced = gen(p.spaced);
    const GenRun joined = gen(p.joined);
    ASSERT_EQ(spaced.exit_code, 0) << p.spaced << "\n" << spaced.err;
    EXPECT_EQ(joined.exit_code, 0) << p.joined << "\n" << joined.err;
    EXPECT_FALSE(spaced.out.empty()) << p.spaced;
    EXPECT_EQ(joined.out, spaced.out) << p.joined;
    EXPECT_EQ(joined.err, spaced.err) << p.joined;
  }
  const GenRun to_file = gen("--number 5 --output=" + quoted(file.string()));
  EXPECT_EQ(to_file.exit_code, 0) << to_file.err;
  // The file must hold what the plain run prints for number 5.
  EXPECT_EQ(read_file(file), gen("--number 5").out) << "the value is everything after the first '='";

  struct Refused {
    const char* arguments;
    const char* says;
  };
  for (const Refused& c : {Refused{"--stats=yes", "--stats takes no value"},
                           Refused{"--any-draw=1", "--any-draw takes no value"},
                           Refused{"--version=2", "--version takes no value"},
                           Refused{"--output=", "--output needs a file name"},
                           Refused{"--lang=", "--lang takes en or fr"},
                           Refused{"--lang=de", "--lang takes en or fr, not de"},
                           Refused{"--colour=red", "unknown argument: --colour=red"},
                           Refused{"-V5", "unknown argument: -V5"}}) {
    const GenRun refused = gen(c.arguments);
    EXPECT_EQ(refused.exit_code, 2) << c.arguments;
    EXPECT_NE(refused.err.find(c.says), std::string::npos) << c.arguments << "\n" << refused.err;
    EXPECT_TRUE(refused.out.empty()) << c.arguments;
  }
}

// The version is the program's; the package's follows in brackets where it is written
// otherwise (1.00.18b ships as 1.0.18).
TEST(GenArguments, TheVersionNamesTheProgramsAndThePackagesVersions) {
  const GenRun run = gen("--version");
  ASSERT_EQ(run.exit_code, 0);
  const std::string program = std::string("gridlark-gen ") + kAppVersion;
  // The version line is built from the same kAppVersion and kPackageVersion the program uses, so a
  // version change does not break the test.
  EXPECT_EQ(run.out, std::string(kPackageVersion) == kAppVersion
                         ? program + "\n"
                         : program + " (package " + kPackageVersion + ")\n");
}

// The numbers the help promises, each at its bound: the largest puzzle number is a puzzle
// (alone, and as the last of a run), and so is the largest seed; one past either is refused,
// and so is a number of ten digits or more, which must never wrap around to a small one
// (2^32 + 1 is not puzzle 1).
TEST(GenArguments, NumbersAndCountsAreTakenUpToTheirBoundsAndRefusedPastThem) {
  // 999999999 is the largest puzzle number the help promises, and the count-of-two run from
  // 999999998 ends exactly on it.
  const GenRun largest = gen("--number 999999999");
  const GenRun last_two = gen("--number 999999998 --count 2");
  ASSERT_EQ(largest.exit_code, 0) << largest.err;
  ASSERT_EQ(last_two.exit_code, 0) << last_two.err;
  EXPECT_TRUE(read_puzzle(largest.out).has_grid());
  // Text puzzles are joined by a CRLF line, so a run of two ends with that separator followed by
  // the single-puzzle output.
  EXPECT_TRUE(last_two.out.ends_with("\r\n" + largest.out)) << "the run ends with puzzle 999999999";
  // 4294967295 is 2^32 - 1, the largest seed accepted.
  const GenRun largest_seed = gen("--seed 4294967295");
  ASSERT_EQ(largest_seed.exit_code, 0) << largest_seed.err;
  EXPECT_TRUE(read_puzzle(largest_seed.out).has_grid());

  struct Refused {
    const char* arguments;
    const char* says;
  };
  // Both a count of 0 and a count of 1000001 fall outside the range of 1 to 1000000.
  for (const Refused& c : {Refused{"--count 0", "--count takes a number from 1 to 1000000"},
                           Refused{"--count=0", "--count takes a number from 1 to 1000000"},
                           Refused{"--count 1000001", "--count takes a number from 1 to 1000000"},
                           Refused{"--number 0", "--number takes a whole number from 1 to 999999999"},
                           Refused{"--number 1000000000", "--number takes a whole number from 1 to 999999999"},
                           Refused{"--number 4294967296", "--number takes a whole number from 1 to 999999999"},
                           Refused{"--number 4294967297", "--number takes a whole number from 1 to 999999999"},
                           Refused{"--number 8589934597", "--number takes a whole number from 1 to 999999999"},
                           Refused{"--number \"$(printf '\\t5')\"", "--number takes a whole number from 1 to 999999999"},
                           Refused{"--number ' 5'", "--number takes a whole number from 1 to 999999999"},
                           Refused{"--number '5 '", "--number takes a whole number from 1 to 999999999"},
                           Refused{"--number 999999999 --count 2", "goes past puzzle 999999999"},
                           Refused{"--seed 4294967296", "--seed takes a whole number up to 4294967295"}}) {
    const GenRun refused = gen(c.arguments);
    EXPECT_EQ(refused.exit_code, 2) << c.arguments;
    EXPECT_NE(refused.err.find(c.says), std::string::npos) << c.arguments << "\n" << refused.err;
    EXPECT_TRUE(refused.out.empty()) << c.arguments;
  }
}

// `--output` naming the very file the shell appends standard output to (`>> log`, reached as
// /dev/stdout or by its own name) adds the puzzles after what the file held.
TEST(GenOutput, AnOutputThatIsStandardOutputAppendsAsTheShellOpenedIt) {
  // The reference puzzle for number 5 is captured once, so each append can be compared against it.
  const std::string puzzle = gen("--number 5").out;
  ASSERT_TRUE(read_puzzle(puzzle).has_grid());
  for (const char* output : {"/dev/stdout", "log"}) {
    SCOPED_TRACE(output);
    const TempFolder folder;
    const auto log = folder.path() / "log";
    // The log already holds a line, so the check shows the puzzles went after it and did not
    // replace it.
    ASSERT_TRUE(write_file_atomically(log, "kept\n"));
    const std::string command = "cd " + quoted(folder.path().string()) + " && " + std::string(GRIDLARK_GEN) +
                                " --data " + quoted(GRIDLARK_WORDLISTS) + " --number 5 --output " + std::string(output) +
                                " >> log 2>/dev/null";
    // Each of the two runs must exit with status 0 and add the puzzle again.
    ASSERT_EQ(std::system(command.c_str()), 0);
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(read_file(log).value_or(""), "kept\n" + puzzle + puzzle);
  }
}

// Several ipuz documents on standard output are separated by an empty line, as --help says,
// each whole: a reader splits them there and parses every one.
TEST(GenIpuz, DocumentsOnStandardOutputAreSeparatedByAnEmptyLine) {
  const GenRun run = gen("--number 5 --count 3 --format ipuz");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  std::vector<std::string> documents;
  // Each document keeps the first '\n' of the "\n\n" gap, and the next one starts after both. For
  // example "{a}\n\n{b}\n" splits into "{a}\n" and "{b}\n"; the last document runs to the end.
  for (std::size_t start = 0; start < run.out.size();) {
    const std::size_t gap = run.out.find("\n\n", start);
    documents.push_back(run.out.substr(start, gap == std::string::npos ? std::string::npos : gap + 1 - start));
    start = gap == std::string::npos ? run.out.size() : gap + 2;
  }
  ASSERT_EQ(documents.size(), 3u) << run.out;
  for (std::size_t i = 0; i < documents.size(); ++i) {
    // Document i must be byte for byte the single ipuz document of number 5 + i.
    EXPECT_EQ(documents[i], gen("--format ipuz --number " + std::to_string(5 + i)).out) << "document " << i;
    EXPECT_TRUE(documents[i].ends_with("}\n")) << "document " << i;
    EXPECT_EQ(nlohmann::json::parse(documents[i]).at(std::string(kIpuzNumberField)), 5 + i);
  }
}

// --stats counts solutions as 0, 1 or 2+ (and ? when the count was cut off): the first draws
// of a seed, kept whatever they are, have no solution, one, and several.
TEST(GenStats, SolutionsAreZeroOneOrTwoPlus) {
  const GenRun run = gen("--seed 2 --any-draw --count 5 --stats");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  std::istringstream lines(run.err);
  std::multiset<std::string> seen;
  for (std::string line; std::getline(lines, line);) {
    const auto at = line.find(" solutions=");
    ASSERT_NE(at, std::string::npos) << line;
    // at + 11 skips " solutions=" to its value, which ends at the next space; a line with no later
    // space takes the rest of the line.
    const std::string value = line.substr(at + 11, line.find(' ', at + 1) - at - 11);
    EXPECT_TRUE(value == "0" || value == "1" || value == "2+" || value == "?") << line;
    seen.insert(value);
  }
  // The multiset counts every line, so its size 5 means one stats line per puzzle.
  EXPECT_EQ(seen.size(), 5u);
  // Of the five draws, at least one each must have no solution, one solution and several.
  for (const char* value : {"0", "1", "2+"}) EXPECT_TRUE(seen.count(value)) << "solutions=" << value << " in\n" << run.err;
}

// --help fits a terminal of 80 columns, short, and ends with examples that run as written.
TEST(GenHelp, FitsEightyColumnsAndEndsWithExamplesThatRun) {
  const GenRun help = gen("--help");
  ASSERT_EQ(help.exit_code, 0);
  std::istringstream lines(help.out);
  std::vector<std::string> examples;
  int count = 0;
  bool in_examples = false;
  for (std::string line; std::getline(lines, line); ++count) {
    EXPECT_LE(line.size(), 79u) << line;
    if (in_examples) {
      ASSERT_TRUE(line.starts_with("  gridlark-gen ")) << "only examples after \"Examples:\": " << line;
      // Strips the 15-character "  gridlark-gen " prefix, because gen adds the program and --data
      // itself.
      examples.push_back(line.substr(15));
    }
    // The flag is set only after the "Examples:" line has been checked, so that heading is not
    // taken as an example.
    in_examples = in_examples || line == "Examples:";
  }
  EXPECT_LE(count, 30);
  EXPECT_GE(examples.size(), 2u);
  for (const std::string& example : examples) {
    // In a build without PDF, examples that mention pdf are skipped, since they would be refused
    // there.
    if (!GRIDLARK_PDF && example.find("pdf") != std::string::npos) continue;
    const TempFolder folder;
    // Each example runs in its own empty folder, so any file it writes by a relative name shows up
    // in the listing.
    const GenRun run = gen(example, folder.path());
    EXPECT_EQ(run.exit_code, 0) << example << "\n" << run.err;
    EXPECT_TRUE(!run.out.empty() || !folder_listing(folder.path()).empty()) << example << " printed or wrote nothing";
  }
}

// Every option --help names is in both manual pages of gridlark-gen, English and French.
TEST(GenHelp, EveryOptionOfTheHelpIsInBothManualPages) {
  const GenRun help = gen("--help");
  ASSERT_EQ(help.exit_code, 0);
  const std::set<std::string> options = options_named(help.out);
  // A few options are checked for by name, so a help text that options_named cannot parse does not
  // pass by naming nothing.
  EXPECT_TRUE(options.count("--fitting") && options.count("-V") && options.count("--daily")) << help.out;
  for (const char* page : {"gridlark-gen.6", "fr/gridlark-gen.6"}) {
    const std::string text = manual_page_text(std::string(GRIDLARK_MAN) + "/" + page);
    ASSERT_FALSE(text.empty()) << page;
    for (const std::string& option : options) EXPECT_TRUE(names_option(text, option)) << option << " in " << page;
  }
}

}  // namespace
}  // namespace gridlark
