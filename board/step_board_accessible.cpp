/*
 * Presents the step board to Qt's accessibility layer as a read-only table with one child
 * interface per square. The factory wraps a StepBoardView in a table, which creates a square's
 * interface when it is first asked for and keeps its registered id. Names and rectangles are read
 * from the view at each query, so nothing here has to be refreshed after a step. Qt counts rows
 * and columns from 0 and the view from 1, and the conversion happens at the edge of these classes.
 */
#include "step_board_accessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <vector>

#include "install_once.h"
#include "read_only_table.h"
#include "shown_text.h"
#include "step_board_view.h"

namespace {

class BoardAccessible;

// One square of the board.
class SquareAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  // The raw table pointer stays usable because the table deletes its squares in its own
  // destructor.
  SquareAccessible(BoardAccessible* table, StepBoardView* view, int row, int column)
      : table_(table), view_(view), row_(row), column_(column) {}

  // The QPointer turns null when the widget is destroyed, and a board that has shrunk leaves the
  // lower rows invalid; text and rect then return empty values.
  bool isValid() const override { return view_ && row_ <= view_->Board().n(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !isValid()) return {};
    return QString::fromStdString(view_->SquareText(row_, column_));
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect cell = view_->CellRect(row_, column_);
    // Accessibility clients work in screen coordinates, so the cell's corner is mapped from the
    // widget.
    return QRect(view_->mapToGlobal(cell.topLeft()), cell.size());
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.readOnly = true;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast adjusts the address to the second base class; returning plain this as void* would
    // hand Qt a pointer to the wrong base.
    return type == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return column_ - 1; }
  int rowIndex() const override { return row_ - 1; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  BoardAccessible* table_;
  QPointer<StepBoardView> view_;
  int row_;
  int column_;
};

// The board as a table; its squares' interfaces last as long as the board keeps its size.
class BoardAccessible : public QAccessibleWidget, public ReadOnlyTable {
 public:
  explicit BoardAccessible(StepBoardView* view)
      : QAccessibleWidget(view, QAccessible::Table, view->accessibleName()) {}
  // Works from the stored ids alone and does not touch the view, which may already be on its way
  // out.
  ~BoardAccessible() override { release(); }

  StepBoardView* View() const { return static_cast<StepBoardView*>(widget()); }
  int n() const { return View()->Board().n(); }

  // Takes a row and column from 1 and returns null outside the board. Qt's queries are const,
  // hence the const_cast to fill the cache.
  QAccessibleInterface* Square(int row, int column) const {
    if (row < 1 || column < 1 || row > n() || column > n()) return nullptr;
    auto* self = const_cast<BoardAccessible*>(this);
    // The first query after a change of size drops the old squares, since their ids were laid out
    // for another row length.
    if (self->size_ != n()) {
      self->release();
      self->size_ = n();
      self->squares_.assign(size_t(n()) * size_t(n()), 0);
    }
    // Squares are stored row by row: row 2, column 3 on a board of 8 has index 10. An id of 0
    // means the square has no interface yet.
    QAccessible::Id& id = self->squares_[size_t((row - 1) * n() + column - 1)];
    if (!id)
      id =
          QAccessible::registerAccessibleInterface(new SquareAccessible(self, View(), row, column));
    return QAccessible::accessibleInterface(id);
  }

  int childCount() const override { return n() * n(); }
  QAccessibleInterface* child(int index) const override {
    // The reverse of the storage order: index 10 with n = 8 gives row 2, column 3. An index past
    // the end gives a row above n, which Square refuses.
    return index < 0 ? nullptr : Square(index / n() + 1, index % n() + 1);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // tableCellInterface is not a const method, so the const is cast away only to ask for it.
    const QAccessibleTableCellInterface* cell =
        const_cast<QAccessibleInterface*>(child)->tableCellInterface();
    return cell ? cell->rowIndex() * n() + cell->columnIndex() : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const auto cell = View()->CellAt(View()->mapFromGlobal(QPoint(x, y)));
    return cell ? Square(cell->first, cell->second) : nullptr;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  int rowCount() const override { return n(); }
  int columnCount() const override { return n(); }
  QAccessibleInterface* cellAt(int row, int column) const override {
    return Square(row + 1, column + 1);
  }
  QString columnDescription(int column) const override { return qi18n("kolumna %1", column + 1); }
  QString rowDescription(int row) const override { return qi18n("wiersz %1", row + 1); }

 private:
  void release() {
    // The registered interfaces belong to Qt's cache, so they are deleted by id rather than with
    // delete. Square must size the vector again before it indexes it.
    for (QAccessible::Id id : squares_)
      if (id) QAccessible::deleteAccessibleInterface(id);
    squares_.clear();
  }

  int size_ = 0;
  std::vector<QAccessible::Id> squares_;
};

// Defined after BoardAccessible because the call and the conversion to its base class need the
// complete type.
QWindow* SquareAccessible::window() const {
  return table_->window();
}

QAccessibleInterface* SquareAccessible::parent() const {
  return table_;
}

QAccessibleInterface* board_factory(const QString&, QObject* object) {
  auto* view = qobject_cast<StepBoardView*>(object);
  // Null for other objects lets Qt go on to its other factories.
  return view ? new BoardAccessible(view) : nullptr;
}

}  // namespace

void InstallStepBoardAccessibility() {
  InstallFactoryOnce(board_factory);
}
