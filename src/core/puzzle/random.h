#pragma once
// The game's one source of chance: a generator seeded once, from the clock in the game and
// from a given seed in tests and the headless generator, so that a seed replays a game.

#include <cstdint>
#include <random>

namespace gridlark {

class Random {
 public:
  explicit Random(std::uint32_t seed) : m_engine(seed) {}

  // A whole number from low to high, each equally likely, the same sequence on every
  // platform. A range of one value, or an empty one (high < low), gives low and draws
  // nothing from the sequence.
  int uniform(int low, int high);

  // A seed taken from the clock, for a game that should differ from run to run.
  static std::uint32_t clock_seed();

 private:
  std::mt19937 m_engine;
};

}  // namespace gridlark
