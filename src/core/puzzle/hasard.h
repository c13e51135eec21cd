#pragma once
// The game's one source of chance: a generator seeded once, from the clock in the game and
// from a given seed in tests and the headless generator, so that a seed replays a game.

#include <cstdint>
#include <random>

namespace gridlark {

class Hasard {
 public:
  explicit Hasard(std::uint32_t seed) : m_engine(seed) {}

  // A whole number from lower to upper, each equally likely. An empty range
  // (upper < lower) gives lower.
  int operator()(int upper, int lower);

  // A seed taken from the clock, for a game that should differ from run to run.
  static std::uint32_t clock_seed();

 private:
  std::mt19937 m_engine;
};

}  // namespace gridlark
