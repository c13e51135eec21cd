#pragma once
// Colours of the window's texts, as 0x00BBGGRR values.

#include <cstdint>

namespace gridlark {

using Colour = std::uint32_t;

inline constexpr Colour rgb(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }

// The normal text colour of the window's labels.
inline constexpr Colour kLightYellow = rgb(255, 255, 128);
// Length headings, placed words and busy label-buttons.
inline constexpr Colour kHighlight = rgb(51, 0, 0);

}  // namespace gridlark
