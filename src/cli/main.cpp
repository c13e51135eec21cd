// gridlark-gen: builds puzzles without the window, as the game would, and prints each
// one as its puzzle file (entre.txt) reads, or as ipuz, or as a PDF booklet.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include <stdlib.h>

#include "cli/puzzle_output.h"
#include "core/files/cp1252.h"
#include "core/files/file_io.h"
#include "core/files/program_folders.h"
#include "core/files/word_lists.h"
#include "core/puzzle/hasard.h"
#include "core/puzzle/numbered_draw.h"
#include "core/puzzle/solver.h"
#include "core/shell/crossword.h"

namespace {

using namespace gridlark;

constexpr std::string_view kUsage =
    "Usage: gridlark-gen [--lang en|fr] [--number N | --seed N] [--count K] [--data DIR]\n"
    "                    [--format text|ipuz|pdf] [--output FILE] [--any-draw] [--stats]\n"
    "\n"
    "Builds K fill-in puzzles (default 1) the way Gridlark does, without pausing between\n"
    "turns, and prints each one to standard output exactly as its puzzle file would hold\n"
    "it: 20 grid rows ('0' marks a block), the word count, then the words sorted by\n"
    "length and character code, lines ended by CR LF, in Windows-1252. Puzzles are\n"
    "separated by one empty line.\n"
    "\n"
    "Like the game, each puzzle comes from a seed draw whose finished puzzle is consistent\n"
    "(every run of two or more letters is one of its words) and has exactly one solution;\n"
    "draws are tried until one is, and when none is found in time the best one tried is\n"
    "kept.\n"
    "\n"
    "  --lang en|fr  language of the word lists (default en)\n"
    "  --number N    the puzzle numbered N, as the game's Open puzzle number builds it\n"
    "                (1 to 999999999); with --count K, puzzles N to N+K-1. The same\n"
    "                number and language give the same puzzle on every machine with the\n"
    "                same word lists\n"
    "  --seed N      seed of the random draws; the same seed gives the same puzzles\n"
    "                on every machine (default: taken from the clock). For text, the\n"
    "                puzzles come straight from the draws; ipuz and pdf name each puzzle\n"
    "                by a number drawn from the seed, and build that puzzle\n"
    "  --count K     number of puzzles, 1 or more (default 1)\n"
    "  --format F    text (default): the puzzle file's text as above;\n"
    "                ipuz: an ipuz fill puzzle (UTF-8 JSON), one document per puzzle,\n"
    "                separated by an empty line; with --output, one puzzle only;\n"
    "                pdf: two pages per puzzle (the puzzle, then its solution) in one\n"
    "                document on the locale's paper (A4, or Letter); needs --output\n"
    "  --output FILE write to FILE instead of standard output; the file appears whole\n"
    "                once everything is written, or not at all\n"
    "  --data DIR    folder holding the word lists words2.txt..words14.txt and\n"
    "                mots2.txt..mots14.txt (default: the program's folder)\n"
    "  --any-draw    keep the first draw, whatever its puzzle is like\n"
    "  --stats       after each puzzle, print one line to standard error:\n"
    "                  puzzle=N draws=D consistent=yes|no solutions=0|1|2+ words=W filled=F\n"
    "                N counts from 1, D is the number of draws tried, solutions counts\n"
    "                the ways its words fill its blocks (2+ for two or more), W is the\n"
    "                number of words and F the number of lettered cells\n"
    "  --help        show this help\n"
    "\n"
    "Exit status: 0 done; 1 a puzzle could not be built (a word list missing);\n"
    "2 bad arguments; 3 the output file could not be written (nothing is left under\n"
    "its name).\n"
    "\n"
    "The working files go to a temporary folder that is removed at the end; nothing is\n"
    "written into the data folder.\n";

struct Options {
  std::string langue = "En";
  std::optional<std::uint32_t> seed;
  std::optional<std::uint32_t> number;
  long count = 1;
  OutputFormat format = OutputFormat::Text;
  std::optional<std::filesystem::path> output;
  std::filesystem::path data;
  bool any_draw = false;
  bool stats = false;
};

[[noreturn]] void fail(const std::string& problem) {
  std::cerr << "gridlark-gen: " << problem << " (see --help)\n";
  std::exit(kExitUsage);
}

std::optional<unsigned long long> whole_number(std::string_view text) {
  if (text.empty() || text.size() > 18) return std::nullopt;
  unsigned long long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return value;
}

Options parse(int argc, char** argv) {
  Options options;
  options.data = executable_folder();
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      std::exit(0);
    }
    if (arg == "--any-draw") {
      options.any_draw = true;
      continue;
    }
    if (arg == "--stats") {
      options.stats = true;
      continue;
    }
    if (arg != "--lang" && arg != "--seed" && arg != "--count" && arg != "--data" && arg != "--number" &&
        arg != "--format" && arg != "--output") {
      fail("unknown argument: " + std::string(arg));
    }
    if (i + 1 >= argc) fail("missing value after " + std::string(arg));
    const std::string_view value = argv[++i];
    if (arg == "--lang") {
      if (value == "en") {
        options.langue = "En";
      } else if (value == "fr") {
        options.langue = "Fr";
      } else {
        fail("--lang takes en or fr, not " + std::string(value));
      }
    } else if (arg == "--seed") {
      const auto seed = whole_number(value);
      if (!seed || *seed > 0xFFFFFFFFULL) fail("--seed takes a whole number up to 4294967295");
      options.seed = static_cast<std::uint32_t>(*seed);
    } else if (arg == "--number") {
      options.number = PuzzleNumber::parse(value);
      if (!options.number || value.find(' ') != std::string_view::npos)
        fail("--number takes a whole number from 1 to 999999999");
    } else if (arg == "--format") {
      if (value == "text") {
        options.format = OutputFormat::Text;
      } else if (value == "ipuz") {
        options.format = OutputFormat::Ipuz;
      } else if (value == "pdf") {
        options.format = OutputFormat::Pdf;
      } else {
        fail("--format takes text, ipuz or pdf, not " + std::string(value));
      }
    } else if (arg == "--output") {
      options.output = std::filesystem::path(value);
    } else if (arg == "--count") {
      const auto count = whole_number(value);
      if (!count || *count < 1 || *count > 1000000) fail("--count takes a number from 1 to 1000000");
      options.count = static_cast<long>(*count);
    } else {
      options.data = value;
    }
  }
  if (options.number && options.seed) fail("--number and --seed exclude each other");
  if (options.number && *options.number + static_cast<unsigned long long>(options.count) - 1 > PuzzleNumber::kLargest)
    fail("--number N with --count K goes past puzzle 999999999");
  if (options.number && options.any_draw) fail("--number builds the numbered puzzle: no --any-draw");
  return options;
}

