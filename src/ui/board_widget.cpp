#include "ui/board_widget.h"

#include <QAccessible>
#include <QPainter>

#include <cmath>
#include <utility>

#include "core/play/board_geometry.h"
#include "core/puzzle/grid.h"
#include "ui/accessibility.h"
#include "ui/design_mapping.h"
#include "ui/fonts.h"
#include "ui/readable_colours.h"
#include "ui/text.h"

namespace gridlark::ui {
namespace {

// Letters that a check found wrong, and their cells' frames.
const QColor kWrongColour(200, 0, 0);
constexpr qreal kWrongFrameWidth = 1.25;     // design pixels
constexpr qreal kSelectionFrameWidth = 2;  // the two rings of the selection marker

const QColor kPlainBackground(224, 224, 224);
// Around the design where the window's proportions differ from it: the felt's darkest.
const QColor kMargin(40, 32, 26);
constexpr int kInteriorPixels = kCellInterior / kTwipsPerPixel;
constexpr qreal kPanelRadius = 6;  // design pixels
constexpr qreal kDesignPixelsWide = DesignMapping::kDesignWidth;
constexpr qreal kDesignPixelsHigh = DesignMapping::kDesignHeight;

QRectF design_pixels(const QRect& twips) {
  return {twips.left() / static_cast<qreal>(kTwipsPerPixel),
          twips.top() / static_cast<qreal>(kTwipsPerPixel),
          twips.width() / static_cast<qreal>(kTwipsPerPixel),
          twips.height() / static_cast<qreal>(kTwipsPerPixel)};
}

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

QRect BoardWidget::scaled_cell_rect(int x, int y) const {
  return DesignMapping(size()).to_window_rect(cell_left(x), cell_top(y), kCellInterior, kCellInterior);
}

QString BoardWidget::cell_name(int x, int y) const {
  if (!m_cell_names || !on_board(x, y)) return {};
  return m_cell_names(x, y);
}

void BoardWidget::tell_changes(bool focus, bool again) {
  if (!assistive_technology_listens()) return;
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
  if (table == nullptr) return;
  // The names read the board and the selection (the selected cell says its runs).
  const bool names_may_change = m_names_stale || m_board.version() != m_named_version || m_selection != m_told_selection;
  m_names_stale = false;
  m_named_version = m_board.version();
  if (names_may_change) {
    for_each_cell([&](int x, int y) {
      const int index = cell_index(x, y);
      QString name = cell_name(x, y);
      QString& told = m_told_names[static_cast<std::size_t>(index)];
      if (name == told) return;
      told = std::move(name);
      QAccessibleEvent changed(table->child(index), QAccessible::NameChanged);
      tell_assistive_technology(changed);
    });
  }
  if (m_busy != m_told_busy) {
    m_told_busy = m_busy;
    QAccessible::State busy;
    busy.busy = true;
    QAccessibleStateChangeEvent changed(this, busy);
    tell_assistive_technology(changed);
  }
  const auto cell = [table](QPoint at) {
    return on_board(at.x(), at.y()) ? table->child(cell_index(at.x(), at.y())) : nullptr;
  };
  if (m_selection == m_told_selection && !again) return;
  for (QAccessibleInterface* changed : {cell(m_told_selection), cell(m_selection)}) {
    if (changed == nullptr) continue;
    QAccessibleEvent selection(changed, QAccessible::Selection);
    tell_assistive_technology(selection);
  }
  m_told_selection = m_selection;
  if (QAccessibleInterface* selected = cell(m_selection); focus && selected != nullptr) {
    QAccessibleEvent focused(selected, QAccessible::Focus);
    tell_assistive_technology(focused);
  }
}

void BoardWidget::set_large_background(QPixmap large) {
  m_large_background = std::move(large);
  m_scaled_background = QPixmap();
  update();
}

const QPixmap& BoardWidget::background_for(QSize device_size) {
  const QPixmap& source =
      !m_large_background.isNull() && device_size.width() > m_background.width() ? m_large_background
                                                                                 : m_background;
  if (source.size() == device_size || source.isNull()) return source;
  if (m_scaled_background.size() != device_size) {
    m_scaled_background = source.scaled(device_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  return m_scaled_background;
}

bool BoardWidget::refresh() {
  if (m_board.version() == m_shown_version) return false;
  update();
  return true;
}

void BoardWidget::paintEvent(QPaintEvent* /*event*/) {
  m_shown_version = m_board.version();
  QPainter painter(this);
  const DesignMapping mapping(size());
  const QRectF area = mapping.design_area();
  if (area.toAlignedRect() != rect()) painter.fillRect(rect(), kMargin);

  // The picture, drawn pixel for pixel at the device's resolution from the drawing that
  // has enough pixels for it. It is a pixel wider than the design, as it always was.
  const qreal ratio = devicePixelRatioF();
  const QPointF corner(std::round(area.left() * ratio) / ratio, std::round(area.top() * ratio) / ratio);
  if (m_background.isNull()) {
    painter.fillRect(area, kPlainBackground);
  } else {
    const qreal per_design_pixel = mapping.scale() * ratio;
    const QSize device(static_cast<int>(std::lround(m_background.width() * per_design_pixel)),
                       static_cast<int>(std::lround(m_background.height() * per_design_pixel)));
    QPixmap picture = background_for(device);
    picture.setDevicePixelRatio(ratio);
    painter.drawPixmap(corner, picture);
  }

  // Everything else in design pixels, drawn as shapes and text at the device's resolution.
  painter.translate(area.topLeft());
  painter.scale(mapping.scale(), mapping.scale());

  painter.save();
  // Panels that run past the design's edges stop there, also where the window has margins.
  painter.setClipRect(QRectF(0, 0, kDesignPixelsWide, kDesignPixelsHigh));
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(text_panel_outline(), 1));
  painter.setBrush(text_panel_fill());
  for (const QRect& panel : text_panels()) {
    painter.drawRoundedRect(design_pixels(panel).adjusted(0.5, 0.5, -0.5, -0.5), kPanelRadius, kPanelRadius);
  }
  painter.restore();

  // Letters are the game's 10-point face, centred in the cell's interior; sizes are in
  // pixels so that the board keeps its fixed geometry whatever the screen's dots per inch.
  QFont letter_font = game_font(10);
  letter_font.setPixelSize(13);
  painter.setFont(letter_font);
  painter.setPen(Qt::black);
  for_each_cell([&](int x, int y) {
    const QRect cell = cell_rect(x, y);
    switch (m_board.paint(x, y)) {
      case CellPaint::Nothing:
        break;
      case CellPaint::Block:
        // Into the black grid lines a little, so that no light seam shows at any scale.
        painter.fillRect(QRectF(cell).adjusted(-0.5, -0.5, 0.5, 0.5), Qt::black);
        break;
      case CellPaint::WhiteBlock:
        painter.fillRect(cell, Qt::white);
        break;
      case CellPaint::Letter: {
        const char letter = m_board.letter(x, y);
        if (m_board.marked_wrong(x, y)) painter.setPen(kWrongColour);
        painter.drawText(cell, Qt::AlignCenter, to_qstring(std::string_view(&letter, 1)));
        painter.setPen(Qt::black);
        break;
      }
    }
    if (m_board.marked_wrong(x, y)) {
      // Inside the two pixels the selection frame covers, so it shows on the selected cell.
      painter.save();
      painter.setPen(QPen(kWrongColour, kWrongFrameWidth));
      painter.setBrush(Qt::NoBrush);
      const qreal inset = kSelectionFrameWidth + kWrongFrameWidth / 2;
      painter.drawRect(QRectF(cell).adjusted(inset, inset, -inset, -inset));
      painter.restore();
    }
  });
  if (!m_cover.isEmpty()) {
    const QRectF grid = QRectF(cell_rect(1, 1)).united(QRectF(cell_rect(kGridSize, kGridSize)));
    painter.fillRect(grid, kMargin);
    QFont cover_font = game_font(12, true);
    cover_font.setPixelSize(16);
    painter.setFont(cover_font);
    painter.setPen(QColor(255, 255, 128));
    painter.drawText(grid.adjusted(24, 24, -24, -24), Qt::AlignCenter | Qt::TextWordWrap, m_cover);
  }
}

}  // namespace gridlark::ui
