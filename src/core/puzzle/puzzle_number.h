#pragma once
// The number that names a puzzle. With the language of its word lists it decides the whole
// puzzle: the seed draw search of a numbered puzzle is seeded with the number and bounded by
// its draw count only, so the same number and language give the same puzzle on every machine
// that has the same word lists.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gridlark {

class PuzzleNumber {
 public:
  // Numbers a player may ask for run from 1 to kLargest; the game draws its own from 1 to
  // kLargestDrawn so that they stay short enough to read out to a friend.
  static constexpr std::uint32_t kSmallest = 1;
  static constexpr std::uint32_t kLargest = 999'999'999;
  static constexpr std::uint32_t kLargestDrawn = 99'999;

  // The puzzle `value` in the language of the code ("Fr" is French, anything else English).
  PuzzleNumber(std::uint32_t value, std::string_view language_code);

  // A puzzle whose number is not known (one restored from a puzzle file saved without it).
  static PuzzleNumber unnumbered(std::string_view language_code) { return PuzzleNumber(0, language_code); }

  [[nodiscard]] bool numbered() const { return m_value != 0; }
  // The number; 0 for an unnumbered puzzle.
  [[nodiscard]] std::uint32_t value() const { return m_value; }
  [[nodiscard]] bool french() const { return m_french; }
  // "Fr" or "En", as the game writes the language.
  [[nodiscard]] std::string language_code() const { return m_french ? "Fr" : "En"; }
  // "en" or "fr", as files meant for other programs name the language.
  [[nodiscard]] std::string language_tag() const { return m_french ? "fr" : "en"; }

  // The puzzle's name as the window and the paper show it, in Windows-1252:
  // "No 48213 · EN" for an English puzzle, "N° 48213 · FR" for a French one; only the
  // language ("EN", "FR") for an unnumbered one.
  [[nodiscard]] std::string label() const;

  // The number a player typed: digits only, blanks around them allowed, from kSmallest to
  // kLargest; nullopt for anything else.
  static std::optional<std::uint32_t> parse(std::string_view text);

  friend bool operator==(const PuzzleNumber&, const PuzzleNumber&) = default;

 private:
  std::uint32_t m_value;
  bool m_french;
};

}  // namespace gridlark
