#pragma once

#include <QColor>
#include <functional>
#include <string>
#include <vector>

#include "t_control.h"

class TForm;

enum class ControlKind { Panel, GroupBox, Label, Button, TrackBar, ComboBox };

// One control of a stored layout. Fields a kind does not use stay at their defaults.
struct ControlLayout {
  ControlKind kind;
  const char* name;
  const char* parent;  // a container of the layout, or the form's own name
  int left, top, width, height;
  int tab_order = -1;  // among the siblings; -1 for controls that never take the focus
  const char* text = "";
  const char* on_event = nullptr;  // OnClick or OnChange handler
  int font_height = 0;             // a font of its own, in pixels; 0 takes the parent's
  QColor font_color = QColor();
  int min = 0, max = 0, position = 0, frequency = 1, line_size = 1, page_size = 2;
  int drop_down_count = 8, item_height = 13;
};

struct FormLayout {
  const char* name;
  const char* caption;
  int left, top, client_width, client_height;
  const char* font_name;
  int font_height;
  const char* on_create;
  std::vector<ControlLayout> controls;
};

// How a form's class takes its controls and handlers, by name.
struct FormBinding {
  std::function<void(const std::string& name, TComponent* control)> control;
  std::function<TNotifyEvent(const std::string& handler)> handler;
};

// Builds every control of the layout on the form, in order, binds them, then wires the events,
// so that nothing the layout sets raises one. Finally runs the creation handler.
void LoadForm(TForm& form, const FormLayout& layout, const FormBinding& binding);
