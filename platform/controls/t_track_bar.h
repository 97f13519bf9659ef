#pragma once

#include <QPointer>
#include <QSlider>
#include <functional>
#include <string>

#include "t_control.h"

// The slider's widget: reports every user action on it, even one that leaves the position as it
// was, and never a change the program makes.
class TrackBarWidget : public QSlider {
 public:
  TrackBarWidget();
  std::function<void()> OnUserAction;
  // What a screen reader reads as its name and its value.
  std::function<std::string()> AccessibleName, AccessibleValue;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  template <class Handler>
  void run(Handler handler);
  int actions_ = 0;
  bool in_handler_ = false;
};

class TTrackBar : public TWinControl {
 public:
  explicit TTrackBar(TComponent* owner);
  ~TTrackBar() override;
  QWidget* Widget() const override { return widget_; }

  int Min() const { return widget_->minimum(); }
  int Max() const { return widget_->maximum(); }
  int Position() const { return widget_->value(); }
  void SetMin(int min) { widget_->setMinimum(min); }
  void SetMax(int max) { widget_->setMaximum(max); }
  void SetPosition(int position) { widget_->setValue(position); }
  void SetFrequency(int frequency) { widget_->setTickInterval(frequency); }
  void SetLineSize(int size) { widget_->setSingleStep(size); }
  void SetPageSize(int size) { widget_->setPageStep(size); }

  TNotifyEvent OnChange;

 private:
  QPointer<TrackBarWidget> widget_;
};
