/*
 * Maps difficulty scores to levels, and levels to and from their lower-case names. Both directions
 * use one table, so a name written by difficulty_name always reads back as the same level.
 */
#include "core/puzzle/difficulty.h"

#include <array>
#include <utility>

namespace gridlark {
namespace {

constexpr std::array<std::pair<Difficulty, std::string_view>, 4> kNames = {{
    {Difficulty::Any, "any"},
    {Difficulty::Easy, "easy"},
    {Difficulty::Medium, "medium"},
    {Difficulty::Hard, "hard"},
}};

// Only ASCII capitals are lowered; any other byte stays as it is, so it can match no name.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

// A score of 17 is Easy, 18 and 23 are Medium, 24 is Hard; a negative score is Easy.
Difficulty level_of_score(int score) {
  if (score < kMediumScore) return Difficulty::Easy;
  if (score < kHardScore) return Difficulty::Medium;
  return Difficulty::Hard;
}

std::string_view difficulty_name(Difficulty level) {
  for (const auto& [value, name] : kNames)
    if (value == level) return name;
  // A value missing from the table is named "any".
  return "any";
}

std::optional<Difficulty> difficulty_from_name(std::string_view name) {
  for (const auto& [value, known] : kNames) {
    if (known.size() != name.size()) continue;
    bool same = true;
    // "EASY" and "Easy" both match easy; "eas" was already refused by the length test.
    for (std::size_t i = 0; i < name.size() && same; ++i) same = lower(name[i]) == known[i];
    if (same) return value;
  }
  return std::nullopt;
}

}  // namespace gridlark
