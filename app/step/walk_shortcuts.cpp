/*
 * Turns the functions given for the walk and the quiz into QActions with shortcuts, in three lists
 * that can be switched on and off apart. The constructor makes them once under one owner; AttachTo
 * then adds the same actions to each window, so switching one acts in all of them. A filter on the
 * windows' buttons lets Enter press the focused one while no enter action takes the key.
 */
#include "walk_shortcuts.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>
#include <QWidget>

namespace {

class EnterPresses : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      auto* button = qobject_cast<QAbstractButton*>(watched);
      // An enabled shortcut takes its key before the press reaches a widget, so Enter gets here
      // while the enter actions are off. Returning true keeps the button from handling the press
      // as well.
      if (button && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        button->click();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

QAction* action(QObject* owner, const QKeySequence& sequence, const std::function<void()>& run) {
  auto* made = new QAction(owner);
  made->setShortcut(sequence);
  made->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(made, &QAction::triggered, owner, run);
  return made;
}

}  // namespace

WalkActions::WalkActions(QObject* owner, const WalkKeys& walk_keys, const QuizKeys& quiz_keys) {
  const auto key = [&](const QKeySequence& sequence, const std::function<void()>& run) {
    walk.push_back(action(owner, sequence, run));
  };
  key(Qt::Key_Space, walk_keys.play);
  key(Qt::Key_Right, walk_keys.forward);
  key(Qt::Key_Left, walk_keys.back);
  key(Qt::Key_Home, walk_keys.start);
  key(Qt::Key_End, walk_keys.end);
  key(Qt::Key_PageDown, walk_keys.next_solution);
  key(Qt::Key_PageUp, walk_keys.previous_solution);
  key(Qt::Key_Plus, walk_keys.faster);
  key(Qt::Key_Equal, walk_keys.faster);  // "+" without Shift
  key(Qt::Key_Minus, walk_keys.slower);
  key(Qt::Key_Escape, walk_keys.close);
  const auto answer = [&](const QKeySequence& sequence, const std::function<void()>& run) {
    answers.push_back(action(owner, sequence, run));
  };
  answer(Qt::Key_T, quiz_keys.yes);
  answer(Qt::Key_N, quiz_keys.no);
  answer(Qt::Key_W, quiz_keys.nowhere);
  answer(Qt::Key_Backspace, quiz_keys.erase);
  for (int digit = 0; digit <= 9; ++digit) {
    // `put` is a copy, since the lambda outlives the constructor's references.
    const auto type = [digit, put = quiz_keys.digit] { put(digit); };
    answer(QKeySequence(Qt::Key_0 + digit), type);
    // The keypad's 7 arrives as Key_7 with KeypadModifier, a different sequence from the 7 of the
    // top row.
    answer(QKeySequence(Qt::KeypadModifier | (Qt::Key_0 + digit)), type);
  }
  for (const QKeySequence& sequence : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter),
                                       QKeySequence(Qt::KeypadModifier | Qt::Key_Enter)})
    enter.push_back(action(owner, sequence, quiz_keys.enter));
  for (const QList<QAction*>* list : {&answers, &enter})
    for (QAction* off : *list) off->setEnabled(false);
}

void WalkActions::AttachTo(QWidget* window) const {
  for (const QList<QAction*>* list : {&walk, &answers, &enter}) window->addActions(*list);
  auto* presses = new EnterPresses(window);
  // Finds the buttons present now; one added to the window later goes without the filter.
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
    button->installEventFilter(presses);
}
