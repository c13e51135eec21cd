#pragma once
// Where the play clock reads the time: a steady count of milliseconds that never goes back.
// The game reads the machine's steady clock; tests give their own.

#include <chrono>
#include <cstdint>

namespace gridlark {

class TimeSource {
 public:
  virtual ~TimeSource() = default;
  [[nodiscard]] virtual std::int64_t now_milliseconds() const = 0;
};

class SteadyTimeSource : public TimeSource {
 public:
  [[nodiscard]] std::int64_t now_milliseconds() const override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
};

}  // namespace gridlark
