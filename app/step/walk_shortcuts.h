#pragma once

#include <functional>
#include <vector>

class QShortcut;
class QWidget;

// What the step window's keys do.
struct WalkKeys {
  std::function<void()> play, forward, back, start, end, next_solution, previous_solution, faster,
      slower, close;
};

// Binds the keys of the walk on `window`: they work wherever the focus is but in a text field,
// which takes them first for itself. Space plays rather than pressing a button, so Enter
// presses the button that has the focus.
void install_walk_keys(QWidget* window, const WalkKeys& keys);

// What the keys of "Sprawdź się" do: T, N and W answer Tak, Nie and "Nigdzie — wracamy", digits
// type a number, Backspace takes one back and Enter answers with it.
struct QuizKeys {
  std::function<void()> yes, no, nowhere, enter, erase;
  std::function<void(int)> digit;
};
struct QuizShortcuts {
  std::vector<QShortcut*> answers;  // on while a question waits
  std::vector<QShortcut*> enter;    // on while a number is typed, else Enter presses a button
};
// Binds them on `window`, off until a question comes; they work wherever the focus is but in a
// text field.
QuizShortcuts install_quiz_keys(QWidget* window, const QuizKeys& keys);
