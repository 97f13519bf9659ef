#pragma once

#include <QDialog>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "background_work.h"

class QLabel;
class QProgressBar;
class QPushButton;

// The words of a progress window, given by the program.
struct ProgressWording {
  std::string caption;  // the window's title
  std::string task;     // what is being done
  std::string stop;     // the button that stops it
  std::function<std::string(double elapsed)> elapsed;
  std::function<std::string(std::optional<double> left)> left;  // none: no estimate yet
};

// The small window in front of a long task: what is done, how far it is, the time elapsed and
// left, and a stop button. Rejecting it (the button, Escape, closing it) asks to stop the task.
class ProgressWindow : public QDialog {
  // Its own type, so that findChild<ProgressWindow*> tells it from the other dialogs.
  Q_OBJECT

 public:
  ProgressWindow(QWidget* owner, ProgressWording wording);
  void ShowProgress(double fraction, double elapsed, std::optional<double> left);
  QPushButton* StopButton() const { return stop_; }

 private:
  ProgressWording wording_;
  QLabel* text_;
  QProgressBar* bar_;
  QLabel* elapsed_;
  QLabel* left_;
  QPushButton* stop_;
};

// Waits on the windows' thread for work that runs on others. Work that ends within `delay` shows
// nothing; longer work brings up a ProgressWindow in front of `owner`, which meanwhile repaints
// but takes no input and shows the busy cursor. Returns when the work has ended, or as soon as
// `owner` is being closed.
void WaitWithProgress(QWidget* owner, const ProgressWording& wording, BackgroundWork& work,
                      std::chrono::milliseconds delay);
