#pragma once
// A label that acts as a button: it reports left-button clicks and double-clicks, can
// show a single-line border, lets the window's picture show through and never takes
// the keyboard focus.

#include <QColor>
#include <QLabel>

namespace gridlark::ui {

class ClickableLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ClickableLabel(QWidget* parent = nullptr);
  explicit ClickableLabel(const QString& text, QWidget* parent = nullptr);

  // A 1-pixel line around the label, black unless another colour is set; the text
  // keeps clear of it.
  void setBorderVisible(bool visible);
  bool borderVisible() const { return m_border; }
  void setBorderColour(const QColor& colour);
  QColor borderColour() const { return m_border_colour; }

  // A dotted line inside the border: the keyboard's cursor is on the label.
  void setFocusFrame(bool shown);

  void setTextColour(const QColor& colour);
  QColor textColour() const;

  // What a click does, for a press that comes from elsewhere (assistive technology).
  void click() { emit clicked(); }

 signals:
  // A left-button press and release both on the label. A double-click sends one
  // clicked() for its first press, then doubleClicked(), and no second clicked().
  void clicked();
  void doubleClicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool m_border = false;
  bool m_focus_frame = false;
  QColor m_border_colour{Qt::black};
  bool m_pressed = false;
};

}  // namespace gridlark::ui
