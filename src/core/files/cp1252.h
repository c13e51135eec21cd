#pragma once
// Windows-1252, the one-byte character set of every text the game keeps and writes.
// Conversion to and from UTF-8 happens only at the edges: where the window draws text,
// and where a word list written as UTF-8 is read.

#include <optional>
#include <string>
#include <string_view>

namespace gridlark {

// The UTF-8 form of Windows-1252 text. The five bytes that Windows-1252 leaves undefined
// become U+FFFD.
std::string cp1252_to_utf8(std::string_view text);

// The Windows-1252 form of UTF-8 text; nullopt when the text is not valid UTF-8 or holds
// a character that Windows-1252 lacks.
std::optional<std::string> utf8_to_cp1252(std::string_view text);

// True when the text is well-formed UTF-8 (ASCII included).
bool is_valid_utf8(std::string_view text);

// True when some byte is outside ASCII.
bool has_non_ascii(std::string_view text);

// The text with its small letters made capitals, Windows-1252 to Windows-1252: a-z, the
// accented small letters (à to þ but the division sign), and š, œ, ž, ÿ. A small letter
// without a capital of one character (ß) stays as it is, as does every other byte.
std::string cp1252_upper(std::string_view text);

}  // namespace gridlark
