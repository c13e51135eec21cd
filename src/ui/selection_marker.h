#pragma once
// The frame over the selected cell: a ring of two design pixels just inside the cell, light
// blue outside and dark blue inside, so that it stands out at 3 : 1 or more both from the
// black grid lines around the cell and from whatever the cell shows (white, a black letter,
// the red frame of a wrong letter). See-through inside and to the mouse.

#include <QWidget>

namespace gridlark::ui {

class SelectionMarker : public QWidget {
 public:
  explicit SelectionMarker(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace gridlark::ui
