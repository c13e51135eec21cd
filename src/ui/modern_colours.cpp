/*
 * Holds two fixed colour sets, light and dark, and hands one out by reference. From the chosen set
 * it builds a QPalette for the window, with the Active and Inactive groups alike and the Disabled
 * text dimmed. It also measures WCAG 2 contrast by converting each channel to linear light and
 * weighting the channels into a relative luminance. palette_is_dark tells a dark palette from a
 * light one by comparing the lightness of its window and its text.
 */
#include "ui/modern_colours.h"

#include <algorithm>
#include <cmath>

namespace gridlark::ui {
namespace {

const ModernColours kLight{
    .window = QColor(0xf6, 0xf5, 0xf4),
    .panel = QColor(0xff, 0xff, 0xff),
    .text = QColor(0x1d, 0x1d, 0x1f),
    .dim_text = QColor(0x5e, 0x5c, 0x64),
    .accent = QColor(0x1a, 0x5f, 0xb4),
    .accent_text = QColor(0xff, 0xff, 0xff),
    .cell = QColor(0xff, 0xff, 0xff),
    .run = QColor(0xd8, 0xe6, 0xf8),
    .block = QColor(0x24, 0x1f, 0x31),
    .grid_line = QColor(0x77, 0x76, 0x7b),
    .letter = QColor(0x11, 0x11, 0x11),
    .wrong = QColor(0xb0, 0x14, 0x1f),
    .dark = false,
};

const ModernColours kDark{
    .window = QColor(0x24, 0x24, 0x24),
    .panel = QColor(0x1e, 0x1e, 0x1e),
    .text = QColor(0xf2, 0xf2, 0xf2),
    .dim_text = QColor(0xa8, 0xa8, 0xa8),
    .accent = QColor(0x78, 0xae, 0xed),
    .accent_text = QColor(0x12, 0x12, 0x12),
    .cell = QColor(0x3a, 0x3a, 0x3c),
    .run = QColor(0x26, 0x3d, 0x5c),
    .block = QColor(0x08, 0x08, 0x08),
    .grid_line = QColor(0x90, 0x90, 0x94),
    .letter = QColor(0xfa, 0xfa, 0xfa),
    .wrong = QColor(0xff, 0xa0, 0x98),
    .dark = true,
};

double channel(double value) {
  const double c = value / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The channel weights add up to 1, so white has luminance 1 and black 0.
double luminance(const QColor& c) {
  return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

}  // namespace

// Returns a static object, so the reference stays valid for the life of the program.
const ModernColours& modern_colours(bool dark) { return dark ? kDark : kLight; }

QPalette modern_palette(bool dark) {
  const ModernColours& c = modern_colours(dark);
  // The two-colour constructor fills every role, including the bevel shades derived from the
  // window colour. The loop below then overrides the roles the look sets itself.
  QPalette palette(c.text, c.window);  // derives the bevels from the window colour
  // Both groups get the same colours, so a window that loses focus keeps its look.
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Window, c.window);
    palette.setColor(group, QPalette::WindowText, c.text);
    palette.setColor(group, QPalette::Base, c.panel);
    palette.setColor(group, QPalette::AlternateBase, c.window);
    palette.setColor(group, QPalette::Text, c.text);
    palette.setColor(group, QPalette::Button, c.window);
    palette.setColor(group, QPalette::ButtonText, c.text);
    palette.setColor(group, QPalette::Highlight, c.accent);
    palette.setColor(group, QPalette::HighlightedText, c.accent_text);
    palette.setColor(group, QPalette::ToolTipBase, c.panel);
    palette.setColor(group, QPalette::ToolTipText, c.text);
    palette.setColor(group, QPalette::PlaceholderText, c.dim_text);
    palette.setColor(group, QPalette::Link, c.accent);
    palette.setColor(group, QPalette::BrightText, c.wrong);
  }
  // Disabled widgets keep their normal backgrounds; only their text turns dim.
  palette.setColor(QPalette::Disabled, QPalette::Window, c.window);
  palette.setColor(QPalette::Disabled, QPalette::Base, c.panel);
  palette.setColor(QPalette::Disabled, QPalette::Button, c.window);
  for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, c.dim_text);
  return palette;
}

double contrast_ratio(const QColor& a, const QColor& b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  // Adding 0.05 to both luminances bounds the ratio. Black against white gives 1.05 / 0.05 = 21,
  // and equal colours give 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool palette_is_dark(const QPalette& palette) {
  // The window is compared with its own text colour, not with any fixed threshold.
  return palette.color(QPalette::Window).lightnessF() < palette.color(QPalette::WindowText).lightnessF();
}

}  // namespace gridlark::ui
