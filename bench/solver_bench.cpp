// Times the consistency check and the solution count on every puzzle file found in
// tests/fixtures/puzzles (20 rows, a count line, the words).

#include <benchmark/benchmark.h>

#include "bench/bench_support.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "core/files/field_reader.h"
#include "core/files/file_io.h"
#include "core/puzzle/grid.h"
#include "core/puzzle/solver.h"

namespace gridlark {
namespace {

// One puzzle file as loaded: the name is the file's stem and becomes the suffix of each benchmark
// name, and the words keep the order the file lists them in.
struct Puzzle {
  std::string name;
  Grid grid;
  std::vector<std::string> words;
};

// The puzzle in the file, or nothing when the file is not a whole puzzle file.
std::optional<Puzzle> load_puzzle(const std::filesystem::path& path) {
  const auto bytes = read_file(path);
  if (!bytes) return std::nullopt;
  Puzzle puzzle;
  puzzle.name = path.stem().string();
  FieldReader reader(*bytes);
  // Rows fill the grid through 1-based coordinates, so a row's character at index x-1 lands at
  // column x. A missing row or one not exactly kGridSize long rejects the whole file.
  for (int y = 1; y <= kGridSize; ++y) {
    const auto row = reader.next();
    if (!row || row->size() != static_cast<std::size_t>(kGridSize)) return std::nullopt;
    for (int x = 1; x <= kGridSize; ++x) puzzle.grid.at(x, y) = (*row)[static_cast<std::size_t>(x - 1)];
  }
  // A negative count rejects the file. A count of zero still gives a puzzle, just one with no
  // words. Fewer words than counted rejects it, and anything after the counted words is never
  // read.
  const auto count = reader.next_int16();
  if (!count || *count < 0) return std::nullopt;
  for (int i = 0; i < *count; ++i) {
    auto word = reader.next();
    if (!word) return std::nullopt;
    puzzle.words.push_back(std::move(*word));
  }
  return puzzle;
}

std::vector<Puzzle> load_puzzles() {
  std::vector<std::filesystem::path> paths;
  std::error_code error;
  // The error code keeps a missing folder from throwing. The loop then finds nothing, and main
  // reports that no puzzle file was found.
  for (const auto& entry :
       std::filesystem::directory_iterator(GRIDLARK_FIXTURES "/puzzles", error)) {
    if (entry.path().extension() == ".txt") paths.push_back(entry.path());
  }
  // Sorting fixes the order of the benchmarks, since a directory iterator gives no set order.
  std::sort(paths.begin(), paths.end());
  std::vector<Puzzle> puzzles;
  for (const auto& path : paths) {
    // Files that are not whole puzzle files are dropped without a word.
    if (auto puzzle = load_puzzle(path)) puzzles.push_back(std::move(*puzzle));
  }
  return puzzles;
}

// Large enough that counting every solution up to a thousand is never cut off.
constexpr long kNoBudget = 1'000'000'000'000;

void set_counters(benchmark::State& state, const Puzzle& puzzle) {
  state.counters["words"] = static_cast<double>(puzzle.words.size());
  // Runs once, after the timing loop, so this full count to a thousand is not part of the measured
  // time.
  state.counters["solutions"] = count_solutions(puzzle.grid, puzzle.words, 1000, kNoBudget);
}

}  // namespace
}  // namespace gridlark

int main(int argc, char** argv) {
  using namespace gridlark;
  // Static, so the puzzles outlive main's registration. Every benchmark lambda holds a reference
  // to one element, and the vector is never changed after this line, so those references stay
  // valid.
  static const std::vector<Puzzle> puzzles = load_puzzles();
  if (puzzles.empty()) std::cerr << "No puzzle file in " GRIDLARK_FIXTURES "/puzzles\n";

  for (const Puzzle& puzzle : puzzles) {
    benchmark::RegisterBenchmark(("is_consistent/" + puzzle.name).c_str(),
                                 [&puzzle](benchmark::State& state) {
                                   for (auto _ : state) {
                                     benchmark::DoNotOptimize(is_consistent(puzzle.grid, puzzle.words));
                                   }
                                 });
    // The generator's question: is the solution unique? One solver kept across calls.
    benchmark::RegisterBenchmark(("count_solutions/reused/" + puzzle.name).c_str(),
                                 [&puzzle](benchmark::State& state) {
                                   // The solver is built before the loop, so its construction is
                                   // not timed. The limit of 2 stops the count at a second
                                   // solution, which is enough to tell whether the solution is
                                   // unique.
                                   Solver solver;
                                   solver.set_step_budget(kNoBudget);
                                   for (auto _ : state) {
                                     benchmark::DoNotOptimize(
                                         solver.count_solutions(puzzle.grid, puzzle.words, 2));
                                   }
                                   set_counters(state, puzzle);
                                 });
    benchmark::RegisterBenchmark(("count_solutions/fresh/" + puzzle.name).c_str(),
                                 [&puzzle](benchmark::State& state) {
                                   for (auto _ : state) {
                                     // Unlike the other two counting benchmarks, no step budget is
                                     // given here.
                                     benchmark::DoNotOptimize(
                                         count_solutions(puzzle.grid, puzzle.words, 2));
                                   }
                                 });
    // Every solution, up to a thousand.
    benchmark::RegisterBenchmark(("count_solutions/all/" + puzzle.name).c_str(),
                                 [&puzzle](benchmark::State& state) {
                                   Solver solver;
                                   solver.set_step_budget(kNoBudget);
                                   for (auto _ : state) {
                                     benchmark::DoNotOptimize(
                                         solver.count_solutions(puzzle.grid, puzzle.words, 1000));
                                   }
                                   set_counters(state, puzzle);
                                 });
  }

  benchmark::Initialize(&argc, argv);
  // Any argument the library does not know ends the program with status 1 before anything is
  // timed.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  return bench::run_benchmarks();
}
