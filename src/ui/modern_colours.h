#pragma once
// The Modern look's own light and dark colours: the window's palette and the board's. Every
// text and mark reads at 4.5 : 1 or more on what lies behind it, the selection frame at 3 : 1
// or more, in both schemes.

#include <QColor>
#include <QPalette>

namespace gridlark::ui {

struct ModernColours {
  QColor window;       // behind the tool bar and around the board
  QColor panel;        // behind the word list
  QColor text;
  QColor dim_text;     // placed words
  QColor accent;       // headings, the chosen word's background, the selection frame
  QColor accent_text;  // a text on the accent
  QColor cell;         // a free cell
  QColor run;          // the cells of the runs through the selected cell
  QColor block;
  QColor grid_line;
  QColor letter;
  QColor wrong;        // a letter found wrong, and its mark
  bool dark = false;
};

const ModernColours& modern_colours(bool dark);
QPalette modern_palette(bool dark);

// The contrast of two colours as WCAG 2 measures it: 1 (the same) to 21 (black on white).
double contrast_ratio(const QColor& a, const QColor& b);

// True for a palette whose window is darker than its text: a dark desktop.
bool palette_is_dark(const QPalette& palette);

}  // namespace gridlark::ui