// Messages the game would show in a box go to standard error.
class StderrMessages : public MessageBoxService {
 public:
  MessageAnswer show(std::string_view text, std::string_view, MessageButtons) override {
    std::cerr << "gridlark-gen: " << cp1252_to_utf8(text) << '\n';
    return MessageAnswer::Ok;
  }
};

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gridlark-gen-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) fail("cannot create a temporary folder");
    m_path = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  [[nodiscard]] const std::filesystem::path& path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

// One line about the finished puzzle: the draws its start tried (as the game counted them),
// then what its grid and words are like, worked out here from the finished grid.
void print_stats(long number, int draws, const Grid& grid, const std::vector<std::string>& words) {
  int filled = 0;
  for (int y = 1; y <= kGridSize; ++y)
    for (int x = 1; x <= kGridSize; ++x) filled += is_lettered(grid.at(x, y)) ? 1 : 0;
  const int solutions = count_solutions(grid, words, 2);
  std::cerr << "puzzle=" << number << " draws=" << draws
            << " consistent=" << (is_consistent(grid, words) ? "yes" : "no")
            << " solutions=" << (solutions >= 2 ? "2+" : std::to_string(solutions))
            << " words=" << words.size() << " filled=" << filled << '\n';
}

// Builds the numbered puzzle, as the game's Open puzzle number does; false (after saying
// why) when a word list it needs is missing or empty.
bool add_numbered_puzzle(const PuzzleNumber& number, GenerationHost& lists, PuzzleOutput& output,
                         const Options& options, long index) {
  const DrawResult draw = search_numbered_draw(number, lists, kTurnLimit);
  if (!draw.seed) {
    std::cerr << "gridlark-gen: word list missing or empty: "
              << (options.data / word_list_file_name(number.langue(), draw.missing_length)).string() << '\n';
    return false;
  }
  output.add(draw.grid, draw.words, number);
  if (options.stats) {
    std::cout.flush();
    print_stats(index, draw.stats.draws, draw.grid, draw.words);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = parse(argc, argv);
  std::error_code ec;
  if (!std::filesystem::is_directory(options.data, ec)) {
    fail("data folder not found: " + options.data.string());
  }
  for (int length = kShortestWord; length <= kLongestWord; ++length) {
    const auto list = options.data / word_list_file_name(options.langue, length);
    if (!file_exists(list)) fail("word list missing: " + list.string());
  }
  PuzzleOutput output(options.format, options.output);
  if (const std::string problem = output.problem(options.count); !problem.empty()) {
    std::cerr << "gridlark-gen: " << problem << '\n';
    return options.format == OutputFormat::Pdf && !options.output ? kExitUsage : kExitOutput;
  }

  // Numbered puzzles: given, or drawn from the seed for the outputs that name them.
  if (options.number || output.needs_numbers()) {
    LanguageWordLists lists(options.data, options.langue);
    Hasard numbers(options.seed.value_or(Hasard::clock_seed()));
    for (long n = 0; n < options.count; ++n) {
      const std::uint32_t value =
          options.number ? *options.number + static_cast<std::uint32_t>(n)
                         : static_cast<std::uint32_t>(numbers(static_cast<int>(PuzzleNumber::kLargestDrawn),
                                                              static_cast<int>(PuzzleNumber::kSmallest)));
      if (!add_numbered_puzzle(PuzzleNumber(value, options.langue), lists, output, options, n + 1))
        return kExitBuildFailed;
    }
    return output.finish();
  }

  ScratchFolder scratch;
  StderrMessages messages;
  Crossword game({options.data, scratch.path()}, messages, options.seed.value_or(Hasard::clock_seed()));
  game.Langue = options.langue;
  game.set_draw_filter(!options.any_draw);
  game.set_draw_time_limit(std::chrono::hours(1));  // the same seed gives the same puzzles

  for (long n = 0; n < options.count; ++n) {
    game.generate_Click();
    if (!game.view().Timer1_enabled) return kExitBuildFailed;  // the reason went to standard error
    while (game.view().Timer1_enabled) game.Timer1_Timer();
    if (!read_file(scratch.path() / "entre.txt")) return kExitBuildFailed;
    output.add(game.Grille(), game.used_words(), std::nullopt);
    if (options.stats) {
      std::cout.flush();
      print_stats(n + 1, game.last_draw_stats().draws, game.Grille(), game.used_words());
    }
  }
  return output.finish();
}
