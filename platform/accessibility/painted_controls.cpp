/*
 * Holds the one registered interface of each painted control, with the position and visibility
 * tests its users share. AccessibleOf() adds an entry on first request and forget() removes it.
 * Entries are keyed by address, so one left behind would be taken for that of a new control at the
 * same address.
 */
#include "painted_controls.h"

#include <QWidget>
#include <unordered_map>

#include "accessibility.h"
#include "painted_accessible.h"
#include "t_image.h"

QRect screen_rect(const TGraphicControl* control) {
  const QWidget* host = control->Parent() ? control->Parent()->ClientWidget() : nullptr;
  // An empty rectangle contains no point, so a hit test misses such a control.
  if (!host) return {};
  return QRect(host->mapToGlobal(control->BoundsRect().topLeft()), control->BoundsRect().size());
}

bool shown(const TGraphicControl* control) {
  const auto* image = dynamic_cast<const TImage*>(control);
  return control->Visible() && (!image || !image->Picture().Empty());
}

namespace {

// The interfaces of painted controls, by control; each goes when its control does.
std::unordered_map<const TGraphicControl*, QAccessible::Id>& painted_ids() {
  static std::unordered_map<const TGraphicControl*, QAccessible::Id> ids;
  return ids;
}

}  // namespace

void forget(TGraphicControl* control) {
  const auto found = painted_ids().find(control);
  // Normal for a control whose interface was never asked for.
  if (found == painted_ids().end()) return;
  QAccessible::deleteAccessibleInterface(found->second);
  painted_ids().erase(found);
}

QAccessibleInterface* AccessibleOf(TGraphicControl* control) {
  // A new key starts with id 0, meaning not registered; the reference stores the new id straight
  // into the map.
  QAccessible::Id& id = painted_ids()[control];
  if (!id) id = QAccessible::registerAccessibleInterface(new PaintedAccessible(control));
  return QAccessible::accessibleInterface(id);
}
