/*
 * Converts between Windows-1252 bytes and UTF-8 through code points. Bytes 0x80 to 0x9F go through
 * kHighControls, and every other byte is its own code point. decode_one reads UTF-8 one sequence
 * at a time for both utf8_to_cp1252 and is_valid_utf8. cp1252_upper works on the one-byte text
 * directly.
 */
#include "core/files/cp1252.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace gridlark {
namespace {

// Code points of bytes 0x80 to 0x9F; 0 marks the bytes Windows-1252 leaves undefined.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t code_point_of(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) {
    const char32_t cp = kHighControls[byte - 0x80];
    // The undefined bytes, marked 0 in the table, become U+FFFD, so cp1252_to_utf8 never fails;
    // for example 0x81 gives EF BF BD.
    return cp == 0 ? char32_t{0xFFFD} : cp;
  }
  return byte;
}

std::optional<unsigned char> byte_of(char32_t cp) {
  // Code points 0x80 to 0x9F fail this test and appear nowhere in the table, so they give nullopt.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
  const auto found = std::find(kHighControls.begin(), kHighControls.end(), cp);
  if (cp == 0 || found == kHighControls.end()) return std::nullopt;
  // The table index gives the byte: U+201A is entry 2, so it gives 0x82.
  return static_cast<unsigned char>(0x80 + (found - kHighControls.begin()));
}

// Three forms suffice because every code point from code_point_of is below 0x10000; for example
// U+20AC gives E2 82 AC.
void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Decodes one UTF-8 sequence at text[pos]; advances pos. nullopt on a malformed sequence.
std::optional<char32_t> decode_one(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  int extra = 0;
  char32_t cp = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1, cp = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, cp = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, cp = lead & 0x07, minimum = 0x10000;
  } else {
    return std::nullopt;
  }
  // The lead byte and its `extra` continuation bytes must all lie inside the text; pos + extra
  // equal to the size would put the last one past the end.
  if (pos + static_cast<std::size_t>(extra) >= text.size()) return std::nullopt;
  for (int i = 1; i <= extra; ++i) {
    const auto next = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (next & 0x3F);
  }
  // This refuses overlong forms (C0 80 decodes to 0, below the 0x80 minimum), values above
  // U+10FFFF, and UTF-16 surrogates.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  pos += static_cast<std::size_t>(extra) + 1;
  return cp;
}

}  // namespace

std::string cp1252_to_utf8(std::string_view text) {
  std::string out;
  // Each byte gives one to three output bytes; the reservation covers the all-ASCII case.
  out.reserve(text.size());
  for (const char c : text) append_utf8(out, code_point_of(static_cast<unsigned char>(c)));
  return out;
}

std::optional<std::string> utf8_to_cp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const auto cp = decode_one(text, pos);
    // One bad sequence or unmappable character discards the whole conversion.
    if (!cp) return std::nullopt;
    const auto byte = byte_of(*cp);
    if (!byte) return std::nullopt;
    out.push_back(static_cast<char>(*byte));
  }
  return out;
}

bool is_valid_utf8(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (!decode_one(text, pos)) return false;
  }
  return true;
}

bool has_non_ascii(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

std::string cp1252_upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    const auto byte = static_cast<unsigned char>(c);
    // A capital sits 0x20 below its small accented letter (0xE9 é to 0xC9 É). 0xF7 is the division
    // sign and stays, and 0xDF ß lies below the range.
    if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7)) {
      c = static_cast<char>(byte - 0x20);
    } else if (byte == 0x9A || byte == 0x9C || byte == 0x9E) {
      c = static_cast<char>(byte - 0x10);  // š, œ, ž
    } else if (byte == 0xFF) {
      // Ÿ lives among the high controls at 0x9F, not 0x20 below ÿ.
      c = static_cast<char>(0x9F);  // ÿ
    }
  }
  return upper;
}

}  // namespace gridlark
