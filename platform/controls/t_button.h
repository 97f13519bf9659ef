/*
 * A push button control whose caption lives in the Qt widget itself, with no copy to keep in step.
 */
#pragma once

#include <QPointer>
#include <QPushButton>
#include <string>

#include "t_control.h"

class TButton : public TWinControl {
 public:
  explicit TButton(TComponent* owner);
  ~TButton() override;
  QWidget* Widget() const override { return widget_; }
  std::string Caption() const { return widget_->text().toStdString(); }
  void SetCaption(const std::string& caption) { widget_->setText(QString::fromStdString(caption)); }
  QPushButton* Button() const { return widget_; }

  /* Read at each click, so it can be replaced at any time. */
  TNotifyEvent OnClick;

 private:
  /* Becomes null when Qt deletes the widget along with its parent. */
  QPointer<QPushButton> widget_;
};
