/*
 * Drives a ClickableLabel with mouse events sent straight to it, and records each clicked signal
 * as 'c' and each doubleClicked as 'd' in one string, so a test checks both the order and the
 * number of emissions. The fixture gives the label an 80 by 20 geometry at the origin, so the
 * default point (10,10) lies inside it and (200,10) lies outside. Two tests without the fixture
 * put a label on a window filled with green and grab the window as pixels, to check transparency,
 * the border and the text colour.
 */
#include "ui/clickable_label.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace gridlark::ui {
namespace {

// Builds one mouse event and delivers it at once. A release reports no button still held, while a
// press or double-click reports its own button as held, so the label sees the button state a real
// mouse would give.
void send_mouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint at) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
  QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held,
                    Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

class ClickableLabelTest : public ::testing::Test {
 protected:
  ClickableLabelTest() {
    m_label.setGeometry(0, 0, 80, 20);
    // Appending to a string keeps the order of emissions, e.g. click, double-click, click gives
    // "cdc".
    QObject::connect(&m_label, &ClickableLabel::clicked, [this] { m_events += 'c'; });
    QObject::connect(&m_label, &ClickableLabel::doubleClicked, [this] { m_events += 'd'; });
  }

  void press(Qt::MouseButton button, QPoint at = {10, 10}) {
    send_mouse(&m_label, QEvent::MouseButtonPress, button, at);
  }
  void release(Qt::MouseButton button, QPoint at = {10, 10}) {
    send_mouse(&m_label, QEvent::MouseButtonRelease, button, at);
  }
  void double_click(Qt::MouseButton button) {
    send_mouse(&m_label, QEvent::MouseButtonDblClick, button, {10, 10});
  }

  ClickableLabel m_label{QStringLiteral("Générer")};
  std::string m_events;
};

TEST_F(ClickableLabelTest, LeftPressAndReleaseOnTheLabelIsOneClick) {
  press(Qt::LeftButton);
  release(Qt::LeftButton);
  EXPECT_EQ(m_events, "c");
}

TEST_F(ClickableLabelTest, OtherButtonsAndReleasesOutsideAreNoClick) {
  press(Qt::RightButton);
  release(Qt::RightButton);
  double_click(Qt::RightButton);
  press(Qt::LeftButton);
  // The left press is followed by a release outside the label, and the next left release has no
  // press of its own after it, so neither may count as a click.
  release(Qt::LeftButton, {200, 10});
  release(Qt::LeftButton);
  EXPECT_EQ(m_events, "") << "a release without its own press on the label is no click";
}

TEST_F(ClickableLabelTest, DoubleClickGivesOneClickThenTheDoubleClick) {
  // Qt delivers a double-click as press, release, press, double-click, release.
  press(Qt::LeftButton);
  release(Qt::LeftButton);
  press(Qt::LeftButton);
  double_click(Qt::LeftButton);
  release(Qt::LeftButton);
  press(Qt::LeftButton);
  release(Qt::LeftButton);
  // The first press and release give 'c', the double-click event gives 'd', and the release after
  // it adds no second 'c'; the last pair shows that single clicks work again afterwards.
  EXPECT_EQ(m_events, "cdc");
}

TEST(ClickableLabel, IsTransparentWithAnOptionalBlackBorderAndNeverTakesFocus) {
  QWidget window;
  window.setGeometry(0, 0, 100, 40);
  QPalette pal = window.palette();
  pal.setColor(QPalette::Window, QColor(0, 128, 0));
  window.setPalette(pal);
  window.setAutoFillBackground(true);
  auto* label = new ClickableLabel(&window);
  // The label covers window pixels 10..89 by 10..29, so (10,10) is its top-left pixel and (89,29)
  // its bottom-right one.
  label->setGeometry(10, 10, 80, 20);
  label->setTextColour(QColor(255, 255, 128));

  EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);

  const QPoint corner(10, 10);
  const QPoint middle(50, 20);
  // With no border, each sampled pixel still shows the window's green, so the label paints no
  // background of its own.
  QImage plain = window.grab().toImage();
  EXPECT_EQ(plain.pixelColor(corner), QColor(0, 128, 0));
  EXPECT_EQ(plain.pixelColor(middle), QColor(0, 128, 0));

  label->setBorderVisible(true);
  QImage framed = window.grab().toImage();
  EXPECT_EQ(framed.pixelColor(corner), QColor(Qt::black));
  EXPECT_EQ(framed.pixelColor(QPoint(89, 29)), QColor(Qt::black));
  EXPECT_EQ(framed.pixelColor(middle), QColor(0, 128, 0));
  // A one-pixel border shrinks the contents by one on each side: 80x20 at (0,0) becomes 78x18 at
  // (1,1).
  EXPECT_EQ(label->contentsRect(), QRect(1, 1, 78, 18)) << "the text keeps clear of the border";
}

// How many pixels of the picture have exactly that colour.
int pixels_of(const QImage& picture, const QColor& colour) {
  // Only exact colour matches count, so pixels where a glyph edge blends with the green are left
  // out; the threshold of 50 rests on the solid insides of the strokes.
  int count = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) count += picture.pixelColor(x, y) == colour ? 1 : 0;
  return count;
}

// The text is drawn in the colour given, and in a new one once it changes.
TEST(ClickableLabel, DrawsItsTextInItsTextColour) {
  QWidget window;
  window.setGeometry(0, 0, 200, 60);
  QPalette pal = window.palette();
  pal.setColor(QPalette::Window, QColor(0, 128, 0));
  window.setPalette(pal);
  window.setAutoFillBackground(true);
  auto* label = new ClickableLabel(QStringLiteral("MMMM"), &window);
  label->setGeometry(0, 0, 200, 60);
  QFont font = label->font();
  // Bold 40-pixel capitals give strokes thick enough to hold many pixels of the pure text colour.
  font.setPixelSize(40);
  font.setBold(true);
  label->setFont(font);

  const QColor yellow(255, 255, 128);
  const QColor blue(0, 0, 255);
  label->setTextColour(yellow);
  const QImage first = window.grab().toImage();
  EXPECT_GT(pixels_of(first, yellow), 50) << "the letters' strokes are yellow";
  EXPECT_EQ(pixels_of(first, blue), 0);

  label->setTextColour(blue);
  const QImage second = window.grab().toImage();
  EXPECT_GT(pixels_of(second, blue), 50);
  // Neither colour is the green background, so a count of zero for the old colour shows that the
  // change repainted every stroke.
  EXPECT_EQ(pixels_of(second, yellow), 0);
}

}  // namespace
}  // namespace gridlark::ui
