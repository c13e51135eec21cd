#pragma once
// The board as assistive technology sees it: a table of 20 rows and 20 columns whose cells
// read as the board widget names them (a letter, an empty cell, a block, with the row and
// column and the runs through it), the selected cell selected and focused.
//
// The board has the table role and its cells the cell role and their row and column, but the
// board does not offer the table interface itself: Orca reads the whole row of a table in a
// window (all 20 cells) each time the focus moves to another row (its readFullRowInGUITable
// setting, on by default, applies to a cell whose ancestor with the table role offers the
// table interface). Without it, Orca reads the one cell the arrow moved to, whose name says
// its row and column.

#include <QAccessibleWidget>
#include <QPointer>

#include <array>

#include "core/puzzle/grid.h"

namespace gridlark::ui {

class BoardWidget;

class BoardAccessible : public QAccessibleWidget {
 public:
  explicit BoardAccessible(BoardWidget* board);
  ~BoardAccessible() override;
  BoardAccessible(const BoardAccessible&) = delete;
  BoardAccessible& operator=(const BoardAccessible&) = delete;

  QAccessible::Role role() const override { return QAccessible::Table; }
  QAccessible::State state() const override;
  // The grid's cells, not the whole picture the widget paints.
  QRect rect() const override;
  int childCount() const override { return kGridSize * kGridSize; }
  // Cell (x, y) is child (y - 1) * 20 + (x - 1): row by row, as a table reads.
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

  // The cell at that row and column (from 0); nullptr off the board.
  [[nodiscard]] QAccessibleInterface* cellAt(int row, int column) const;

  [[nodiscard]] BoardWidget* board() const;

 private:
  // The cells' interfaces, made when first asked for and kept until the board goes.
  mutable std::array<QAccessible::Id, kGridSize * kGridSize> m_cells{};
};

// One cell of the board.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  CellAccessible(BoardWidget* board, int x, int y);

  bool isValid() const override { return !m_board.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
  QString text(QAccessible::Text type) const override;
  void setText(QAccessible::Text /*type*/, const QString& /*text*/) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  bool isSelected() const override;
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return m_x - 1; }
  int rowIndex() const override { return m_y - 1; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  QPointer<BoardWidget> m_board;
  int m_x;
  int m_y;
};

}  // namespace gridlark::ui
