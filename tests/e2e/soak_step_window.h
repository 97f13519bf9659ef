#pragma once

#include <QProcess>
#include <QString>
#include <functional>
#include <random>

// The step-by-step window under the soak: opened from the main window with Ctrl+K, driven by
// random keys of the walk, clicks on its board and tree, sizes, typed numbers (past 2^64 among
// them), the estimate started and stopped and the tree counted, closed and opened again. At
// random moments the status line a screen reader reads is checked against krolowe-cli --wezel.
class StepWindowSoak {
 public:
  // `answer`: deals with whatever came up in front of the windows (error boxes, progress).
  StepWindowSoak(QProcess& program, QString main_window, QString cli, std::mt19937& random,
                 std::function<void()> answer);

  // About `actions` random actions on the step window, which is closed at the end.
  void Run(int actions);

  int opened = 0, actions = 0, checked = 0, failures = 0;

 private:
  bool open();
  void close();
  void act();
  // The status line read through the accessibility bus against the command line's.
  void check_status();
  int pick(int n) { return int(random_() % unsigned(n)); }

  QProcess& program_;
  QString main_window_, cli_;
  std::mt19937& random_;
  std::function<void()> answer_;
  QString window_;
};
