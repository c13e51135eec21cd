#pragma once
// How hard a puzzle is to solve by reasoning, as the player chooses it and as the reasoning
// solver grades it.

#include <optional>
#include <string_view>

namespace gridlark {

// Any takes the puzzle whatever its level; the three others are the levels a puzzle that
// can be solved without guessing is graded at.
enum class Difficulty { Any, Easy, Medium, Hard };

// The scores the levels start at: a score below kMediumScore is Easy, one below kHardScore
// is Medium, any other Hard.
inline constexpr int kMediumScore = 18;
inline constexpr int kHardScore = 24;

// The level of a difficulty score (0 and up): Easy, Medium or Hard, never Any.
Difficulty level_of_score(int score);

// The level's name in lower case, as the headless generator and the settings spell it:
// "any", "easy", "medium", "hard".
std::string_view difficulty_name(Difficulty level);

// The level a name stands for, in any mix of cases; nothing for any other text.
std::optional<Difficulty> difficulty_from_name(std::string_view name);

}  // namespace gridlark
