// Grades the first draws of many seeds with the reasoning solver, in both languages, and
// reports how the puzzles spread over the levels and how different the levels are to solve.
//
// difficulty/first_draws/<language>: one pass over seeds 1 to N (--draws=N, default 1000),
// the first draw of each, as the draw search makes it with its filter off. Counters, in
// percent of all draws: not_unique_pct (not consistent, or not exactly one solution),
// guessing_pct (unique but the rules alone do not solve it), easy_pct, medium_pct,
// hard_pct; for each level, the means of the solver's steps (easy_steps, ...), of the
// candidates the look-ahead ruled out (easy_look, ...), of the steps where one placement
// alone was forced (easy_single, ...) and of the scarcity (easy_scarcity, ...: the mean
// of one over the forced placements on offer at each step); and reason_median_us,
// reason_p99_us, the time the reasoning solver took on one consistent puzzle (the draw
// search asks it about no other).
//
// difficulty/time_to/<level>/<language>: the draw search asked for that level (any: today's
// filter, consistent with one solution), seed by seed over seeds 1 to M (--seeds=M, default
// 300), bounded by draws only (5000) so that each search runs until it finds one. Counters:
// median_ms, p99_ms, max_ms (one whole search), draws_mean, draws_max, and at_level_pct,
// the searches that ended on a puzzle of the level asked for.
//
// difficulty/game_start/<level>/<language>: what the game's start costs: numbers drawn until
// one's puzzle is of the level (one number for any), then that number's puzzle searched once
// more as the start builds it; seeds 1 to M, no clock bound. Counters: median_ms, p99_ms,
// max_ms, numbers_mean, numbers_max.
//
// --dump=FILE also writes one CSV line per draw (language, seed, what the draw search and
// the reasoning solver found), for choosing the score's weights and the level thresholds.
//
// --fitting=classic|varied chooses how the generations choose their crossing words, as
// gridlark-gen's option does: by default classic for first_draws and time_to (the seeds'
// draws, as the text output makes them) and varied for game_start (numbered puzzles).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "core/files/word_lists.h"
#include "core/puzzle/difficulty.h"
#include "core/puzzle/draw_search.h"
#include "core/puzzle/level_number_search.h"
#include "core/puzzle/numbered_draw.h"
#include "core/puzzle/random.h"
#include "core/puzzle/reasoning_solver.h"
#include "core/puzzle/word_choice.h"

