#pragma once

#include <QGuiApplication>

// Shows the busy cursor over the application's windows while it lives: until a progress window
// comes up, nothing else shows that the program works. The cursor is back before an error from
// the task reaches the error box.
class BusyCursor {
 public:
  BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};
