#pragma once
// The board as assistive technology sees it: a table of 20 rows and 20 columns whose cells
// read as the board widget names them (a letter, an empty cell, a block, with the row and
// column), the selected cell selected and focused.

#include <QAccessibleWidget>
#include <QPointer>

#include <array>

#include "core/puzzle/grid.h"

namespace gridlark::ui {

class BoardWidget;

class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit BoardAccessible(BoardWidget* board);
  ~BoardAccessible() override;
  BoardAccessible(const BoardAccessible&) = delete;
  BoardAccessible& operator=(const BoardAccessible&) = delete;

  QAccessible::Role role() const override { return QAccessible::Table; }
  QAccessible::State state() const override;
  // The grid's cells, not the whole picture the widget paints.
  QRect rect() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;
  int childCount() const override { return kGridSize * kGridSize; }
  // Cell (x, y) is child (y - 1) * 20 + (x - 1): row by row, as a table reads.
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override;
  QList<QAccessibleInterface*> selectedCells() const override;
  QString columnDescription(int column) const override;
  QString rowDescription(int row) const override;
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return kGridSize; }
  int rowCount() const override { return kGridSize; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int /*column*/) const override { return false; }
  bool isRowSelected(int /*row*/) const override { return false; }
  // Rows and columns are never selected as a whole.
  bool selectRow(int /*row*/) override { return false; }
  bool selectColumn(int /*column*/) override { return false; }
  bool unselectRow(int /*row*/) override { return false; }
  bool unselectColumn(int /*column*/) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent* /*event*/) override {}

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
