#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

// While it lives, the user's input reaches only the window `open`; every other window still
// repaints. Closing `watched` goes through and is reported first, so
// that a window can be closed while another is in front of it.
class InputBlocker : public QObject {
 public:
  InputBlocker(QWidget* open, QWidget* watched, std::function<void()> closing);
  ~InputBlocker() override;

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  QPointer<QWidget> open_;
  QPointer<QWidget> watched_;
  std::function<void()> closing_;
};
