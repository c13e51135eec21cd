#include "ui/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace gridlark::ui {

QString game_font_family() {
  // The font database is asked once a run: listing its families costs more than all the
  // rest of making a font, and the window makes many.
  static const QString family = [] {
    const QString classic = QStringLiteral("Comic Sans MS");
    return QFontDatabase::families().contains(classic, Qt::CaseInsensitive) ? classic
                                                                            : QStringLiteral("Comic Neue");
  }();
  return family;
}

QFont game_font(qreal point_size, bool bold) {
  QFont font(game_font_family());
  font.setPointSizeF(point_size);
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  font.setItalic(false);
  font.setUnderline(false);
  return font;
}

}  // namespace gridlark::ui
