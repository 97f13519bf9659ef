#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "background_work.h"

class QLabel;
class QProgressBar;
class QPushButton;

// The small window in front of a long task: what is done, how far it is, the time elapsed and
// left, and "Przerwij". Rejecting it (the button, Escape, closing it) asks to stop the task.
class ProgressWindow : public QDialog {
 public:
  ProgressWindow(QWidget* owner, const std::string& text);
  void ShowProgress(double fraction, double elapsed, std::optional<double> left);
  QPushButton* StopButton() const { return stop_; }

 private:
  QLabel* text_;
  QProgressBar* bar_;
  QLabel* elapsed_;
  QLabel* left_;
  QPushButton* stop_;
};

// Waits on the windows' thread for work that runs on others. Work that ends within half a second
// shows nothing; longer work brings up a ProgressWindow in front of `owner`, which meanwhile
// repaints but takes no input and shows the busy cursor. Returns when the work has ended, or as
// soon as `owner` is being closed.
void WaitWithProgress(QWidget* owner, const std::string& text, BackgroundWork& work);
