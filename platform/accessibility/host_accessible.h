/*
 * Merges what a container paints with its real child widgets into one list of accessible children.
 * Counting, indexing and searching all go through Children(), so their indexes agree as long as
 * the container does not change between calls. Board cells are not listed singly: they collapse
 * into one Board() entry, and that table lists them.
 */
#pragma once

#include <QAccessibleWidget>
#include <vector>

#include "accessibility.h"
#include "host_widget.h"
#include "painted_controls.h"
#include "t_image.h"
#include "t_panel.h"

// A container's widget: its painted controls, then the board its cells make, then its visible
// child widgets. Hidden children are left out, as they are off the screen.
class HostAccessible : public QAccessibleWidget {
 public:
  // Only a group box gets the grouping role and a name, its caption; other containers are nameless
  // panes.
  explicit HostAccessible(HostWidget* host)
      : QAccessibleWidget(host, role_of(host->Control()), name_of(host->Control())) {}
  ~HostAccessible() override;

  HostWidget* Host() const { return static_cast<HostWidget*>(widget()); }
  TWinControl* Control() const { return Host()->Control(); }
  QAccessibleInterface* Board();

  // Not const, since Board() may create the table. A label, two cells, a picture and one visible
  // child widget give four entries: label, board, picture, widget.
  std::vector<QAccessibleInterface*> Children() {
    std::vector<QAccessibleInterface*> children;
    bool board = false;
    for (TGraphicControl* control : Control()->GraphicControls()) {
      if (!shown(control)) continue;
      const auto* image = dynamic_cast<const TImage*>(control);
      if (image && !image->GridCell.isNull()) {
        // The board stands where the first shown cell comes in painting order; later cells add
        // nothing. With no shown cell there is no board entry.
        if (!board) children.push_back(Board());
        board = true;
      } else {
        children.push_back(AccessibleOf(control));
      }
    }
    for (QObject* object : widget()->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      // A dialog can be a QObject child of this widget yet is a window of its own, so it is not
      // part of the content.
      if (!child || child->isWindow() || !child->isVisible()) continue;
      if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(child))
        children.push_back(iface);
    }
    return children;
  }
  int childCount() const override {
    return int(const_cast<HostAccessible*>(this)->Children().size());
  }
  QAccessibleInterface* child(int index) const override {
    const auto children = const_cast<HostAccessible*>(this)->Children();
    return index >= 0 && index < int(children.size()) ? children[size_t(index)] : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // The pointers can be compared across calls because painted controls and the board keep their
    // registered interfaces.
    const auto children = const_cast<HostAccessible*>(this)->Children();
    for (size_t i = 0; i < children.size(); ++i)
      if (children[i] == child) return int(i);
    return -1;
  }
  QString text(QAccessible::Text t) const override {
    // Read from the control each time, so a caption changed since construction is reported.
    if (t == QAccessible::Name) return name_of(Control());
    return QAccessibleWidget::text(t);
  }

 private:
  static QAccessible::Role role_of(TWinControl* control) {
    return dynamic_cast<TGroupBox*>(control) ? QAccessible::Grouping : QAccessible::Pane;
  }
  static QString name_of(TWinControl* control) {
    const auto* group = dynamic_cast<TGroupBox*>(control);
    return group ? text_of(group->Caption()) : QString();
  }
  // Zero until Board() first registers the table.
  QAccessible::Id board_ = 0;
};

// The interface of the container that paints `control`; none where it has no widget.
HostAccessible* host_of(const TGraphicControl* control);
