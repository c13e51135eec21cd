// Times the search for a good draw over the real word lists, in both languages, seed by
// seed, and reports the median, the 99th percentile and the worst time of one search, with
// how many puzzles come out consistent and with one solution, with and without the filter;
// and the search of numbered puzzles (draw_search/numbered/<choice>/<lang>), number by
// number, with each word choice.
//
// Each benchmark run goes once through all the seeds, or the numbers (--seeds=N, default
// 300, seeds 1 to N); the figures are counters: median_ms, p99_ms, max_ms (elapsed time), cpu_median_ms,
// cpu_p99_ms, cpu_max_ms (the thread's processor time, which other jobs on a busy machine do
// not inflate), draws_mean, draws_max, and the percentages consistent_pct and unique_pct
// (consistent with exactly one solution).

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "core/files/word_lists.h"
#include "core/puzzle/draw_search.h"
#include "core/puzzle/generator.h"
#include "core/puzzle/numbered_draw.h"
#include "core/puzzle/random.h"

namespace gridlark {
namespace {

using bench::percentile;
using bench::thread_cpu_ms;

int g_seeds = 300;

// A numbered search's word choice, or none for the seed searches.
enum class Search { Seeded, NumberedClassic, NumberedVaried };

void search_many(benchmark::State& state, const char* language, bool filter, Search search) {
  LanguageWordLists lists(GRIDLARK_DATA, language);
  for (int length = kShortestWord; length <= kLongestWord; ++length) lists.word_list(length);
  DrawBounds bounds;
  bounds.filter = filter;
  const auto run = [&](int seed) {
    if (search == Search::Seeded) {
      Random random(static_cast<std::uint32_t>(seed));
      return search_draw(random, lists, bounds);
    }
    return search_numbered_draw(PuzzleNumber(static_cast<std::uint32_t>(seed), language), lists, bounds,
                                search == Search::NumberedVaried ? WordChoice::Varied : WordChoice::Classic);
  };

  std::vector<double> times_ms;
  std::vector<double> cpu_ms;
  double draws_total = 0;
  int draws_max = 0;
  int consistent = 0;
  int unique = 0;
  for (auto _ : state) {
    times_ms.clear();
    cpu_ms.clear();
    draws_total = 0;
    draws_max = consistent = unique = 0;
    for (int seed = 1; seed <= g_seeds; ++seed) {
      const double cpu_start = thread_cpu_ms();
      const auto start = std::chrono::steady_clock::now();
      const DrawResult result = run(seed);
      const auto end = std::chrono::steady_clock::now();
      cpu_ms.push_back(thread_cpu_ms() - cpu_start);
      benchmark::DoNotOptimize(result.seed);
      times_ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
      draws_total += result.stats.draws;
      draws_max = std::max(draws_max, result.stats.draws);
      consistent += result.stats.consistent ? 1 : 0;
      unique += result.stats.good() ? 1 : 0;
    }
  }
  const double n = static_cast<double>(g_seeds);
  state.counters["median_ms"] = percentile(times_ms, 0.5);
  state.counters["p99_ms"] = percentile(times_ms, 0.99);
  state.counters["max_ms"] = percentile(times_ms, 1.0);
  state.counters["cpu_median_ms"] = percentile(cpu_ms, 0.5);
  state.counters["cpu_p99_ms"] = percentile(cpu_ms, 0.99);
  state.counters["cpu_max_ms"] = percentile(cpu_ms, 1.0);
  state.counters["draws_mean"] = draws_total / n;
  state.counters["draws_max"] = draws_max;
  state.counters["consistent_pct"] = 100.0 * consistent / n;
  state.counters["unique_pct"] = 100.0 * unique / n;
}

}  // namespace
}  // namespace gridlark

int main(int argc, char** argv) {
  using namespace gridlark;
  bench::take_own_options(argc, argv, [](const char* arg) { return bench::take_count(arg, "--seeds=", g_seeds); });
  for (const char* language : {"En", "Fr"}) {
    const std::string name = language;
    benchmark::RegisterBenchmark(("draw_search/filtered/" + name).c_str(), search_many, language, true,
                                 Search::Seeded)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark(("draw_search/first_draw/" + name).c_str(), search_many, language, false,
                                 Search::Seeded)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark(("draw_search/numbered/classic/" + name).c_str(), search_many, language, true,
                                 Search::NumberedClassic)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark(("draw_search/numbered/varied/" + name).c_str(), search_many, language, true,
                                 Search::NumberedVaried)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  return bench::run_benchmarks();
}
