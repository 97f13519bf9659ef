/*
 * Filters the application's events while it lives, swallowing input aimed at widgets outside the
 * open window and letting other kinds of event through. The windows are held by pointers that turn
 * null when the widget is destroyed, so neither comparison touches a dead window.
 */
#include "input_blocker.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

bool is_input(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
      return true;
    default:
      return false;
  }
}

}  // namespace

InputBlocker::InputBlocker(QWidget* open, QWidget* watched, std::function<void()> closing)
    : open_(open), watched_(watched), closing_(std::move(closing)) {
  // A filter on the application object sees an event before its receiver does, whichever window
  // that belongs to.
  qApp->installEventFilter(this);
}

InputBlocker::~InputBlocker() {
  qApp->removeEventFilter(this);
}

bool InputBlocker::eventFilter(QObject* receiver, QEvent* event) {
  if (event->type() == QEvent::Close && receiver == watched_.data()) {
    closing_();
    // False lets the event travel on, so the window still handles its own close.
    return false;
  }
  // Input reaches a window first and then its widgets; the widgets decide. A shortcut goes to
  // its QShortcut or QAction, which belongs to the widget above it.
  if (!is_input(event->type())) return false;
  QObject* owner = receiver;
  while (owner && !owner->isWidgetType()) {
    if (event->type() != QEvent::Shortcut) return false;
    owner = owner->parent();
  }
  // True swallows the event. A popup or dialog is a window of its own, so its input is blocked
  // even when the open window is its parent. A shortcut with no widget above it passes.
  return owner && static_cast<QWidget*>(owner)->window() != open_.data();
}
