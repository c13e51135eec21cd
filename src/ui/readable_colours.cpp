#include "ui/readable_colours.h"

namespace gridlark::ui {
namespace {

constexpr std::uint32_t kHighlight = 51;  // red 51, green 0, blue 0

}  // namespace

QColor shown_colour(std::uint32_t bbggrr) {
  if (bbggrr == kHighlight) return {255, 120, 120};
  return {static_cast<int>(bbggrr & 0xFF), static_cast<int>((bbggrr >> 8) & 0xFF),
          static_cast<int>((bbggrr >> 16) & 0xFF)};
}

std::array<QRect, 2> text_panels() {
  return {
      // The three list columns (6780 to 10965) and the maker's notice under them, which
      // runs to the window's edge: the panel runs past the right and bottom edges.
      QRect(6720, 15, 4500, 8340),
      // The lengths, Quit and Generate, Erase and the three commands on the right.
      QRect(15, 6615, 6690, 1650),
  };
}

QColor text_panel_fill() { return {22, 15, 10, 205}; }

QColor text_panel_outline() { return {140, 110, 30}; }

QColor control_border() { return {212, 175, 55}; }

QColor selection_outer_ring() { return {80, 170, 255}; }

QColor selection_inner_ring() { return {0, 0, 80}; }

}  // namespace gridlark::ui
