// The window at sizes other than the design's: presses still reach the cell the design
// puts there, the controls sit at their scaled design places, every text reads on what
// lies behind it (WCAG contrast, measured on the window's own picture), and the size
// survives a restart.
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "core/files/file_io.h"
#include "core/files/puzzle_file.h"
#include "core/play/board_geometry.h"
#include "core/game.h"
#include "core/play/colour.h"
#include "core/shell/window_memory.h"
#include "tests/support/corner_puzzle.h"
#include "tests/support/fakes.h"
#include "tests/support/temp_folder.h"
#include "ui/clickable_label.h"
#include "ui/design_mapping.h"
#include "ui/main_window.h"
#include "ui/readable_colours.h"

namespace gridlark::ui {
namespace {

void send_mouse(QWidget* target, QEvent::Type type, QPointF at) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

// Clicks (or double-clicks) whatever widget lies under a point of the window, as Qt would.
void click_at(QWidget& window, QPoint at, bool twice = false) {
  QWidget* target = window.childAt(at);
  if (target == nullptr) target = &window;
  const QPointF local = target->mapFrom(&window, QPointF(at));
  send_mouse(target, QEvent::MouseButtonPress, local);
  send_mouse(target, QEvent::MouseButtonRelease, local);
  if (!twice) return;
  send_mouse(target, QEvent::MouseButtonPress, local);
  send_mouse(target, QEvent::MouseButtonDblClick, local);
  send_mouse(target, QEvent::MouseButtonRelease, local);
}

// WCAG 2 relative luminance and contrast ratio.
double luminance(const QColor& colour) {
  const auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) +
         0.0722 * channel(colour.blue());
}

double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The lowest contrast of a text colour against any pixel of the backdrop in the rectangle
// (window coordinates; the backdrop image may have more pixels than the window has).
double worst_contrast(const QImage& backdrop, const QRect& area, const QColor& text) {
  const double ratio = backdrop.devicePixelRatio();
  const QRect pixels(QPoint(qRound(area.left() * ratio), qRound(area.top() * ratio)),
                     QSize(qRound(area.width() * ratio), qRound(area.height() * ratio)));
  // The maker's notice runs past the window's edge, as in the design.
  const QRect inside = pixels.intersected(backdrop.rect());
  double worst = 21;
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      worst = std::min(worst, contrast(text, QColor(backdrop.pixel(x, y))));
  return worst;
}

// Where a label's text stands in the window, a pixel around it included.
QRect text_area(const QLabel* label) {
  const QSize text = label->fontMetrics().size(Qt::TextSingleLine, label->text());
  const QRect inside = QStyle::alignedRect(label->layoutDirection(), label->alignment(), text,
                                           label->contentsRect());
  return inside.adjusted(-1, -1, 1, 1).translated(label->pos()).intersected(label->geometry());
}

struct Harness {
  // A window of that size over an empty board, or over the small puzzle.
  explicit Harness(QSize size, bool with_puzzle = true) {
    game.settings().set_language_code("En");
    game.load();  // records the normal text colour
    game.run_menu_command(MenuCommand::ClassicLook);
    window.sync();
    window.resize(window.window_size_for(size));  // the design area is of that size
    window.show();
    if (!with_puzzle) return;
    write_file_atomically(files.path() / "entre.txt", small_puzzle());
    game.restore_puzzle();
    window.sync();
  }
  ClickableLabel* word(int i) {
    return window.findChild<ClickableLabel*>(QStringLiteral("word_%1").arg(i));
  }

  TempFolder files;
  RecordingMessages messages;
  Game game{ProgramFolders{GRIDLARK_DATA, files.path()}, messages, 7};
  MainWindow window{game};
};

struct SizeCase {
  QSize size;
  const char* what;
};
const std::vector<SizeCase> kSizes = {
    {{742, 552}, "the design size"},
    {{1113, 828}, "one and a half times"},
    {{1484, 1104}, "twice"},
    {{1600, 700}, "wider than the design: margins left and right"},
    {{800, 1000}, "taller than the design: margins above and below"},
    {{557, 414}, "the smallest"},
};

TEST(ScaledWindow, APressAtTheScaledPlaceOfACellSelectsThatCellAndPlacesWords) {
  for (const auto& c : kSizes) {
    SCOPED_TRACE(c.what);
    Harness empty(c.size, false);
    ASSERT_EQ(empty.window.design_rect().size(), c.size);
    const DesignMapping map = empty.window.mapping();
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {7, 12}, {20, 20}, {3, 20}}) {
      SCOPED_TRACE(testing::Message() << "cell " << x << ", " << y);
      const QRectF cell = map.to_window(QRectF(cell_left(x), cell_top(y), kCellInterior, kCellInterior));
      // Near its corners too, not only at its centre.
      for (const QPointF at : {cell.center(), cell.topLeft() + QPointF(1, 1), cell.bottomRight() - QPointF(1, 1)}) {
        click_at(empty.window, at.toPoint());
        EXPECT_EQ(empty.game.play().selected_x(), x);
        EXPECT_EQ(empty.game.play().selected_y(), y);
      }
      const QRect marker = empty.window.findChild<QWidget*>(QStringLiteral("marker"))->geometry();
      EXPECT_LE((QRectF(marker).center() - cell.center()).manhattanLength(), 2.0) << "the marker frames it";
      EXPECT_NEAR(marker.width(), cell.width(), 1.5);
    }

