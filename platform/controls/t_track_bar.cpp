#include "t_track_bar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include "event_dispatch.h"
#include "t_label.h"
#include "t_panel.h"
#include "track_bar_style.h"

TrackBarWidget::TrackBarWidget() : QSlider(Qt::Horizontal) {
  setStyle(TrackBarStyle::Shared());
  setTickPosition(QSlider::TicksBelow);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QAbstractSlider::actionTriggered, this, [this](int) {
    ++actions_;
    // Auto-repeat while the channel is held down comes from a timer, outside any input event;
    // the position changes right after this signal, so report once it has.
    if (!in_handler_) {
      QTimer::singleShot(0, this, [this]() {
        if (OnUserAction) OnUserAction();
      });
    }
  });
}

template <class Handler>
void TrackBarWidget::run(Handler handler) {
  const int before = actions_;
  in_handler_ = true;
  handler();
  in_handler_ = false;
  if (actions_ != before && OnUserAction) OnUserAction();
}

void TrackBarWidget::keyPressEvent(QKeyEvent* event) {
  // The toolkit moves Up and Page Up towards the maximum; a track bar, like a click left of the
  // thumb, moves them towards the minimum.
  QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
  switch (event->key()) {
    case Qt::Key_Up:
      action = QAbstractSlider::SliderSingleStepSub;
      break;
    case Qt::Key_Down:
      action = QAbstractSlider::SliderSingleStepAdd;
      break;
    case Qt::Key_PageUp:
      action = QAbstractSlider::SliderPageStepSub;
      break;
    case Qt::Key_PageDown:
      action = QAbstractSlider::SliderPageStepAdd;
      break;
    default:
      break;
  }
  run([&]() {
    if (action == QAbstractSlider::SliderNoAction) return QSlider::keyPressEvent(event);
    triggerAction(action);
    event->accept();
  });
}

void TrackBarWidget::mousePressEvent(QMouseEvent* event) {
  run([&]() { QSlider::mousePressEvent(event); });
}

void TrackBarWidget::mouseMoveEvent(QMouseEvent* event) {
  run([&]() { QSlider::mouseMoveEvent(event); });
}

void TrackBarWidget::mouseReleaseEvent(QMouseEvent* event) {
  const bool dragging = isSliderDown();
  run([&]() { QSlider::mouseReleaseEvent(event); });
  if (dragging && OnUserAction) OnUserAction();  // the thumb was let go
}

void TrackBarWidget::wheelEvent(QWheelEvent* event) {
  run([&]() { QSlider::wheelEvent(event); });
}

TTrackBar::TTrackBar(TComponent* owner) : TWinControl(owner), widget_(new TrackBarWidget) {
  // Named by its group box; its value as the label on its right shows it.
  widget_->AccessibleName = [this]() -> std::string {
    const auto* group = dynamic_cast<const TGroupBox*>(Parent());
    return group ? group->Caption() : Name;
  };
  widget_->AccessibleValue = [this]() {
    if (Parent()) {
      for (const TGraphicControl* control : Parent()->GraphicControls()) {
        const auto* label = dynamic_cast<const TLabel*>(control);
        const QRect l = label ? label->BoundsRect() : QRect();
        if (label && l.left() >= BoundsRect().right() && l.center().y() >= Top() &&
            l.center().y() <= BoundsRect().bottom())
          return label->Caption();
      }
    }
    return std::to_string(Position());
  };
  widget_->OnUserAction = [this]() {
    if (Enabled()) DispatchEvent(OnChange, this);
  };
}

TTrackBar::~TTrackBar() {
  delete widget_;
}
