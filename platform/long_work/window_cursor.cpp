/*
 * Replaces the cursor of one window and its controls for as long as the object lives. The
 * constructor records each widget's own cursor, and the destructor restores these before any
 * application-wide one.
 */
#include "window_cursor.h"

#include <QGuiApplication>

WindowCursor::WindowCursor(QWidget* window, Qt::CursorShape shape) {
  // Qt shows an override cursor ahead of every widget's own.
  if (const QCursor* cursor = QGuiApplication::overrideCursor()) {
    application_ = *cursor;
    QGuiApplication::restoreOverrideCursor();
  }
  // Each control of its own: an edit field's I-beam would otherwise show through.
  std::vector<QWidget*> widgets{window};
  for (QWidget* child : window->findChildren<QWidget*>())
    if (child->window() == window) widgets.push_back(child);
  for (QWidget* w : widgets) {
    saved_.push_back(
        {w, w->testAttribute(Qt::WA_SetCursor) ? std::optional(w->cursor()) : std::nullopt});
    w->setCursor(shape);
  }
}

WindowCursor::~WindowCursor() {
  for (const Saved& s : saved_) {
    // The QPointer is null once its widget has been destroyed.
    if (!s.widget) continue;
    if (s.cursor) {
      s.widget->setCursor(*s.cursor);
    } else {
      s.widget->unsetCursor();
    }
  }
  if (application_) QGuiApplication::setOverrideCursor(*application_);
}