    Harness t(c.size);
    // The word CAT double-clicked where the design puts its label goes across row 1.
    click_at(t.window, map.to_window(QRectF(cell_left(2), cell_top(1), kCellInterior, kCellInterior))
                           .center()
                           .toPoint());
    const QRectF cat_label = map.to_window(QRectF(6780, 60 + 240 * 2, 915, 255));
    ASSERT_EQ(t.window.childAt(cat_label.center().toPoint()), t.word(2))
        << t.window.childAt(cat_label.center().toPoint())->objectName().toStdString();
    click_at(t.window, cat_label.center().toPoint(), true);
    EXPECT_EQ(t.game.play().player_grid().row_text(1).substr(0, 3), "CAT");

    // Erase, where the design puts it, empties the selected cell.
    click_at(t.window, map.to_window(QRectF(2880, 6660, 1485, 315)).center().toPoint());
    EXPECT_EQ(t.game.play().player_grid().at(2, 1), kFreeCell);

    // The margins take no cell.
    const QRectF area = map.design_area();
    if (area.left() >= 2) {
      click_at(t.window, QPoint(1, qRound(area.center().y())));
      EXPECT_EQ(t.game.play().selected_x(), 2) << "a press in the left margin keeps the selection";
    }
  }
}

TEST(ScaledWindow, TheDesignKeepsItsProportionsAndItsCentre) {
  for (const auto& c : kSizes) {
    SCOPED_TRACE(c.what);
    const DesignMapping map(c.size);
    const QRectF area = map.design_area();
    EXPECT_NEAR(area.width() / area.height(), 742.0 / 552.0, 1e-9);
    EXPECT_TRUE(std::abs(area.width() - c.size.width()) < 1e-9 || std::abs(area.height() - c.size.height()) < 1e-9)
        << "it fills one direction";
    EXPECT_NEAR(area.center().x(), c.size.width() / 2.0, 1e-9);
    EXPECT_NEAR(area.center().y(), c.size.height() / 2.0, 1e-9);
    const QPointF twips(1234, 5678);
    const QPointF back = map.to_twips(map.to_window(QRectF(twips, QSizeF(1, 1))).topLeft());
    EXPECT_NEAR(back.x(), twips.x(), 1e-9);
    EXPECT_NEAR(back.y(), twips.y(), 1e-9);
  }
}

TEST(ScaledWindow, EveryTextReadsOnWhatLiesBehindIt) {
  for (const QSize size : {QSize(742, 552), QSize(1113, 828), QSize(1600, 700)}) {
    SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
    Harness t(size);
    click_at(t.window, t.window.mapping()
                           .to_window(QRectF(cell_left(2), cell_top(1), kCellInterior, kCellInterior))
                           .center()
                           .toPoint());
    click_at(t.window, t.word(2)->geometry().center(), true);  // CAT placed
    ASSERT_EQ(t.word(2)->textColour(), shown_colour(kHighlight));

    // What lies behind every text: the board layer alone (picture, panels, cells).
    QWidget* board = t.window.findChild<QWidget*>(QStringLiteral("board"));
    const QImage backdrop = board->grab().toImage();
    const auto behind = [&](const QLabel* label) { return text_area(label).translated(-board->pos()); };
    int measured = 0;
    double lowest = 21;
    for (QLabel* label : t.window.findChildren<QLabel*>()) {
      if (label->text().isEmpty() || label->isHidden()) continue;
      SCOPED_TRACE(label->objectName().toStdString() + " \"" + label->text().toStdString() + "\"");
      const QColor colour = label->palette().color(QPalette::WindowText);
      const double worst = worst_contrast(backdrop, behind(label), colour);
      EXPECT_GE(worst, 4.5);
      lowest = std::min(lowest, worst);
      ++measured;
    }
    EXPECT_GE(measured, 4 + 6 + 5) << "the list, the commands, the headings and the notice";
    std::cout << "lowest contrast of a text at " << size.width() << " x " << size.height() << ": "
              << lowest << " : 1\n";
    // A command busy on the network shows the highlight.
    for (const char* busy : {"web_page", "update"}) {
      const auto* command = t.window.findChild<QLabel*>(QString::fromLatin1(busy));
      EXPECT_GE(worst_contrast(backdrop, behind(command), shown_colour(kHighlight)), 4.5) << busy;
    }
  }
}

TEST(ScaledWindow, TheHighlightKeepsItsHueAndItsRoleAgainstTheNormalText) {
  const QColor highlight = shown_colour(kHighlight);
  EXPECT_EQ(highlight.hue(), QColor(51, 0, 0).hue()) << "the same red";
  EXPECT_GT(highlight.lightness(), QColor(51, 0, 0).lightness());
  EXPECT_EQ(shown_colour(kLightYellow), QColor(255, 255, 128)) << "the normal text as designed";
  EXPECT_NE(highlight.hue(), QColor(255, 255, 128).hue()) << "placed words stand out from the rest";
}

