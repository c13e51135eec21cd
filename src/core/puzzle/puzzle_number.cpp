/*
 * Builds a puzzle number from a value and a language code and turns it into display text. The
 * class also parses what a player typed: blanks trimmed, digits only, and the result
 * range-checked.
 */
#include "core/puzzle/puzzle_number.h"

#include "core/language.h"

namespace gridlark {

PuzzleNumber::PuzzleNumber(std::uint32_t value, std::string_view language_code)
    : m_value(value), m_french(is_french(language_code)) {}

std::string PuzzleNumber::label() const {
  // Unnumbered (value 0) shows the language alone.
  if (!numbered()) return m_french ? "FR" : "EN";
  // 0xB0 is the degree sign and 0xB7 the middle dot in Windows-1252.
  return (m_french ? std::string("N\xB0 ") : std::string("No ")) + std::to_string(m_value) +
         " \xB7 " + (m_french ? "FR" : "EN");
}

std::optional<std::uint32_t> PuzzleNumber::parse(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  // An empty or all-blank string is rejected.
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  // At most nine digits keeps the value at or below 999,999,999, so the uint32 accumulation below
  // cannot overflow.
  if (text.size() > 9) return std::nullopt;
  std::uint32_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint32_t>(c - '0');
  }
  // For example, "0" parses to 0 and is rejected here, as is "000".
  if (value < kSmallest || value > kLargest) return std::nullopt;
  return value;
}

}  // namespace gridlark
