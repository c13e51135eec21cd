/*
 * Builds the board's accessible tree lazily. BoardAccessible answers geometry, hit-testing and
 * focus for the table and makes each cell's interface only when child() is first asked for it,
 * registering it with Qt and keeping its id. A cell holds its board widget through a QPointer and
 * its 1-based x and y, and reads its name, rectangle and selection from the widget on each call,
 * so it reads as invalid once the widget is gone. cellAt and the cell interface count rows and
 * columns from 0; the widget counts from 1.
 */
#include "ui/board_accessible.h"

#include <QWidget>
#include <QWindow>

#include "ui/board_widget.h"

namespace gridlark::ui {

BoardAccessible::BoardAccessible(BoardWidget* board) : QAccessibleWidget(board, QAccessible::Table) {}

// Only ids that child() registered are nonzero; the table deletes those cells.
BoardAccessible::~BoardAccessible() {
  for (const QAccessible::Id id : m_cells) {
    if (id != 0) QAccessible::deleteAccessibleInterface(id);
  }
}

BoardWidget* BoardAccessible::board() const { return static_cast<BoardWidget*>(widget()); }

QAccessible::State BoardAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.busy = board()->busy();
  return state;
}

QRect BoardAccessible::rect() const {
  // The union of the first and last cells' interiors, placed on the screen.
  const QRect grid = board()->scaled_cell_rect(1, 1).united(board()->scaled_cell_rect(kGridSize, kGridSize));
  return {board()->mapToGlobal(grid.topLeft()), grid.size()};
}

QAccessibleInterface* BoardAccessible::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  QAccessible::Id& id = m_cells[static_cast<std::size_t>(index)];
  // Index 21 makes cell x = 21 % 20 + 1 = 2, y = 21 / 20 + 1 = 2. Zero means not yet made; the id
  // is kept, so later calls return the same interface.
  if (id == 0) {
    id = QAccessible::registerAccessibleInterface(
        new CellAccessible(board(), index % kGridSize + 1, index / kGridSize + 1));
  }
  return QAccessible::accessibleInterface(id);
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (child == nullptr || child->role() != QAccessible::Cell) return -1;
  // tableCellInterface is not const. A cell that belongs to another table gives -1.
  auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
  if (cell == nullptr || cell->table() != this) return -1;
  // Back from the cell's 0-based column and row to the 1-based coordinates cell_index takes.
  return cell_index(cell->columnIndex() + 1, cell->rowIndex() + 1);
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const {
  const QPoint local = board()->mapFromGlobal(QPoint(x, y));
  // Compares in widget coordinates, taking the first cell whose scaled rectangle holds the point;
  // hit carries 1-based x and y.
  const auto hit = find_cell([&](int column, int row) { return board()->scaled_cell_rect(column, row).contains(local); });
  return hit ? cellAt(hit->y - 1, hit->x - 1) : nullptr;
}

QAccessibleInterface* BoardAccessible::focusChild() const {
  const QPoint selected = board()->selection();
  // A selection of (0, 0) means no focused cell.
  if (!on_board(selected.x(), selected.y())) return nullptr;
  return cellAt(selected.y() - 1, selected.x() - 1);
}

QAccessibleInterface* BoardAccessible::cellAt(int row, int column) const {
  if (row < 0 || row >= kGridSize || column < 0 || column >= kGridSize) return nullptr;
  return child(cell_index(column + 1, row + 1));
}

CellAccessible::CellAccessible(BoardWidget* board, int x, int y) : m_board(board), m_x(x), m_y(y) {}

QWindow* CellAccessible::window() const {
  // The interface can outlive the widget, so each method checks the pointer first and answers
  // empty.
  if (m_board.isNull()) return nullptr;
  return m_board->window()->windowHandle();
}

QAccessibleInterface* CellAccessible::parent() const {
  if (m_board.isNull()) return nullptr;
  return QAccessible::queryAccessibleInterface(m_board.data());
}

QString CellAccessible::text(QAccessible::Text type) const {
  if (m_board.isNull() || type != QAccessible::Name) return {};
  return m_board->cell_name(m_x, m_y);
}

QRect CellAccessible::rect() const {
  if (m_board.isNull()) return {};
  const QRect local = m_board->scaled_cell_rect(m_x, m_y);
  return {m_board->mapToGlobal(local.topLeft()), local.size()};
}

bool CellAccessible::isSelected() const {
  return !m_board.isNull() && m_board->selection() == QPoint(m_x, m_y);
}

QAccessible::State CellAccessible::state() const {
  QAccessible::State state;
  if (m_board.isNull()) {
    state.invalid = true;
    return state;
  }
  state.focusable = true;
  state.selectable = true;
  state.readOnly = true;
  if (!m_board->isVisible()) state.invisible = true;
  if (isSelected()) {
    state.selected = true;
    // Focused only while the board's window is active: in an inactive window the cell reads
    // selected but not focused.
    state.focused = m_board->window()->isActiveWindow();
  }
  return state;
}

void* CellAccessible::interface_cast(QAccessible::InterfaceType type) {
  // Only the table-cell interface is offered; any other type gives nullptr.
  if (type == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
  return nullptr;
}

}  // namespace gridlark::ui
