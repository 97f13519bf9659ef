#pragma once

#include <QAccessibleWidget>

#include "painted_controls.h"
#include "t_track_bar.h"

// The slider, named by its group box, its value read as the label beside it shows it.
class TrackBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit TrackBarAccessible(TrackBarWidget* slider)
      : QAccessibleWidget(slider, QAccessible::Slider) {}
  TrackBarWidget* Slider() const { return static_cast<TrackBarWidget*>(widget()); }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && Slider()->AccessibleName)
      return text_of(Slider()->AccessibleName());
    if (t == QAccessible::Value && Slider()->AccessibleValue)
      return text_of(Slider()->AccessibleValue());
    return QAccessibleWidget::text(t);
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QVariant currentValue() const override { return Slider()->value(); }
  // A screen reader that sets the value acts for the user.
  void setCurrentValue(const QVariant& value) override {
    if (!Slider()->isEnabled()) return;
    Slider()->setValue(value.toInt());
    if (Slider()->OnUserAction) Slider()->OnUserAction();
  }
  QVariant maximumValue() const override { return Slider()->maximum(); }
  QVariant minimumValue() const override { return Slider()->minimum(); }
  QVariant minimumStepSize() const override { return Slider()->singleStep(); }
};
