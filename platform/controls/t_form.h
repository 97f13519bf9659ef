#pragma once

#include <QPointer>
#include <QWidget>
#include <string>

#include "host_widget.h"
#include "t_control.h"

class QScrollArea;

// The top-level window of a form; its client area scrolls when it is smaller than its controls.
class FormWindow : public QWidget {
 public:
  FormWindow();
  HostWidget* Client() const { return client_; }
  void SetClient(HostWidget* client);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  QScrollArea* scroll_;
  HostWidget* client_ = nullptr;
};

class TForm : public TWinControl {
 public:
  explicit TForm(TComponent* owner);
  ~TForm() override;
  QWidget* Widget() const override { return window_; }
  QWidget* ClientWidget() const override { return client_; }

  void SetCaption(const std::string& caption);
  std::string Caption() const;
  // Left and top place the window; width and height are those of its client area.
  void SetBounds(int left, int top, int width, int height) override;
  void SetVisible(bool visible) override;
  void ChildBoundsChanged() override;
  // The extent of every control on the client area, the ones created at run time included.
  QSize ClientExtent() const;

  TNotifyEvent OnCreate;

 private:
  QPointer<FormWindow> window_;
  QPointer<HostWidget> client_;
};
