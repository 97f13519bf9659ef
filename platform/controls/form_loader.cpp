/*
 * Turns a stored form layout into live controls on a form. LoadForm sets up the window, then makes
 * each control through create, attaches it to its parent and hands it to the binding. A map from
 * layout names to controls links the passes: the first fills it, and the focus and event passes
 * look controls up in it. The creation handler runs last, on a form already built and wired.
 */
#include <QFont>
#include <QWidget>
#include <algorithm>
#include <map>
#include <stdexcept>

#include "control_hooks.h"
#include "event_dispatch.h"
#include "form_layout.h"
#include "t_button.h"
#include "t_combo_box.h"
#include "t_form.h"
#include "t_label.h"
#include "t_panel.h"
#include "t_track_bar.h"
#include "translation.h"

namespace {

QFont layout_font(const char* family, int pixels) {
  // The layout's Windows font does not exist here: a sans font of similar widths stands in.
  QFont::insertSubstitutions(QString::fromUtf8(family), {"Liberation Sans", "DejaVu Sans"});
  QFont font(QString::fromUtf8(family));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  return font;
}

// The form is passed as owner, so it destroys the control; callers only borrow the pointer. A
// label's text is left to LoadForm, which sets it after parent, bounds and font.
TControl* create(const ControlLayout& c, TForm& form) {
  switch (c.kind) {
    case ControlKind::Panel:
      return new TPanel(&form);
    case ControlKind::GroupBox: {
      auto* box = new TGroupBox(&form);
      box->SetCaption(translated(c.text));
      return box;
    }
    case ControlKind::Label:
      return new TLabel(&form);
    case ControlKind::Button: {
      auto* button = new TButton(&form);
      button->SetCaption(translated(c.text));
      return button;
    }
    case ControlKind::TrackBar: {
      auto* bar = new TTrackBar(&form);
      // The limits go first because a slider clamps its value to the current range: position 150
      // set before a maximum of 200 would stop at Qt's default 99.
      bar->SetMin(c.min);
      bar->SetMax(c.max);
      bar->SetPosition(c.position);
      bar->SetFrequency(c.frequency);
      bar->SetLineSize(c.line_size);
      bar->SetPageSize(c.page_size);
      return bar;
    }
    case ControlKind::ComboBox: {
      auto* combo = new TComboBox(&form);
      combo->SetDropDownCount(c.drop_down_count);
      combo->SetItemHeight(c.item_height);
      return combo;
    }
  }
  throw std::logic_error("unknown control kind");
}

// The focus chain: containers in their order, each followed by its children in theirs.
void collect_focus_order(const std::string& parent, const std::vector<ControlLayout>& layout,
                         const std::map<std::string, TControl*>& controls,
                         std::vector<QWidget*>& chain) {
  std::vector<const ControlLayout*> children;
  for (const ControlLayout& c : layout) {
    // A container left at -1 is skipped together with everything inside it.
    if (parent == c.parent && c.tab_order >= 0) children.push_back(&c);
  }
  // Stable, so siblings with equal tab orders keep their layout order.
  std::stable_sort(children.begin(), children.end(),
                   [](auto* a, auto* b) { return a->tab_order < b->tab_order; });
  for (const ControlLayout* c : children) {
    if (c->kind == ControlKind::Panel || c->kind == ControlKind::GroupBox) {
      collect_focus_order(c->name, layout, controls, chain);
    } else {
      // The cast is unchecked, so a label must keep tab order -1.
      chain.push_back(static_cast<TWinControl*>(controls.at(c->name))->Widget());
    }
  }
}

}  // namespace

void LoadForm(TForm& form, const FormLayout& layout, const FormBinding& binding) {
  form.Name = layout.name;
  form.Widget()->setFont(layout_font(layout.font_name, layout.font_height));
  form.SetCaption(translated(layout.caption));
  form.SetBounds(layout.left, layout.top, layout.client_width, layout.client_height);

  std::map<std::string, TControl*> controls;
  for (const ControlLayout& c : layout.controls) {
    TControl* control = create(c, form);
    control->Name = c.name;
    auto parent = controls.find(c.parent);
    // A container must precede its children in the layout; a name not yet in the map puts the
    // control directly on the form.
    control->SetParent(parent == controls.end() ? static_cast<TWinControl*>(&form)
                                                : static_cast<TWinControl*>(parent->second));
    control->SetBounds(c.left, c.top, c.width, c.height);
    if (auto* label = dynamic_cast<TLabel*>(control)) {
      // The colour counts only together with a font height; with height 0 both are ignored.
      if (c.font_height) label->SetFont(layout_font(layout.font_name, c.font_height), c.font_color);
      label->SetCaption(translated(c.text));
    }
    controls[c.name] = control;
    binding.control(c.name, control);
  }

  if (Hooks().form_loaded) Hooks().form_loaded(form);

  std::vector<QWidget*> chain;
  collect_focus_order(layout.name, layout.controls, controls, chain);
  // Links neighbours pairwise: A, B, C gives A-B, then B-C. Chains of none or one need no link.
  for (size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);

  for (const ControlLayout& c : layout.controls) {
    if (!c.on_event) continue;
    TNotifyEvent handler = binding.handler(c.on_event);
    TControl* control = controls.at(c.name);
    if (auto* button = dynamic_cast<TButton*>(control)) button->OnClick = handler;
    if (auto* bar = dynamic_cast<TTrackBar*>(control)) bar->OnChange = handler;
    if (auto* combo = dynamic_cast<TComboBox*>(control)) combo->OnChange = handler;
  }
  if (layout.on_create) {
    form.OnCreate = binding.handler(layout.on_create);
    DispatchEvent(form.OnCreate, &form);
  }
}
