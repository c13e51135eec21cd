/*
 * Turns a plain label into a button that never takes the focus. A left press only records that it
 * started on the label; the release decides whether `clicked` is sent, and a double-click sends
 * `doubleClicked` and cancels the press in progress. Painting adds the optional 1-pixel border and
 * the dotted focus frame on top of the label's own drawing, and the border's margins keep the text
 * clear of it.
 */
#include "ui/clickable_label.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

namespace gridlark::ui {

ClickableLabel::ClickableLabel(QWidget* parent) : ClickableLabel(QString(), parent) {}

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setText(text);
  setAutoFillBackground(false);
  setFocusPolicy(Qt::NoFocus);
  setTextInteractionFlags(Qt::NoTextInteraction);
}

void ClickableLabel::setBorderVisible(bool visible) {
  // Repeating the same setting changes nothing and causes no relayout.
  if (visible == m_border) return;
  m_border = visible;
  // A 1-pixel margin on each side keeps the text off the border line.
  const int margin = visible ? 1 : 0;
  setContentsMargins(margin, margin, margin, margin);
  update();
}

void ClickableLabel::setBorderColour(const QColor& colour) {
  m_border_colour = colour;
  update();
}

void ClickableLabel::setTextColour(const QColor& colour) {
  QPalette pal = palette();
  // The text colour lives in the palette's WindowText role, which the label draws with and
  // `textColour` reads back.
  pal.setColor(QPalette::WindowText, colour);
  setPalette(pal);
}

QColor ClickableLabel::textColour() const { return palette().color(QPalette::WindowText); }

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    // Nothing is sent yet: the click is decided at the release.
    m_pressed = true;
    event->accept();
    return;
  }
  QLabel::mousePressEvent(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const bool was_pressed = m_pressed;
    m_pressed = false;
    event->accept();
    // Releasing outside the label, after dragging off it, cancels the click.
    if (was_pressed && rect().contains(event->position().toPoint())) emit clicked();
    return;
  }
  QLabel::mouseReleaseEvent(event);
}

void ClickableLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    // The release that follows belongs to the double-click, not to a new click.
    m_pressed = false;
    event->accept();
    emit doubleClicked();
    return;
  }
  QLabel::mouseDoubleClickEvent(event);
}

void ClickableLabel::setFocusFrame(bool shown) {
  if (shown == m_focus_frame) return;
  m_focus_frame = shown;
  update();
}

void ClickableLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!m_border && !m_focus_frame) return;
  QPainter painter(this);
  painter.setBrush(Qt::NoBrush);
  if (m_border) {
    painter.setPen(QPen(m_border_colour, 1));
    // A 1-pixel pen draws a rectangle one pixel wider and taller than given, so the rectangle is
    // shrunk by one to stay inside.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  if (m_focus_frame) {
    painter.setPen(QPen(textColour(), 1, Qt::DotLine));  // as readable as the text it frames
    // The focus frame is one pixel inside the border, so both can show together.
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
  }
}

}  // namespace gridlark::ui
