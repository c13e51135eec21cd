#include "core/files/puzzle_number_file.h"

#include <cstdint>
#include <cstdio>

#include "core/files/field_reader.h"

namespace gridlark {

namespace {

// FNV-1a, 64 bits, in 16 hex digits: enough to tell one puzzle file from another.
std::string check_of(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ULL;
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

}  // namespace

std::string format_puzzle_number_file(const PuzzleNumber& number, std::string_view puzzle_bytes) {
  std::string out;
  print_line(out, std::to_string(number.value()));
  print_line(out, number.language_code());
  print_line(out, check_of(puzzle_bytes));
  return out;
}

std::optional<PuzzleNumber> read_puzzle_number_file(std::string_view file_bytes, std::string_view puzzle_bytes) {
  FieldReader reader(file_bytes);
  const auto number = reader.next();
  const auto code = reader.next();
  const auto check = reader.next();
  if (!number || !code || !check) return std::nullopt;
  const auto value = PuzzleNumber::parse(*number);
  if (!value || (*code != "En" && *code != "Fr") || *check != check_of(puzzle_bytes)) return std::nullopt;
  return PuzzleNumber(*value, *code);
}

}  // namespace gridlark
