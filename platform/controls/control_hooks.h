#pragma once

#include <functional>

class TComponent;
class TGraphicControl;

// What a layer built on the controls (a screen reader's view of them) hears of them. The controls
// call these and know nothing of who listens; each is empty until that layer installs it.
struct ControlHooks {
  // A painted control's text or picture changed.
  std::function<void(TGraphicControl* control)> changed;
  // A painted control is going away.
  std::function<void(TGraphicControl* control)> destroyed;
  // A form's controls have all been made from its layout.
  std::function<void(TComponent& form)> form_loaded;
};

ControlHooks& Hooks();
