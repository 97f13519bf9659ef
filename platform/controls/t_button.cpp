/*
 * Wraps a QPushButton whose clicks run OnClick through DispatchEvent, where a handler's exception
 * is dealt with.
 */
#include "t_button.h"

#include "event_dispatch.h"

TButton::TButton(TComponent* owner) : TWinControl(owner), widget_(new QPushButton) {
  widget_->setAutoDefault(false);
  widget_->setFocusPolicy(Qt::StrongFocus);
  QObject::connect(widget_, &QPushButton::clicked, [this]() { DispatchEvent(OnClick, this); });
}

TButton::~TButton() {
  // Null, and so harmless, if a Qt parent has already deleted the widget.
  delete widget_;
}
