/*
 * Presents the image cells a container paints as an accessible table. No cell list is stored:
 * child, geometry and table queries rebuild it through Cells(), so answers follow the board as it
 * changes. Child indexes count the filled places in row order, while cellAt() looks a place up
 * directly, so the two numberings part wherever a place is empty. The host creates this object in
 * Board() and deletes it in its destructor, so host_ stays valid.
 */
#pragma once

#include <QAccessible>
#include <QPointer>
#include <map>

#include "host_accessible.h"
#include "read_only_table.h"
#include "t_image.h"

// The cells of a board, the newest shown at each place, as a table of rows and columns.
class BoardTable : public QAccessibleInterface, public ReadOnlyTable {
 public:
  explicit BoardTable(HostAccessible* host) : host_(host), widget_(host->Host()) {}

  // Keyed by row, then column, so iteration runs along each row in turn: GridCell (3, 2) gets the
  // key {2, 3}. Where two shown images share a place, the later one in GraphicControls()
  // overwrites the earlier.
  std::map<std::pair<int, int>, TImage*> Cells() const {
    std::map<std::pair<int, int>, TImage*> cells;
    for (TGraphicControl* control : host_->Control()->GraphicControls()) {
      auto* image = dynamic_cast<TImage*>(control);
      if (image && !image->GridCell.isNull() && shown(image))
        cells[{image->GridCell.y(), image->GridCell.x()}] = image;
    }
    return cells;
  }

  // QAccessibleInterface
  bool isValid() const override { return widget_; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return host_->window(); }
  QAccessibleInterface* parent() const override { return host_; }
  // With cells at {1, 1}, {1, 3} and {2, 1}, index 1 is the cell at {1, 3}, which cellAt() finds
  // as row 0, column 2.
  QAccessibleInterface* child(int index) const override {
    const auto cells = Cells();
    if (index < 0 || index >= int(cells.size())) return nullptr;
    return AccessibleOf(std::next(cells.begin(), index)->second);
  }
  int childCount() const override { return int(Cells().size()); }
  // Comparing pointers works because AccessibleOf() registers one interface per control and
  // returns it again on later calls.
  int indexOfChild(const QAccessibleInterface* child) const override {
    int index = 0;
    for (const auto& [place, image] : Cells()) {
      if (AccessibleOf(image) == child) return index;
      ++index;
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (const auto& [place, image] : Cells())
      if (screen_rect(image).contains(x, y)) return AccessibleOf(image);
    return nullptr;
  }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? text_of(naming().grid) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    QRect area;
    for (const auto& [place, image] : Cells()) area |= screen_rect(image);
    return area;
  }
  QAccessible::Role role() const override { return QAccessible::Table; }
  QAccessible::State state() const override { return {}; }
  // The cast matters: with two base classes, the table part lies at a different address from the
  // object's first base.
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                               : nullptr;
  }

  // QAccessibleTableInterface
  int rowCount() const override {
    const auto cells = Cells();
    // Keys sort by row first, so the last key holds the greatest row. Places count from 1, so that
    // number is also the row count.
    return cells.empty() ? 0 : cells.rbegin()->first.first;
  }
  int columnCount() const override {
    int columns = 0;
    // Key order says nothing about the widest row, so the columns of all cells are compared.
    for (const auto& [place, image] : Cells()) columns = std::max(columns, place.second);
    return columns;
  }
  QAccessibleInterface* cellAt(int row, int column) const override {
    const auto cells = Cells();
    // The interface counts from 0 and GridCell from 1: cellAt(0, 2) looks up {1, 3}. An empty
    // place gives null.
    const auto found = cells.find({row + 1, column + 1});
    return found == cells.end() ? nullptr : AccessibleOf(found->second);
  }
  QString columnDescription(int column) const override {
    return QString("%1 %2").arg(text_of(naming().column)).arg(column + 1);
  }
  QString rowDescription(int row) const override {
    return QString("%1 %2").arg(text_of(naming().row)).arg(row + 1);
  }

 private:
  const TWinControl::GridNames& naming() const { return host_->Control()->GridNaming; }
  HostAccessible* host_;
  // Turns null when the widget is destroyed, which makes isValid() false.
  QPointer<QWidget> widget_;
};
