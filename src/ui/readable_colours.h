#pragma once
// The colours the window shows, chosen so that every text reads on what lies behind it
// (a contrast of at least 4.5 : 1 as WCAG measures it). The texts stand on two dark,
// see-through panels laid over the picture's grey-brown felt: one behind the word list
// (and the maker's notice), one behind the commands under the board.

#include <QColor>
#include <QRect>

#include <array>
#include <cstdint>

namespace gridlark::ui {

// The colour shown for a colour of the game (0x00BBGGRR). Every colour is shown as it is
// but the game's highlight, dark red (51, 0, 0), which would not read on the dark
// panels: it is shown as a light red of the same hue, (255, 120, 120).
QColor shown_colour(std::uint32_t bbggrr);

// The panels behind the texts, in twips of the design.
std::array<QRect, 2> text_panels();
QColor text_panel_fill();     // see-through: the felt shows faintly through it
QColor text_panel_outline();  // the board frame's dark gold

// The borders of the label-buttons and of the chosen word: the board frame's gold, which
// shows on the dark panels where black would not.
QColor control_border();

// The two rings of the frame over the selected cell: the outer one light against the black
// grid lines, the inner one dark against the white cell, its black letter and the red frame
// of a wrong letter.
QColor selection_outer_ring();
QColor selection_inner_ring();

}  // namespace gridlark::ui
