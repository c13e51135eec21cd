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

// The bounds search_numbered_draw searches within, given `bounds` and `choice`: two
// searches of the same number over the same lists whose numbered bounds are equal keep the
// same draw.
DrawBounds numbered_bounds(DrawBounds bounds, WordChoice choice);

// False when search_numbered_draw(number, lists, bounds, WordChoice::Classic) surely does
// not build `grid`: none of the seeds its search may draw (the first bounds.max_draws, or
// the first alone with the filter off) stands in the grid where it was drawn and grows, the
// classic way, into that grid. Only those seeds are generated and no draw is checked, so
// it costs a small part of the search it may spare; true says only that the search might.
bool classic_search_may_build(const PuzzleNumber& number, WordSource& lists, const DrawBounds& bounds,
                              const Grid& grid);

}  // namespace gridlark
