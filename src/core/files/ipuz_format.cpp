/*
 * Turns a finished grid into ipuz JSON. Each cell becomes "#" in both grids for a block and 0 for
 * a free cell. A letter cell becomes 0 in the puzzle grid and its letter, converted from
 * Windows-1252 to UTF-8, in the solution grid. The sorted, converted word bank, the title and the
 * extension fields are added before the whole is dumped with tab indentation.
 */
#include "core/files/ipuz_format.h"

#include <nlohmann/json.hpp>

#include "core/files/cp1252.h"
#include "core/files/puzzle_file.h"
#include "core/language.h"

namespace gridlark {

namespace {

using nlohmann::json;

constexpr std::string_view kBlock = "#";
constexpr int kEmpty = 0;

}  // namespace

std::string format_ipuz(const Grid& solution, std::vector<std::string> words,
                        const PuzzleNumber& number) {
  json board = json::array();
  json letters = json::array();
  // Rows go by y and cells by x, both from 1 to kGridSize, so each JSON row is one row of the
  // grid.
  for (int y = 1; y <= kGridSize; ++y) {
    json board_row = json::array();
    json letter_row = json::array();
    for (int x = 1; x <= kGridSize; ++x) {
      const char cell = solution.at(x, y);
      if (is_blocked(cell)) {
        board_row.push_back(kBlock);
        letter_row.push_back(kBlock);
      } else if (is_free(cell)) {
        board_row.push_back(kEmpty);
        letter_row.push_back(kEmpty);
      } else {
        board_row.push_back(kEmpty);
        // One Windows-1252 byte can become several UTF-8 bytes, so the letter is stored as a
        // string.
        letter_row.push_back(cp1252_to_utf8(std::string_view(&cell, 1)));
      }
    }
    board.push_back(std::move(board_row));
    letters.push_back(std::move(letter_row));
  }

  json word_bank = json::array();
  for (const auto& word : sorted_puzzle_words(std::move(words))) word_bank.push_back(cp1252_to_utf8(word));

  // nlohmann::json keeps keys sorted, so the file is the same for the same puzzle.
  json ipuz = {
      {"version", "http://ipuz.org/v2"},
      {"kind", json::array({kIpuzFillKind})},
      {"title", cp1252_to_utf8(std::string(game_name(number.language_code())) + " " + number.label())},
      {"origin", "Gridlark"},
      {"block", kBlock},
      {"empty", kEmpty},
      {"dimensions", {{"width", kGridSize}, {"height", kGridSize}}},
      {"puzzle", std::move(board)},
      {"solution", std::move(letters)},
      {std::string(kIpuzWordsField), std::move(word_bank)},
      {std::string(kIpuzLanguageField), number.language_tag()},
  };
  if (number.numbered()) ipuz[std::string(kIpuzNumberField)] = number.value();
  // Every text above is valid UTF-8, so the strict dump cannot throw.
  return ipuz.dump(1, '\t', false, json::error_handler_t::strict) + "\n";
}

}  // namespace gridlark
