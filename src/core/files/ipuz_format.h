#pragma once
// A finished puzzle as an ipuz file (version 2, fill kind), for other crossword programs.
//
// The file holds the empty board in "puzzle" (a block is "#", a free cell 0), the letters in
// "solution", the puzzle's number and language in "title", and the words to fit. The ipuz
// fill kind has no field for a word bank, so the words go in the namespaced extension field
// kIpuzWordsField, sorted as in the puzzle file; kIpuzNumberField and kIpuzLanguageField
// repeat the number and the language for programs that would rather not read the title (an
// unnumbered puzzle has no number field).

#include <string>
#include <string_view>
#include <vector>

#include "core/puzzle/grid.h"
#include "core/puzzle/puzzle_number.h"

namespace gridlark {

inline constexpr std::string_view kIpuzFillKind = "http://ipuz.org/fill#1";
inline constexpr std::string_view kIpuzWordsField = "org.example.gridlark.words";
inline constexpr std::string_view kIpuzNumberField = "org.example.gridlark.number";
inline constexpr std::string_view kIpuzLanguageField = "org.example.gridlark.language";

// The ipuz text (UTF-8 JSON, ending with a line feed) of a finished grid and its words (in
// Windows-1252, sorted here as the puzzle file sorts them). A cell that is still free, which
// a finished grid never has, is written as an empty cell in both grids.
std::string format_ipuz(const Grid& solution, std::vector<std::string> words,
                        const PuzzleNumber& number);

}  // namespace gridlark
