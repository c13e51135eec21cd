// Times the building of puzzles over the real word lists, in both languages:
//   generation/<lists>/<lang>  one whole generation without pacing, seed placement to the
//                              last block, round the same 64 seed draws; <lists> is
//                              "cached" (the lists asked once, as the draw search does) or
//                              "store" (every list asked of the word-list store, as the game
//                              does turn by turn, with its file-date check)
//   generation/varied/<lang>   the same as cached, the crossing words chosen the varied way
//   turn/<lang>                one generation turn (run_turn) as the game runs it
//   load/<lang>/<length>       one word-list file read, parsed and indexed by a fresh store
//   index_memory               all 26 lists loaded by one store: index_bytes counts the
//                              bytes of their indexes, list_bytes those of the words

#include <benchmark/benchmark.h>

#include "bench/bench_support.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "core/files/word_lists.h"
#include "core/puzzle/draw_search.h"
#include "core/puzzle/generator.h"
#include "core/puzzle/grid.h"
#include "core/puzzle/random.h"

namespace gridlark {
namespace {


// The first draws of seeds 1 to 64, taken as the game takes them.
std::vector<SeedPlacement> seed_draws(WordSource& lists, WordChoice choice = WordChoice::Classic) {
  std::vector<SeedPlacement> seeds;
  for (std::uint32_t s = 1; s <= 64; ++s) {
    Random random(s);
    DrawBounds bounds;
    bounds.filter = false;
    bounds.word_choice = choice;
    const DrawResult result = search_draw(random, lists, bounds);
    if (result.seed) seeds.push_back(*result.seed);
  }
  return seeds;
}

void whole_generation(benchmark::State& state, const char* language, bool cached, WordChoice choice) {
  LanguageWordLists store(GRIDLARK_DATA, language);
  CachedWordSource cache(store);
  WordSource& lists = cached ? static_cast<WordSource&>(cache) : store;
  const std::vector<SeedPlacement> seeds = seed_draws(lists, choice);
  if (seeds.empty()) {
    state.SkipWithError("no word lists");
    return;
  }
  Grid grid;
  Generator generator(grid, lists);
  Random choices(1);  // the varied choice draws from one source, as a draw search's generations do
  std::size_t next = 0;
  std::int64_t turns = 0;
  for (auto _ : state) {
    generator.place_seed(seeds[next], &choices);
    turns += generator.run_to_end(kTurnLimit);
    benchmark::DoNotOptimize(grid);
    next = (next + 1) % seeds.size();
  }
  state.counters["turns"] = benchmark::Counter(static_cast<double>(turns),
                                               benchmark::Counter::kAvgIterations);
}

void one_turn(benchmark::State& state, const char* language) {
  LanguageWordLists store(GRIDLARK_DATA, language);
  const std::vector<SeedPlacement> seeds = seed_draws(store);
  if (seeds.empty()) {
    state.SkipWithError("no word lists");
    return;
  }
  Grid grid;
  Generator generator(grid, store);
  std::size_t next = 0;
  bool running = false;
  int turns = 0;
  for (auto _ : state) {
    if (!running || turns >= kTurnLimit) {
      generator.place_seed(seeds[next]);
      next = (next + 1) % seeds.size();
      turns = 0;
    }
    ++turns;
    const auto start = std::chrono::steady_clock::now();
    running = generator.run_turn();
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
}

void load_list(benchmark::State& state, const char* language, int length) {
  for (auto _ : state) {
    WordListStore store(GRIDLARK_DATA);
    const WordList* list = store.load(language, length);
    if (list == nullptr) {
      state.SkipWithError("list missing");
      return;
    }
    benchmark::DoNotOptimize(list->data());
  }
}

void index_memory(benchmark::State& state) {
  std::size_t index_bytes = 0;
  std::size_t list_bytes = 0;
  for (auto _ : state) {
    WordListStore store(GRIDLARK_DATA);
    list_bytes = 0;
    for (const char* language : {"En", "Fr"}) {
      for (int length = kShortestWord; length <= kLongestWord; ++length) {
        const WordList* list = store.load(language, length);
        if (list == nullptr) {
          state.SkipWithError("list missing");
          return;
        }
        list_bytes += list->capacity() * sizeof(std::string);
        for (const std::string& word : *list)
          if (word.capacity() >= sizeof(std::string)) list_bytes += word.capacity() + 1;
      }
    }
    index_bytes = store.index_bytes();
  }
  state.counters["index_bytes"] = static_cast<double>(index_bytes);
  state.counters["list_bytes"] = static_cast<double>(list_bytes);
}

}  // namespace
}  // namespace gridlark

int main(int argc, char** argv) {
  using namespace gridlark;
  for (const char* language : {"En", "Fr"}) {
    const std::string lang = language;
    benchmark::RegisterBenchmark(("generation/cached/" + lang).c_str(), whole_generation, language, true,
                                 WordChoice::Classic)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark(("generation/varied/" + lang).c_str(), whole_generation, language, true,
                                 WordChoice::Varied)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark(("generation/store/" + lang).c_str(), whole_generation, language, false,
                                 WordChoice::Classic)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark(("turn/" + lang).c_str(), one_turn, language)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    for (const int length : {2, 8, 14}) {
      benchmark::RegisterBenchmark(("load/" + lang + "/" + std::to_string(length)).c_str(), load_list,
                                   language, length)
          ->Unit(benchmark::kMicrosecond);
    }
  }
  benchmark::RegisterBenchmark("index_memory", index_memory)->Unit(benchmark::kMillisecond)->Iterations(1);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  return bench::run_benchmarks();
}
