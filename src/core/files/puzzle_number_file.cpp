/*
 * Writes and checks numero.txt: the number, its language code and the digest of the entre.txt
 * bytes it was saved with, so a number is given back only for those same bytes.
 */
#include "core/files/puzzle_number_file.h"

#include "core/files/field_reader.h"
#include "core/files/puzzle_file.h"

namespace gridlark {

std::string format_puzzle_number_file(const PuzzleNumber& number, std::string_view puzzle_bytes) {
  std::string out;
  print_line(out, std::to_string(number.value()));
  print_line(out, number.language_code());
  print_line(out, puzzle_digest(puzzle_bytes));
  return out;
}

std::optional<PuzzleNumber> read_puzzle_number_file(std::string_view file_bytes, std::string_view puzzle_bytes) {
  FieldReader reader(file_bytes);
  const auto number = reader.next();
  const auto code = reader.next();
  const auto check = reader.next();
  if (!number || !code || !check) return std::nullopt;
  const auto value = PuzzleNumber::parse(*number);
  // Only the first three fields are read; a number that does not parse, another language code or a
  // digest of other bytes yields nothing.
  if (!value || (*code != "En" && *code != "Fr") || *check != puzzle_digest(puzzle_bytes)) return std::nullopt;
  return PuzzleNumber(*value, *code);
}

}  // namespace gridlark
