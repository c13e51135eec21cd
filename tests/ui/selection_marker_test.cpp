// The frame over the selected cell reads against every cell it can sit on: its inner ring
// against what the cell shows next to it (white, a letter, the red frame of a wrong letter),
// its outer ring against the grid lines around the cell, 3 : 1 or more as WCAG measures
// contrast for what is not text.
#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "core/files/file_io.h"
#include "core/game.h"
#include "tests/support/corner_puzzle.h"
#include "tests/support/fakes.h"
#include "tests/support/temp_folder.h"
#include "ui/main_window.h"

namespace gridlark::ui {
namespace {

double luminance(const QColor& colour) {
  const auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) + 0.0722 * channel(colour.blue());
}

double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void send_mouse(QWidget* target, QEvent::Type type, QPointF at) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

void click(QWidget* target, QPointF at) {
  send_mouse(target, QEvent::MouseButtonPress, at);
  send_mouse(target, QEvent::MouseButtonRelease, at);
}

// The lowest contrasts of the marker's rings, `ring` pixels wide each, against what lies next
// to them: the window as shown against the board alone, without the marker.
struct RingContrast {
  double inner = 21;  // inner ring against the cell inside it
  double outer = 21;  // outer ring against the grid line outside it
};

// A rectangle's border pixels, one pixel wide.
std::vector<QPoint> border(const QRect& r) {
  std::vector<QPoint> points;
  for (int x = r.left(); x <= r.right(); ++x) {
    points.emplace_back(x, r.top());
    points.emplace_back(x, r.bottom());
  }
  for (int y = r.top() + 1; y < r.bottom(); ++y) {
    points.emplace_back(r.left(), y);
    points.emplace_back(r.right(), y);
  }
  return points;
}

RingContrast measure(const QImage& window, const QImage& board, QPoint board_origin, const QRect& marker, int ring) {
  RingContrast found;
  // The middle pixel line of each ring, and the line just past the rings on the board.
  const QRect outer_ring = marker.adjusted(ring / 2, ring / 2, -(ring / 2), -(ring / 2));
  const QRect inner_ring = marker.adjusted(ring + ring / 2, ring + ring / 2, -(ring + ring / 2), -(ring + ring / 2));
  const QRect inside = marker.adjusted(2 * ring, 2 * ring, -2 * ring, -2 * ring);
  const QRect outside = marker.adjusted(-1, -1, 1, 1);
  const std::vector<QPoint> in_ring = border(inner_ring);
  const std::vector<QPoint> in_cell = border(inside);
  for (const QPoint& p : in_cell) {
    // Every pixel of the cell next to the ring against the ring's colour.
    const QPoint on_ring = *std::min_element(in_ring.begin(), in_ring.end(), [&p](QPoint a, QPoint b) {
      return (a - p).manhattanLength() < (b - p).manhattanLength();
    });
    found.inner = std::min(found.inner, contrast(window.pixelColor(on_ring), board.pixelColor(p - board_origin)));
  }
  const std::vector<QPoint> out_ring = border(outer_ring);
  for (const QPoint& p : border(outside)) {
    const QPoint on_ring = *std::min_element(out_ring.begin(), out_ring.end(), [&p](QPoint a, QPoint b) {
      return (a - p).manhattanLength() < (b - p).manhattanLength();
    });
    found.outer = std::min(found.outer, contrast(window.pixelColor(on_ring), board.pixelColor(p - board_origin)));
  }
  return found;
}

TEST(SelectionMarker, StandsOutOnEveryCellItCanSitOn) {
  for (const int scale : {1, 2}) {
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    TempFolder files;
    RecordingMessages messages;
    Game game{ProgramFolders{GRIDLARK_DATA, files.path()}, messages, 7};
    game.settings().set_language_code("En");
    game.load();
    game.run_menu_command(MenuCommand::ClassicLook);
    MainWindow window{game};
    window.resize(window.window_size_for(DesignMapping::design_size() * scale));
    window.show();
    write_file_atomically(files.path() / "entre.txt", small_puzzle());
    game.restore_puzzle();
    window.sync();
    const DesignMapping map = window.mapping();
    const auto cell_centre = [&map](int x, int y) {
      return map.to_window(QRectF(cell_left(x), cell_top(y), kCellInterior, kCellInterior)).center();
    };
    // CAR across the first row: its R is wrong, and Check frames it in red.
    click(&window, cell_centre(2, 1));
    game.choose_word(1);
    game.place_chosen_word(1);
    game.run_menu_command(MenuCommand::Check);
    window.sync();
    ASSERT_TRUE(game.view().board.marked_wrong(3, 1));

    QWidget* board_widget = window.findChild<QWidget*>(QStringLiteral("board"));
    const QImage board = board_widget->grab().toImage();
    const struct {
      int x;
      int y;
      const char* shows;
    } cells[] = {{1, 2, "white"}, {1, 1, "a letter"}, {3, 1, "a wrong letter"}};
    for (const auto& c : cells) {
      SCOPED_TRACE(c.shows);
      click(&window, cell_centre(c.x, c.y));
      ASSERT_EQ(game.play().selected_x(), c.x);
      const QImage shown = window.grab().toImage();
      const QRect marker = window.findChild<QWidget*>(QStringLiteral("marker"))->geometry();
      const RingContrast found = measure(shown, board, board_widget->pos(), marker, scale);
      EXPECT_GE(found.inner, 3.0);
      EXPECT_GE(found.outer, 3.0);
      std::cout << "selection frame on " << c.shows << " at scale " << scale << ": " << found.inner
                << " : 1 inside, " << found.outer << " : 1 outside\n";
    }
  }
}

}  // namespace
}  // namespace gridlark::ui
