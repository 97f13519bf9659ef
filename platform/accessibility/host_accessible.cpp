/*
 * Makes a container's board table on first request, and finds the container interface that belongs
 * to a painted control.
 */
#include "host_accessible.h"

#include "accessibility.h"
#include "board_table.h"
#include "painted_controls.h"
#include "t_image.h"
#include "t_panel.h"

HostAccessible::~HostAccessible() {
  // The table points back to this host, so it must not outlive it.
  if (board_) QAccessible::deleteAccessibleInterface(board_);
}

QAccessibleInterface* HostAccessible::Board() {
  if (!board_) board_ = QAccessible::registerAccessibleInterface(new BoardTable(this));
  return QAccessible::accessibleInterface(board_);
}

HostAccessible* host_of(const TGraphicControl* control) {
  QWidget* host = control->Parent() ? control->Parent()->ClientWidget() : nullptr;
  // The cast relies on the client widget being a HostWidget, for which the factory makes a
  // HostAccessible.
  return host ? static_cast<HostAccessible*>(QAccessible::queryAccessibleInterface(host)) : nullptr;
}
