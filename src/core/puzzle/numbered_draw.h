#pragma once
// The draw of a numbered puzzle: the seed draw search seeded with the puzzle's number and
// bounded by its draw count only, never by the clock, so that a number gives the same puzzle
// on every machine with the same word lists and word choice, however fast the machine is.
// Numbered puzzles choose their words the varied way unless asked for the classic one.

#include <cstdint>

#include "core/puzzle/draw_search.h"
#include "core/puzzle/puzzle_number.h"

namespace gridlark {

// The search for puzzle `number` over `lists` (the lists of the number's language) within
// `bounds` but never its time, its generations choosing their words by `choice` (the
// bounds' own word choice is not read): the game's and the headless generator's bounds
// are the defaults. A generation that starts from the kept seed builds exactly the
// result's grid.
DrawResult search_numbered_draw(const PuzzleNumber& number, WordSource& lists, DrawBounds bounds = {},
                                WordChoice choice = WordChoice::Varied);

}  // namespace gridlark
