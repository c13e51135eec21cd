#include "ui/board_widget.h"

#include <QPainter>

#include <utility>

#include "core/play/board_geometry.h"
#include "core/puzzle/grid.h"
#include "ui/fonts.h"
#include "ui/text.h"

namespace gridlark::ui {
namespace {

const QColor kPlainBackground(224, 224, 224);
constexpr int kInteriorPixels = kCellInterior / kTwipsPerPixel;

}  // namespace

BoardWidget::BoardWidget(const PaintedBoard& board, QPixmap background, QWidget* parent)
    : QWidget(parent), m_board(board), m_background(std::move(background)),
      m_shown_version(board.version()) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

QRect BoardWidget::cell_rect(int x, int y) {
  return {cell_left(x) / kTwipsPerPixel, cell_top(y) / kTwipsPerPixel, kInteriorPixels,
          kInteriorPixels};
}

bool BoardWidget::refresh() {
  if (m_board.version() == m_shown_version) return false;
  update();
  return true;
}

void BoardWidget::paintEvent(QPaintEvent* /*event*/) {
  m_shown_version = m_board.version();
  QPainter painter(this);
  if (m_background.isNull()) {
    painter.fillRect(rect(), kPlainBackground);
  } else {
    painter.drawPixmap(0, 0, m_background);
  }

  // Letters are the game's 10-point face, centred in the cell's interior; sizes are in
  // pixels so that the board keeps its fixed geometry whatever the screen's dots per inch.
  QFont letter_font = game_font(10);
  letter_font.setPixelSize(13);
  painter.setFont(letter_font);
  painter.setPen(Qt::black);
  for (int y = 1; y <= kGridSize; ++y) {
    for (int x = 1; x <= kGridSize; ++x) {
      const QRect cell = cell_rect(x, y);
      switch (m_board.paint(x, y)) {
        case CellPaint::Nothing:
          break;
        case CellPaint::Block:
          painter.fillRect(cell, Qt::black);
          break;
        case CellPaint::WhiteBlock:
          painter.fillRect(cell, Qt::white);
          break;
        case CellPaint::Letter: {
          const char letter = m_board.letter(x, y);
          painter.drawText(cell, Qt::AlignCenter, to_qstring(std::string_view(&letter, 1)));
          break;
        }
      }
    }
  }
}

}  // namespace gridlark::ui
