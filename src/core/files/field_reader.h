#pragma once
// Reading and printing the program's 8-bit text files, field by field.
//
// The reader follows the classic sequential field reader that the game's files are
// written for: an entry ends at a comma or at a line end (CR LF, or a lone CR or LF);
// blanks before an entry are skipped; an entry enclosed in double quotes is the text
// between the quotes, commas included; an empty line is one empty entry; a final line
// break adds no entry. Bytes are kept as they are (Windows-1252 text).

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gridlark {

class FieldReader {
 public:
  // The reader keeps a view of the text, which must outlive it.
  explicit FieldReader(std::string_view text) : m_text(text) {}
  explicit FieldReader(std::string&&) = delete;

  // True once every entry has been read.
  [[nodiscard]] bool at_end() const { return m_pos >= m_text.size(); }

  // The next entry; nullopt when the text is exhausted.
  std::optional<std::string> next();

  // The next entry read as a 16-bit whole number (blanks around the digits allowed);
  // nullopt at the end of the text or when the entry is not such a number.
  std::optional<std::int16_t> next_int16();

 private:
  std::string_view m_text;
  std::size_t m_pos = 0;
};

// Every entry of the text, in order.
std::vector<std::string> read_fields(std::string_view text);

// The lines of the text, each ended by CR LF; nothing when the last one is not ended.
std::optional<std::vector<std::string_view>> crlf_lines(std::string_view text);

// A whole number written in decimal digits only (no sign, no blank), from 0 to `most`;
// nothing otherwise.
template <typename Number>
std::optional<Number> digits_number(std::string_view text, Number most) {
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value > most) return std::nullopt;
  return value;
}

// Appends the text and a CR LF, as the classic sequential print writes a string.
void print_line(std::string& out, std::string_view text);

// Appends a whole number as the classic print writes it: the sign's place (a blank for
// a number that is not negative), the digits, one blank, then CR LF.
void print_number_line(std::string& out, int value);

}  // namespace gridlark
