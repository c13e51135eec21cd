#include "core/puzzle/random.h"

#include <chrono>

namespace gridlark {

int Random::uniform(int low, int high) {
  if (high <= low) return low;
  // Rejection keeps every value equally likely and the sequence the same on every platform.
  const auto range = static_cast<std::uint32_t>(high - low) + 1;
  const std::uint32_t limit = std::uint32_t{0xFFFFFFFF} - std::uint32_t{0xFFFFFFFF} % range;
  std::uint32_t draw = 0;
  do {
    draw = static_cast<std::uint32_t>(m_engine());
  } while (draw >= limit);
  return low + static_cast<int>(draw % range);
}

std::uint32_t Random::clock_seed() {
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  return static_cast<std::uint32_t>(now ^ (now >> 32));
}

}  // namespace gridlark
