// gridlark-gen: builds puzzles without the window, as the game would, and prints each
// one as its puzzle file (entre.txt) reads, or as ipuz, or as a PDF booklet. It runs the game's draw search straight on the
// engine: no window model, no file written.

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "cli/pdf_booklet.h"
#include "cli/puzzle_output.h"
#include "core/files/cp1252.h"
#include "core/files/file_io.h"
#include "core/files/program_folders.h"
#include "core/files/puzzle_file.h"
#include "core/files/word_lists.h"
#include "core/puzzle/calendar_date.h"
#include "core/puzzle/daily_puzzle.h"
#include "core/puzzle/difficulty.h"
#include "core/puzzle/draw_search.h"
#include "core/puzzle/level_number_search.h"
#include "core/puzzle/numbered_draw.h"
#include "core/puzzle/random.h"
#include "core/puzzle/reasoning_solver.h"
#include "core/puzzle/word_choice.h"
#include "core/shell/texts.h"
#include "core/version.h"

namespace {

using namespace gridlark;

// The short help: what each option does in a line or two, the exit statuses and a few
// examples. The rules behind them (output files, --stats lines, levels) are in
// gridlark-gen(6). Every line fits in 79 columns.
constexpr std::string_view kUsage =
    "Usage: gridlark-gen [OPTION]...\n"
    "Print Gridlark fill-in puzzles without the game's window: as the game's puzzle\n"
    "file (text, Windows-1252, CR LF), as ipuz, or as a PDF booklet.\n"
    "\n"
    "  --lang en|fr        language of the word lists (default en)\n"
    "  --number N          puzzle number N, 1 to 999999999, as the game opens it\n"
    "  --daily YYYY-MM-DD  the puzzle of that day, at its weekday's level\n"
    "  --seed N            seed of the draws, 0 to 4294967295 (default: the clock)\n"
    "  --count K           K puzzles, 1 to 1000000 (default 1); with --number or\n"
    "                      --daily, the next numbers or days as well\n"
    "  --format F          text (default); ipuz, documents separated by an empty\n"
    "                      line; pdf, at most 10000 puzzles, needs --output\n"
    "  --output FILE       write FILE, whole or not at all, not standard output\n"
    "  --data DIR          folder of the word lists (default: the program's own)\n"
    "  --difficulty L      any (default), easy, medium or hard\n"
    "  --fitting F         classic or varied choice of the crossing words\n"
    "  --any-draw          keep the first draw (unnumbered text only)\n"
    "  --stats             one line about each puzzle on standard error\n"
    "  -h, --help          show this help\n"
    "  -V, --version       show the version\n"
    "An option's value follows it as --option VALUE or --option=VALUE.\n"
    "Exit status: 0 done, 1 a word list is unusable, 2 bad arguments, 3 the output\n"
    "file could not be written. The details are in gridlark-gen(6).\n"
    "\n"
    "Examples:\n"
    "  gridlark-gen --lang fr --seed 42 --count 3\n"
    "  gridlark-gen --number 48213 --format=ipuz --output 48213.ipuz\n"
    "  gridlark-gen --daily 2025-03-15 --count 7 --format pdf --output week.pdf\n";

struct Options {
  std::string language = "En";
  std::optional<std::uint32_t> seed;
  std::optional<std::uint32_t> number;
  std::optional<CalendarDate> daily;
  long count = 1;
  OutputFormat format = OutputFormat::Text;
  std::optional<std::filesystem::path> output;
  std::filesystem::path data;
  bool any_draw = false;
  Difficulty level = Difficulty::Any;
  std::optional<WordChoice> fitting;  // unset: classic for seed text, varied for numbered puzzles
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

// True when `path` names the very regular file standard output already writes to
// (`--output /dev/stdout >> log`): the puzzles then go to standard output, appended as the
// shell opened it, where replacing the file by its name would lose what it held.
bool is_standard_output_file(const std::filesystem::path& path) {
  struct stat out {};
  struct stat named {};
  if (::fstat(STDOUT_FILENO, &out) != 0 || !S_ISREG(out.st_mode)) return false;
  if (::stat(path.c_str(), &named) != 0) return false;
  return out.st_dev == named.st_dev && out.st_ino == named.st_ino;
}

Options parse(int argc, char** argv) {
  Options options;
  options.data = find_program_folder(executable_folder());
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // GNU's --option=VALUE is the same as --option VALUE.
    std::optional<std::string_view> attached;
    if (const auto equals = arg.find('='); arg.starts_with("--") && equals != std::string_view::npos) {
      attached = arg.substr(equals + 1);
      arg = arg.substr(0, equals);
    }
    const bool help = arg == "--help" || arg == "-h";
    const bool version = arg == "--version" || arg == "-V";
    if (attached && (help || version || arg == "--any-draw" || arg == "--stats"))
      fail(std::string(arg) + " takes no value");
    if (help) {
      std::cout << kUsage;
      std::exit(0);
    }
    if (version) {
      std::cout << version_line("gridlark-gen") << '\n';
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
        arg != "--format" && arg != "--output" && arg != "--difficulty" && arg != "--fitting" && arg != "--daily") {
      fail("unknown argument: " + std::string(argv[i]));
    }
    if (!attached && i + 1 >= argc) fail("missing value after " + std::string(arg));
    const std::string_view value = attached ? *attached : std::string_view(argv[++i]);
    if (arg == "--lang") {
      if (value == "en") {
        options.language = "En";
      } else if (value == "fr") {
        options.language = "Fr";
      } else {
        fail("--lang takes en or fr, not " + std::string(value));
      }
    } else if (arg == "--seed") {
      const auto seed = whole_number(value);
      if (!seed || *seed > 0xFFFFFFFFULL) fail("--seed takes a whole number up to 4294967295");
      options.seed = static_cast<std::uint32_t>(*seed);
    } else if (arg == "--number") {
      // Digits only: no blank of any kind before or after, as every number option.
      const auto number = whole_number(value);
      if (!number || *number < PuzzleNumber::kSmallest || *number > PuzzleNumber::kLargest)
        fail("--number takes a whole number from 1 to 999999999");
      options.number = static_cast<std::uint32_t>(*number);
    } else if (arg == "--daily") {
      options.daily = parse_iso_date(value);
      if (!options.daily) {
        fail("--daily takes a real day written YYYY-MM-DD, from 0001-01-01 to 9999-12-31, not " +
             std::string(value));
      }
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
    } else if (arg == "--difficulty") {
      const auto level = difficulty_from_name(value);
      if (!level) fail("--difficulty takes any, easy, medium or hard, not " + std::string(value));
      options.level = *level;
    } else if (arg == "--fitting") {
      options.fitting = word_choice_from_name(value);
      if (!options.fitting) fail("--fitting takes classic or varied, not " + std::string(value));
    } else {
      options.data = value;
    }
  }
  if (options.number && options.seed) fail("--number and --seed exclude each other");
  if (options.daily && (options.number || options.seed || options.any_draw || options.level != Difficulty::Any ||
                        options.fitting))
    fail("--daily names the day's puzzles: not with --number, --seed, --any-draw, --difficulty or --fitting");
  if (options.daily && !date_of_day_number(day_number(*options.daily) + options.count - 1))
    fail("--daily DATE with --count K goes past 9999-12-31");
  if (options.number && *options.number + static_cast<unsigned long long>(options.count) - 1 > PuzzleNumber::kLargest)
    fail("--number N with --count K goes past puzzle 999999999");
  if (options.any_draw && (options.number || options.format != OutputFormat::Text))
    fail("--any-draw is for unnumbered text puzzles: not with --number, ipuz or pdf");
  if (options.any_draw && options.level != Difficulty::Any) {
    fail("--any-draw keeps the first draw: it cannot go with --difficulty " +
         std::string(difficulty_name(options.level)));
  }
  if (options.number && options.level != Difficulty::Any) {
    fail("--number names one puzzle: it cannot go with --difficulty " + std::string(difficulty_name(options.level)));
  }
  // A PDF is written whole into its file whatever it is; text and ipuz follow the shell.
  if (options.output && options.format != OutputFormat::Pdf && is_standard_output_file(*options.output)) {
    options.output.reset();
  }
  return options;
}

// One line about the finished puzzle: the draws its start tried, then what its grid and
// words are like, then how the reasoning rules grade it.
void print_stats(long number, const DrawStats& stats, const Reasoning& reasoning) {
  const Difficulty level = reasoning.level();
  std::cerr << "puzzle=" << number << " draws=" << stats.draws
            << " consistent=" << (stats.consistent ? "yes" : "no")
            << " solutions="
            << (!stats.decided ? "?" : stats.solutions >= 2 ? "2+" : std::to_string(stats.solutions))
            << " words=" << stats.words << " filled=" << stats.filled_cells
            << " level=" << (level == Difficulty::Any ? "none" : difficulty_name(level))
            << " score=" << reasoning.score() << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = parse(argc, argv);
  std::error_code ec;
  if (!std::filesystem::is_directory(options.data, ec)) {
    fail("data folder not found: " + options.data.string());
  }
  PuzzleOutput output(options.format, options.output);
  if (const std::string problem = output.argument_problem(options.count); !problem.empty()) fail(problem);

  // The lists are read and indexed once for the whole run, all of them before the first
  // puzzle, so that a run stops before it starts, with the game's own message.
  LanguageWordLists store(options.data, options.language);
  if (const auto unusable = first_unusable_list(store.store(), options.language)) {
    std::cerr << "gridlark-gen: "
              << cp1252_to_utf8(text(options.language, unusable->too_large ? Text::WordListTooLarge : Text::WordListMissing) +
                                word_list_file_name(options.language, unusable->length))
              << '\n';
    return kExitBuildFailed;
  }
  if (const std::string problem = output.open(options.count); !problem.empty()) {
    std::cerr << "gridlark-gen: " << problem << '\n';
    return kExitOutput;
  }

  CachedWordSource lists(store);
  Random random(options.seed.value_or(Random::clock_seed()));
  DrawBounds bounds;
  bounds.filter = !options.any_draw;
  bounds.measure = options.stats;
  bounds.level = options.level;
  bounds.word_choice = options.fitting.value_or(WordChoice::Classic);
  const WordChoice numbered_choice = options.fitting.value_or(WordChoice::Varied);
  ReasoningSolver reasoner;
  bounds.max_time = std::chrono::hours(1);  // the same seed gives the same puzzles
  // ipuz and pdf name every puzzle: without --number, each one's number is drawn from the seed.
  const bool numbered = options.number || options.daily || output.needs_numbers();
  LevelNumberBounds level_bounds;
  level_bounds.max_numbers = 100000;
  level_bounds.max_time = std::chrono::hours(1);  // the same seed gives the same numbers

  for (long n = 0; n < options.count; ++n) {
    std::optional<PuzzleNumber> number;
    std::optional<DrawResult> built;  // the number's puzzle when finding the number built it
    if (options.number) {
      number.emplace(*options.number + static_cast<std::uint32_t>(n), options.language);
    } else if (options.daily) {
      const CalendarDate day = *date_of_day_number(day_number(*options.daily) + n);
      DailyPuzzle daily = find_daily_puzzle(day, options.language, lists);
      number.emplace(daily.number);
      built = std::move(daily.draw);
    } else if (numbered) {
      // One number drawn for any level, as the game draws it; more until one is of the level.
      LevelNumber found =
          search_level_number(random, options.language, lists, options.level, level_bounds, numbered_choice);
      number.emplace(found.number);
      built = std::move(found.draw);
    }
    const DrawResult draw = built ? std::move(*built)
                            : number ? search_numbered_draw(*number, lists, {}, numbered_choice)
                                     : search_draw(random, lists, bounds);
    if (!draw.seed) {
      std::cerr << "gridlark-gen: "
                << cp1252_to_utf8(text(options.language, Text::WordListMissing) +
                                  word_list_file_name(options.language, draw.missing_length))
                << '\n';
      return kExitBuildFailed;
    }
    if (!output.add(draw.grid, draw.words, number)) return output.finish();
    if (options.stats) {
      std::cout.flush();
      print_stats(n + 1, draw.stats, reasoner.solve(draw.grid, draw.words));
    }
  }
  return output.finish();
}
