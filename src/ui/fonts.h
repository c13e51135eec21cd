#pragma once
// The game's text face: "Comic Sans MS" where the system has it, else its free
// stand-in "Comic Neue".

#include <QFont>
#include <QString>

namespace gridlark::ui {

// "Comic Sans MS" when the font database lists it, otherwise "Comic Neue" (which Qt
// replaces by its default face if that one is missing too). Decided at the first call of
// the run.
QString game_font_family();

// The game's face at the given point size, regular or bold, never italic or underlined.
QFont game_font(qreal point_size, bool bold = false);

}  // namespace gridlark::ui
