/*
 * Paints a container in layers, each over the one before: background, optional frame, windowless
 * children.
 */
#include "host_widget.h"

#include <QPaintEvent>
#include <QPainter>

#include "colors.h"
#include "t_control.h"

HostWidget::HostWidget(TWinControl* control, FramePainter frame)
    : control_(control), frame_(std::move(frame)) {
  setAutoFillBackground(false);
}

void HostWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), clBtnFace);
  // Gets the whole widget rectangle; Qt clips the drawing to the exposed part.
  if (frame_) frame_(painter, rect());
  control_->PaintGraphicControls(painter, event->rect());
}
