#pragma once
// The game's own small file that keeps the number of the last finished puzzle beside
// entre.txt, whose format stays as it is. Three lines of Windows-1252 text ended by CR LF:
// the number, the language ("En" or "Fr") and a check of the entre.txt bytes it goes with,
// so that a number never names another puzzle than the one restored.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/puzzle/puzzle_number.h"

namespace gridlark {

inline constexpr const char* kPuzzleNumberFileName = "numero.txt";
// The file is three short lines; anything larger than this is no number file.
inline constexpr std::uintmax_t kLargestPuzzleNumberFile = 4096;

// The bytes of the number file for a puzzle whose entre.txt holds `puzzle_bytes`.
std::string format_puzzle_number_file(const PuzzleNumber& number, std::string_view puzzle_bytes);

// The number the file gives to the puzzle of `puzzle_bytes`; nullopt when the file is damaged
// or was written for other entre.txt bytes (entre.txt replaced by hand, or a puzzle saved
// without its number).
std::optional<PuzzleNumber> read_puzzle_number_file(std::string_view file_bytes, std::string_view puzzle_bytes);

}  // namespace gridlark
