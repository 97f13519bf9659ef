#include "accessibility.h"

#include "control_hooks.h"
#include "host_accessible.h"
#include "install_once.h"
#include "painted_controls.h"
#include "t_image.h"
#include "track_bar_accessible.h"

namespace {

QAccessibleInterface* factory(const QString&, QObject* object) {
  if (auto* host = dynamic_cast<HostWidget*>(object)) return new HostAccessible(host);
  if (auto* slider = dynamic_cast<TrackBarWidget*>(object)) return new TrackBarAccessible(slider);
  return nullptr;
}

// Tells a listening screen reader that a painted control's text or picture changed.
void announce_change(TGraphicControl* control) {
  if (!QAccessible::isActive() || !control->Parent()) return;
  QAccessibleEvent named(AccessibleOf(control), QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
  // A cell that comes or goes changes the board's cells.
  const auto* image = dynamic_cast<const TImage*>(control);
  if (image && !image->GridCell.isNull()) {
    if (HostAccessible* host = host_of(control)) {
      QAccessibleEvent reordered(host->Board(), QAccessible::ObjectReorder);
      QAccessible::updateAccessibility(&reordered);
    }
  }
}

}  // namespace

void InstallAccessibility() {
  if (!InstallFactoryOnce(factory)) return;
  Hooks().changed = announce_change;
  Hooks().destroyed = forget;
  Hooks().form_loaded = NameFieldsByTheirLabels;
}
