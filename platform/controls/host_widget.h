#pragma once

#include <QWidget>
#include <functional>

class TWinControl;

// The widget of a container control: paints its background and frame, then the control's
// non-windowed children in creation order. Windowed children are Qt children above it.
class HostWidget : public QWidget {
 public:
  using FramePainter = std::function<void(QPainter&, const QRect& rect)>;
  HostWidget(TWinControl* control, FramePainter frame);
  TWinControl* Control() const { return control_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TWinControl* control_;
  FramePainter frame_;
};
