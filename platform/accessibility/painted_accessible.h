/*
 * Lets a control without a widget of its own appear as an accessible object. The helper cell()
 * decides its kind: an image with a grid place is a table cell below the host's board, while other
 * controls are text or graphics directly below the host. Text, state and geometry are read from
 * the control at each call, so this object must not outlive it; forget() deletes it when the
 * control goes.
 */
#pragma once

#include <QAccessible>

#include "control_hooks.h"
#include "host_accessible.h"
#include "painted_controls.h"
#include "t_image.h"
#include "t_label.h"

// A label, a picture, or a cell of a board: painted by its container, read like a widget.
class PaintedAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  explicit PaintedAccessible(TGraphicControl* control) : control_(control) {}

  // A control without a parent has no container to paint it, and window() and parent() then give
  // null as well.
  bool isValid() const override { return control_->Parent() != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    const HostAccessible* host = host_of(control_);
    return host ? host->window() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    HostAccessible* host = host_of(control_);
    // Must match HostAccessible::Children(), which lists the board in place of its cells;
    // otherwise a cell's parent would not have it as a child.
    if (host && cell()) return host->Board();
    return host;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return {};
    if (const auto* label = dynamic_cast<const TLabel*>(control_)) return text_of(label->Caption());
    return text_of(control_->AccessibleName);
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return screen_rect(control_); }
  QAccessible::Role role() const override {
    if (dynamic_cast<const TLabel*>(control_)) return QAccessible::StaticText;
    return cell() ? QAccessible::Cell : QAccessible::Graphic;
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    // Also set for a visible image whose picture is empty, as shown() counts that as not shown.
    state.invisible = !shown(control_);
    state.disabled = !control_->Enabled();
    state.readOnly = true;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // Offered for cells only, since columnIndex() and rowIndex() dereference cell(), which is null
    // for the rest.
    return type == QAccessible::TableCellInterface && cell()
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
  }

  // QAccessibleTableCellInterface
  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  // GridCell counts from 1 and the interface from 0: GridCell (3, 2) is column 2, row 1, the place
  // where BoardTable::cellAt(1, 2) finds it.
  int columnIndex() const override { return cell()->GridCell.x() - 1; }
  int rowIndex() const override { return cell()->GridCell.y() - 1; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  // For a cell, the parent is the board's table.
  QAccessibleInterface* table() const override { return parent(); }

 private:
  // Tested at each call, so an image given a grid place later changes its role and parent with it.
  const TImage* cell() const {
    const auto* image = dynamic_cast<const TImage*>(control_);
    return image && !image->GridCell.isNull() ? image : nullptr;
  }
  // Not owned.
  TGraphicControl* control_;
};
