#pragma once

#include <QList>
#include <functional>

class QAction;
class QObject;
class QWidget;

// What the step window's keys do.
struct WalkKeys {
  std::function<void()> play, forward, back, start, end, next_solution, previous_solution, faster,
      slower, close;
};

// What the keys of "Sprawdź się" do: T, N and W answer Tak, Nie and "Nigdzie — wracamy", digits
// type a number, Backspace takes one back and Enter answers with it.
struct QuizKeys {
  std::function<void()> yes, no, nowhere, enter, erase;
  std::function<void(int)> digit;
};

// The walk's keys and the quiz's, one set of actions owned by `owner` and attached to each window
// that shows the walk: they work in whichever of them is active, wherever the focus is but in a
// text field, which takes them first for itself. Space plays rather than pressing a button.
struct WalkActions {
  QList<QAction*> walk;
  QList<QAction*> answers;  // on while a question waits
  QList<QAction*> enter;    // on while a number is typed, else Enter presses a button

  WalkActions(QObject* owner, const WalkKeys& walk_keys, const QuizKeys& quiz_keys);
  // Attaches them all to `window`, where Enter presses the button that has the focus.
  void AttachTo(QWidget* window) const;
};
