/*
 * Gives each combo box under a form the caption of the closest label before it, as its accessible
 * name. The component tree is walked first to collect the fields, then each field is matched
 * against the labels its own parent paints.
 */
#include <cstdlib>
#include <vector>

#include "accessibility.h"
#include "painted_controls.h"
#include "t_combo_box.h"
#include "t_label.h"

void NameFieldsByTheirLabels(TComponent& form) {
  std::vector<TComboBox*> fields;
  std::vector<TComponent*> pending{&form};
  while (!pending.empty()) {
    TComponent* component = pending.back();
    pending.pop_back();
    if (auto* combo = dynamic_cast<TComboBox*>(component)) fields.push_back(combo);
    for (size_t i = 0; i < component->ComponentCount(); ++i)
      pending.push_back(component->Component(i));
  }
  for (TComboBox* field : fields) {
    if (!field->Parent()) continue;
    // The nearest label that ends above the field or before it on its line.
    const TLabel* best = nullptr;
    int best_distance = 0;
    for (const TGraphicControl* control : field->Parent()->GraphicControls()) {
      const auto* label = dynamic_cast<const TLabel*>(control);
      if (!label) continue;
      const QRect l = label->BoundsRect(), f = field->BoundsRect();
      // The second case takes a label to the left that reaches below the field's top edge, as one
      // on the same line does.
      const bool before = l.bottom() <= f.top() || (l.right() <= f.left() && l.bottom() > f.top());
      // A label with left 10 and bottom 30 is 50 + 5 = 55 away from a field with left 60 and top
      // 25.
      const int distance = std::abs(l.left() - f.left()) + std::abs(l.bottom() - f.top());
      // The strict comparison keeps the earlier label when two are equally near.
      if (before && (!best || distance < best_distance)) {
        best = label;
        best_distance = distance;
      }
    }
    if (!best) continue;
    field->Widget()->setAccessibleName(text_of(best->Caption()));
    field->Edit()->setAccessibleName(text_of(best->Caption()));
  }
}
