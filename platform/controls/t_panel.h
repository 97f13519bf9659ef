#pragma once

#include <QPointer>
#include <string>

#include "host_widget.h"
#include "t_control.h"

// A container with a raised bevel one pixel wide and no caption.
class TPanel : public TWinControl {
 public:
  explicit TPanel(TComponent* owner);
  ~TPanel() override;
  QWidget* Widget() const override { return widget_; }

 private:
  QPointer<HostWidget> widget_;
};

// A container framed by an etched line with its caption in the top edge.
class TGroupBox : public TWinControl {
 public:
  explicit TGroupBox(TComponent* owner);
  ~TGroupBox() override;
  QWidget* Widget() const override { return widget_; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

 private:
  QPointer<HostWidget> widget_;
  std::string caption_;
};
