/*
 * Implements two separate relations between controls. The owner decides lifetime: a component
 * deletes what it owns. The parent decides place and painting, and deletes nothing through this
 * link. A windowed control is placed as a Qt child of its parent's client widget, while a
 * windowless one is listed in the parent's graphic_ and drawn by PaintGraphicControls.
 */
#include "t_control.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "control_hooks.h"

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  if (owner_) owner_->owned_.push_back(this);
}

TComponent::~TComponent() {
  DestroyComponents();
  if (owner_) std::erase(owner_->owned_, this);
}

TComponent* TComponent::FindComponent(const std::string& name) const {
  for (TComponent* component : owned_) {
    if (component->Name == name) return component;
  }
  return nullptr;
}

void TComponent::DestroyComponents() {
  // Newest first, so a control goes before a container made ahead of it. The list is read afresh
  // each turn because a destructor may free other owned components.
  while (!owned_.empty()) {
    TComponent* last = owned_.back();
    owned_.pop_back();
    // Already off the list, so its destructor must not look for itself there.
    last->owner_ = nullptr;
    delete last;
  }
}

void TComponent::FreeComponent(TComponent* component) {
  // A pointer not owned here is ignored; the destructor takes the component off the list.
  if (std::find(owned_.begin(), owned_.end(), component) != owned_.end()) delete component;
}

TControl::~TControl() {
  if (parent_) {
    Invalidate();
    std::erase(parent_->graphic_, this);
  }
}

void TControl::SetParent(TWinControl* parent) {
  parent_ = parent;
}

void TControl::SetBounds(int left, int top, int width, int height) {
  // Invalidated before and after the change, so that both the old and the new area are repainted.
  Invalidate();
  bounds_ = QRect(left, top, std::max(0, width), std::max(0, height));
  Invalidate();
  if (parent_) parent_->ChildBoundsChanged();
}

void TControl::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  Invalidate();
}

void TControl::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Invalidate();
}

void TControl::Invalidate() {
  // bounds_ is in the parent's client coordinates, so it serves directly as the area to update.
  if (parent_ && parent_->ClientWidget()) parent_->ClientWidget()->update(bounds_);
}

TGraphicControl::~TGraphicControl() {
  // The derived part is already gone, but the parent and bounds can still be read.
  if (Hooks().destroyed) Hooks().destroyed(this);
}

void TGraphicControl::AnnounceChange() {
  if (Hooks().changed) Hooks().changed(this);
}

void TGraphicControl::SetParent(TWinControl* parent) {
  if (parent_) {
    Invalidate();
    std::erase(parent_->graphic_, this);
  }
  parent_ = parent;
  if (parent_) {
    // Added at the end, so a control given a parent again is painted over its siblings.
    parent_->graphic_.push_back(this);
    Invalidate();
    parent_->ChildBoundsChanged();
  }
}

TWinControl::~TWinControl() {
  // Windowless children can outlive the parent; without this their destructors would reach into
  // it.
  for (TGraphicControl* child : graphic_) child->parent_ = nullptr;
}

void TWinControl::SetParent(TWinControl* parent) {
  parent_ = parent;
  Widget()->setParent(parent ? parent->ClientWidget() : nullptr);
  Widget()->setGeometry(bounds_);
  // Qt hides a widget when its parent changes, so it has to be shown again.
  if (visible_ && parent) Widget()->show();
  if (parent) parent->ChildBoundsChanged();
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
  TControl::SetBounds(left, top, width, height);
  Widget()->setGeometry(bounds_);
}

void TWinControl::SetVisible(bool visible) {
  visible_ = visible;
  // Without a parent the widget would open as a window of its own; visible_ is kept, and SetParent
  // shows it later.
  if (parent_ || !visible) Widget()->setVisible(visible);
}

void TWinControl::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Widget()->setEnabled(enabled);
}

void TWinControl::Invalidate() {
  if (Widget()) Widget()->update();
}

void TWinControl::PaintGraphicControls(QPainter& painter, const QRect& area) {
  for (TGraphicControl* child : graphic_) {
    if (!child->Visible() || !child->BoundsRect().intersects(area)) continue;
    painter.save();
    // The child draws from its own origin: one at (10, 20) sized 30 by 40 paints x 0 to 29 and y 0
    // to 39, and the clip cuts off the rest.
    painter.translate(child->Left(), child->Top());
    painter.setClipRect(QRect(QPoint(0, 0), child->BoundsRect().size()));
    child->Paint(painter);
    painter.restore();
  }
}
