#pragma once

#include <QCursor>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <vector>

// While it lives, `shape` is the cursor over one window and its controls only, in place of any
// application-wide cursor: other windows (a progress window in front) keep their own.
class WindowCursor {
 public:
  WindowCursor(QWidget* window, Qt::CursorShape shape);
  ~WindowCursor();
  WindowCursor(const WindowCursor&) = delete;
  WindowCursor& operator=(const WindowCursor&) = delete;

 private:
  struct Saved {
    QPointer<QWidget> widget;
    std::optional<QCursor> cursor;  // none: the widget had no cursor of its own
  };
  std::vector<Saved> saved_;
  std::optional<QCursor> application_;
};