std::string remembered_size(const std::filesystem::path& folder) {
  const RememberedWindow remembered = read_remembered_window(folder);
  return remembered.size ? std::to_string(remembered.size->width) + "x" + std::to_string(remembered.size->height)
                         : "none";
}

// Runs the event loop until the condition holds; the bound only keeps a broken build from
// hanging, it decides nothing.
bool events_until(const std::function<bool()>& condition) {
  QElapsedTimer clock;
  clock.start();
  while (!condition() && clock.elapsed() < 60'000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return condition();
}

TEST(WindowSize, TheWindowOpensAtItsLastSizeAndRemembersANewOne) {
  TempFolder files;
  RecordingMessages messages;
  ASSERT_TRUE(write_file_atomically(files.path() / "grilmo.ini",
                                    "[Settings]\r\nText language=En\r\nLook=Classic\r\n[Window]\r\nWidth=700\r\nHeight=500\r\n"));
  {
    Game game(ProgramFolders{GRIDLARK_DATA, files.path()}, messages, 7);
    MainWindow window(game);
    game.load();
    window.sync();
    EXPECT_EQ(window.size(), window.window_size_for(QSize(742, 552))) << "the design size until shown";
    EXPECT_EQ(window.design_rect().size(), QSize(742, 552));
    window.show_at_remembered_size();
    EXPECT_EQ(window.size(), QSize(700, 500));
    window.resize(760, 580);
    EXPECT_TRUE(events_until([&] { return remembered_size(files.path()) == "760x580"; }));
    // Maximised, the window remembers that it is, and keeps the size it comes back to.
    window.showMaximized();
    EXPECT_TRUE(events_until([&] { return read_remembered_window(files.path()).maximised; }));
    ASSERT_NE(window.size(), QSize(760, 580)) << "the maximised window fills the screen";
  }
  EXPECT_EQ(remembered_size(files.path()), "760x580");
}

// Settings the program folder cannot keep (grilmo.ini is a FIFO there) go down the chain,
// and the window's size with them: read from there, remembered there.
TEST(WindowSize, TheSizeGoesWhereTheSettingsWent) {
  TempFolder files;
  TempFolder user;
  RecordingMessages messages;
  ASSERT_EQ(::mkfifo((files.path() / "grilmo.ini").c_str(), 0644), 0);
  ASSERT_TRUE(write_file_atomically(user.path() / "grilmo.ini",
                                    "[Settings]\r\nText language=En\r\nLook=Classic\r\n[Window]\r\nWidth=700\r\nHeight=500\r\n"));
  {
    Game game(ProgramFolders{GRIDLARK_DATA, files.path(), {user.path()}}, messages, 7);
    MainWindow window(game);
    game.load();
    window.sync();
    window.show_at_remembered_size();
    EXPECT_EQ(window.size(), QSize(700, 500));
    window.resize(760, 580);
    EXPECT_TRUE(events_until([&] { return remembered_size(user.path()) == "760x580"; }));
  }
  EXPECT_TRUE(std::filesystem::is_fifo(files.path() / "grilmo.ini"));
  EXPECT_TRUE(messages.shown.empty());
}

// A size remembered on a larger screen, or one no window can have, never puts the window
// or any part of it off the screen it opens on.
TEST(WindowSize, TheWindowOpensInsideItsScreenWhateverWasRemembered) {
  struct Case {
    const char* window;
    QSize size;  // an empty size: as large as the screen's free area allows
  };
  const Case cases[] = {
      {"Width=2560\r\nHeight=1600\r\n", {}},
      {"Width=20000\r\nHeight=20000\r\n", {742, 552}},
      {"Width=20000\r\nHeight=1\r\n", {742, 552}},
      {"Width=2560\r\nHeight=1600\r\nMaximized=1\r\n", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    TempFolder files;
    RecordingMessages messages;
    ASSERT_TRUE(write_file_atomically(files.path() / "grilmo.ini",
                                      std::string("[Settings]\r\nText language=En\r\nLook=Classic\r\n[Window]\r\n") + c.window));
    Game game(ProgramFolders{GRIDLARK_DATA, files.path()}, messages, 7);
    MainWindow window(game);
    game.load();
    window.sync();
    window.show_at_remembered_size();
    const QRect screen = window.screen()->availableGeometry();
    const QRect normal = window.isMaximized() ? window.normalGeometry() : window.frameGeometry();
    EXPECT_TRUE(screen.contains(normal)) << "the screen's free area " << screen.width() << "x" << screen.height()
                                         << " holds the window at " << normal.x() << "," << normal.y() << " "
                                         << normal.width() << "x" << normal.height();
    if (!c.size.isEmpty()) {
      EXPECT_EQ(window.size(), window.window_size_for(c.size)) << "the design size under the menu bar";
    }
  }
}

}  // namespace
}  // namespace gridlark::ui