namespace gridlark {
namespace {

using bench::percentile;
using bench::thread_cpu_ms;

int g_draws = 1000;
int g_seeds = 300;
std::ofstream g_dump;
std::optional<WordChoice> g_fitting;

void first_draws(benchmark::State& state, const char* language) {
  LanguageWordLists lists(GRIDLARK_DATA, language);
  for (int length = kShortestWord; length <= kLongestWord; ++length) lists.word_list(length);
  DrawBounds bounds;
  bounds.filter = false;
  bounds.word_choice = g_fitting.value_or(WordChoice::Classic);
  ReasoningSolver solver;

  struct LevelFigures {
    int puzzles = 0;
    double steps = 0;
    double look = 0;
    double scarcity = 0;
    double single = 0;
  };
  std::array<LevelFigures, 4> levels{};
  int not_unique = 0;
  int guessing = 0;
  std::vector<double> reason_us;
  for (auto _ : state) {
    levels = {};
    not_unique = guessing = 0;
    reason_us.clear();
    for (int seed = 1; seed <= g_draws; ++seed) {
      Random random(static_cast<std::uint32_t>(seed));
      const DrawResult draw = search_draw(random, lists, bounds);
      const auto start = std::chrono::steady_clock::now();
      const Reasoning reasoning = solver.solve(draw.grid, draw.words);
      const auto end = std::chrono::steady_clock::now();
      if (draw.stats.consistent)
        reason_us.push_back(std::chrono::duration<double, std::micro>(end - start).count());
      if (g_dump.is_open()) {
        g_dump << language << ',' << seed << ',' << draw.stats.consistent << ',' << draw.stats.solutions
               << ',' << draw.stats.words << ',' << reasoning.solved() << ',' << reasoning.steps();
        for (const Rule rule : {Rule::OnlyWordOfLength, Rule::OneCandidate, Rule::OneSlotForWord, Rule::LookAhead})
          g_dump << ',' << reasoning.uses(rule);
        g_dump << ',' << reasoning.scarcity() << ',' << reasoning.single_choice_steps() << ','
               << reasoning.mean_choices() << ',' << reasoning.score() << ','
               << std::chrono::duration<double, std::micro>(end - start).count() << '\n';
      }
      if (!draw.stats.good()) {
        ++not_unique;
        continue;
      }
      if (!reasoning.solved()) {
        ++guessing;
        continue;
      }
      LevelFigures& figures = levels[static_cast<std::size_t>(reasoning.level())];
      ++figures.puzzles;
      figures.steps += reasoning.steps();
      figures.look += reasoning.uses(Rule::LookAhead);
      figures.scarcity += reasoning.scarcity();
      figures.single += reasoning.single_choice_steps();
    }
  }
  const double n = g_draws;
  state.counters["not_unique_pct"] = 100.0 * not_unique / n;
  state.counters["guessing_pct"] = 100.0 * guessing / n;
  for (const Difficulty level : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
    const LevelFigures& figures = levels[static_cast<std::size_t>(level)];
    const std::string name(difficulty_name(level));
    const double count = std::max(1, figures.puzzles);
    state.counters[name + "_pct"] = 100.0 * figures.puzzles / n;
    state.counters[name + "_steps"] = figures.steps / count;
    state.counters[name + "_look"] = figures.look / count;
    state.counters[name + "_scarcity"] = figures.scarcity / count;
    state.counters[name + "_single"] = figures.single / count;
  }
  state.counters["reason_median_us"] = percentile(reason_us, 0.5);
  state.counters["reason_p99_us"] = percentile(reason_us, 0.99);
}

void time_to(benchmark::State& state, const char* language, Difficulty level) {
  LanguageWordLists lists(GRIDLARK_DATA, language);
  for (int length = kShortestWord; length <= kLongestWord; ++length) lists.word_list(length);
  DrawBounds bounds;
  bounds.level = level;
  bounds.word_choice = g_fitting.value_or(WordChoice::Classic);
  bounds.max_draws = 5000;
  bounds.max_time = std::chrono::hours(1);

  std::vector<double> times_ms;
  double draws_total = 0;
  int draws_max = 0;
  int at_level = 0;
  for (auto _ : state) {
    times_ms.clear();
    draws_total = 0;
    draws_max = at_level = 0;
    for (int seed = 1; seed <= g_seeds; ++seed) {
      Random random(static_cast<std::uint32_t>(seed));
      const auto start = std::chrono::steady_clock::now();
      const DrawResult result = search_draw(random, lists, bounds);
      const auto end = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(result.seed);
      times_ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
      draws_total += result.stats.draws;
      draws_max = std::max(draws_max, result.stats.draws);
      const bool kept = result.stats.good() && (level == Difficulty::Any || result.stats.level == level);
      at_level += kept ? 1 : 0;
    }
  }
  const double n = g_seeds;
  state.counters["median_ms"] = percentile(times_ms, 0.5);
  state.counters["p99_ms"] = percentile(times_ms, 0.99);
  state.counters["max_ms"] = percentile(times_ms, 1.0);
  state.counters["draws_mean"] = draws_total / n;
  state.counters["draws_max"] = draws_max;
  state.counters["at_level_pct"] = 100.0 * at_level / n;
}

void game_start(benchmark::State& state, const char* language, Difficulty level) {
  LanguageWordLists lists(GRIDLARK_DATA, language);
  for (int length = kShortestWord; length <= kLongestWord; ++length) lists.word_list(length);
  LevelNumberBounds bounds;
  bounds.max_numbers = 100000;
  bounds.max_time = std::chrono::hours(1);

  std::vector<double> times_ms;
  double numbers_total = 0;
  int numbers_max = 0;
  for (auto _ : state) {
    times_ms.clear();
    numbers_total = 0;
    numbers_max = 0;
    for (int seed = 1; seed <= g_seeds; ++seed) {
      Random random(static_cast<std::uint32_t>(seed));
      const auto start = std::chrono::steady_clock::now();
      const WordChoice choice = g_fitting.value_or(WordChoice::Varied);
      const LevelNumber found = search_level_number(random, language, lists, level, bounds, choice);
      const DrawResult draw = search_numbered_draw(found.number, lists, {}, choice);
      const auto end = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(draw.seed);
      times_ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
      numbers_total += found.numbers_tried;
      numbers_max = std::max(numbers_max, found.numbers_tried);
    }
  }
  state.counters["median_ms"] = percentile(times_ms, 0.5);
  state.counters["p99_ms"] = percentile(times_ms, 0.99);
  state.counters["max_ms"] = percentile(times_ms, 1.0);
  state.counters["numbers_mean"] = numbers_total / g_seeds;
  state.counters["numbers_max"] = numbers_max;
}

}  // namespace
}  // namespace gridlark

int main(int argc, char** argv) {
  using namespace gridlark;
  bench::take_own_options(argc, argv, [](const char* arg) {
    if (bench::take_count(arg, "--draws=", g_draws) || bench::take_count(arg, "--seeds=", g_seeds)) return true;
    if (std::strncmp(arg, "--fitting=", 10) == 0) {
      g_fitting = word_choice_from_name(arg + 10);
      return g_fitting.has_value();
    }
    if (std::strncmp(arg, "--dump=", 7) != 0) return false;
    g_dump.open(arg + 7);
    g_dump << "language,seed,consistent,solutions,words,solved,steps,only_word,one_candidate,"
              "one_slot,look_ahead,scarcity,single_choice_steps,mean_choices,score,reason_us\n";
    return true;
  });
  for (const char* language : {"En", "Fr"}) {
    const std::string name = language;
    benchmark::RegisterBenchmark(("difficulty/first_draws/" + name).c_str(), first_draws, language)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    for (const Difficulty level : {Difficulty::Any, Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
      const std::string level_name(difficulty_name(level));
      benchmark::RegisterBenchmark(("difficulty/time_to/" + level_name + "/" + name).c_str(), time_to, language, level)
          ->Unit(benchmark::kMillisecond)
          ->Iterations(1);
      benchmark::RegisterBenchmark(("difficulty/game_start/" + level_name + "/" + name).c_str(), game_start, language,
                                   level)
          ->Unit(benchmark::kMillisecond)
          ->Iterations(1);
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  return bench::run_benchmarks();
}
