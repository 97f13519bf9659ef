#pragma once

#include <functional>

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
