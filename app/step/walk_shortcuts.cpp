/*
 * Binds the keys of the walk and of its questions to actions the caller supplies, for whichever
 * window is given. The walk's keys work from the start, while the question's are handed back
 * switched off, for the caller to enable while an answer is awaited. Enter also presses a focused
 * button, through an event filter.
 */
#include "walk_shortcuts.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

namespace {

// Makes Return and the keypad's Enter click the button that has the focus. The event is then
// consumed, so the button does not handle it as well.
class EnterPresses : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      auto* button = qobject_cast<QAbstractButton*>(watched);
      if (button && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        button->click();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

QShortcut* bind(QWidget* window, QKeySequence sequence, const std::function<void()>& action) {
  auto* shortcut = new QShortcut(sequence, window);
  // Works wherever the focus is within the window, not only on one widget.
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, window, action);
  return shortcut;
}

}  // namespace

void install_walk_keys(QWidget* window, const WalkKeys& keys) {
  const auto key = [window](QKeySequence sequence, const std::function<void()>& action) {
    bind(window, sequence, action);
  };
  key(Qt::Key_Space, keys.play);
  key(Qt::Key_Right, keys.forward);
  key(Qt::Key_Left, keys.back);
  key(Qt::Key_Home, keys.start);
  key(Qt::Key_End, keys.end);
  key(Qt::Key_PageDown, keys.next_solution);
  key(Qt::Key_PageUp, keys.previous_solution);
  key(Qt::Key_Plus, keys.faster);
  key(Qt::Key_Equal, keys.faster);  // "+" without Shift
  key(Qt::Key_Minus, keys.slower);
  key(Qt::Key_Escape, keys.close);
  auto* enter = new EnterPresses(window);
  // Reaches only the buttons that exist now, so the window must be built before this is called.
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
    button->installEventFilter(enter);
}

QuizShortcuts install_quiz_keys(QWidget* window, const QuizKeys& keys) {
  QuizShortcuts shortcuts;
  const auto answer = [&](QKeySequence sequence, const std::function<void()>& action) {
    shortcuts.answers.push_back(bind(window, sequence, action));
  };
  answer(Qt::Key_T, keys.yes);
  answer(Qt::Key_N, keys.no);
  answer(Qt::Key_W, keys.nowhere);
  answer(Qt::Key_Backspace, keys.erase);
  for (int digit = 0; digit <= 9; ++digit) {
    // The digit and the action are copied, because both the loop variable and keys are gone by the
    // time the key is pressed.
    const auto type = [digit, put = keys.digit] { put(digit); };
    // Qt's digit keys are consecutive, so Key_0 + 7 is Key_7. The keypad's digits carry a modifier
    // and need a shortcut of their own.
    answer(QKeySequence(Qt::Key_0 + digit), type);
    answer(QKeySequence(Qt::KeypadModifier | (Qt::Key_0 + digit)), type);
  }
  for (int enter : {Qt::Key_Return, Qt::Key_Enter})
    shortcuts.enter.push_back(bind(window, QKeySequence(enter), keys.enter));
  shortcuts.enter.push_back(
      bind(window, QKeySequence(Qt::KeypadModifier | Qt::Key_Enter), keys.enter));
  // Left on, the Enter shortcuts would take the key from the focused button even with no question
  // waiting.
  for (auto* list : {&shortcuts.answers, &shortcuts.enter})
    for (QShortcut* shortcut : *list) shortcut->setEnabled(false);
  return shortcuts;
}
