/*
 * Sends random input to the step window and compares its status line with the command line's
 * answer. Run makes sure the window is there before an action, sends one, lets answer_ deal with
 * what came up in front, and in about one round of five checks the status. The methods share
 * window_, the X id of the open window, which is empty when none is known.
 */
#include "soak_step_window.h"

#include <QRegularExpression>
#include <cstdio>
#include <utility>

#include "board_on_screen.h"
#include "known_boards.h"
#include "x_session.h"

namespace {

const char* const kWalkKeys[] = {"Left", "Right", "Home",  "End", "Prior",     "Next",  "space",
                                 "plus", "minus", "equal", "Tab", "shift+Tab", "Return"};
const char* const kTyped[] = {
    "27", " 12 ", "abc", "", "0", "18446744073709551616", "999999999999999999999999", "1", "3"};
// Sizes whose table krolowe-cli counts within seconds in a sanitizer build.
constexpr int kLargestChecked = 14;

}  // namespace

StepWindowSoak::StepWindowSoak(QProcess& program, QString main_window, QString cli,
                               std::mt19937& random, std::function<void()> answer)
    : program_(program),
      main_window_(std::move(main_window)),
      cli_(std::move(cli)),
      random_(random),
      answer_(std::move(answer)) {}

// Calls answer_ on every poll, since a box in front could keep the window from coming. After ten
// seconds without it window_ is empty and opened is not raised.
bool StepWindowSoak::open() {
  click_at(geometry_of(main_window_).topLeft() + QPoint(4, 4));  // the main window's focus
  xdotool({"key", "Escape"});                                    // a list dropped down
  xdotool({"key", "ctrl+k"});
  const bool shown = wait_until(
      [&] {
        answer_();
        window_ = window_titled(program_.processId(), kStepTitle);
        return !window_.isEmpty();
      },
      10);
  opened += shown;
  return shown;
}

// window_ is cleared even when the window is still listed after ten seconds, so the next round
// goes through open() again.
void StepWindowSoak::close() {
  if (window_.isEmpty()) return;
  close_window(window_);
  wait_until(
      [&] {
        answer_();
        return !windows_of(program_.processId()).contains(window_);
      },
      10);
  window_.clear();
}

void StepWindowSoak::Run(int count) {
  for (int k = 0; k < count && program_.state() == QProcess::Running; ++k) {
    // An earlier action may have closed the window, so a kept id counts only while the program
    // still lists it.
    if (window_.isEmpty() || !windows_of(program_.processId()).contains(window_)) {
      window_.clear();
      if (!open()) return;
    }
    act();
    ++actions;
    answer_();
    if (pick(5) == 0) check_status();
  }
  close();
}

// One draw from 0 to 99 picks the action, so the width of a range is its weight: 45 in 100 for
// walk keys, 1 in 100 for Escape. A draw of 87 falls in 85 to 90 and types a size.
void StepWindowSoak::act() {
  const QRect place = geometry_of(window_);
  const QPoint board = place.topLeft() + QPoint(9, 9);
  const int kind = pick(100);
  if (kind < 45) {
    xdotool({"key", kWalkKeys[pick(std::size(kWalkKeys))]});
  } else if (kind < 60) {
    click_at(board + QPoint(pick(480), pick(480)));
  } else if (kind < 75) {
    click_at(board + QPoint(486 + pick(420), 24 + pick(300)));  // the tree
  } else if (kind < 85) {
    xdotool({"key", pick(2) ? "alt+w" : "alt+a"});
    xdotool({"key", "ctrl+a", "BackSpace"});
    const QString text = kTyped[pick(std::size(kTyped))];
    if (!text.isEmpty()) xdotool({"type", text});
    xdotool({"key", "Return"});
  } else if (kind < 91) {
    // Mostly boards counted at once, now and then one counted on request.
    const int n = pick(4) ? 4 + pick(10) : 14 + pick(3);
    // n is 4 to 13 three times in four, otherwise 14 to 16, of which 15 and 16 lie above
    // kLargestChecked.
    xdotool({"key", "alt+r", "ctrl+a", "BackSpace"});
    xdotool({"type", QString::number(n)});
    xdotool({"key", "Tab"});
  } else if (kind < 96) {
    xdotool({"key", "alt+c", "alt+u"});  // the estimate's tab, and start or stop
  } else if (kind < 99) {
    xdotool({"key", "alt+d"});  // "Policz drzewo"
  } else {
    xdotool({"key", "Escape"});  // closes the window; the next action opens it again
  }
}

// The label does not name the board, so its size is looked up by the total: "Węzeł 27 z 61" has
// the 61 nodes of 4 x 4 and is compared with krolowe-cli 4 --wezel 27.
void StepWindowSoak::check_status() {
  static const QRegularExpression status(QString::fromUtf8("^Węzeł (\\d+) z (\\d+): "));
  for (const QString& label : labels_of(program_.processId())) {
    const QRegularExpressionMatch match = status.match(label);
    if (!match.hasMatch()) continue;
    const long double total = match.captured(2).toULongLong();
    int n = 0;
    for (const KnownBoard& board : known_boards())
      if (board.n <= kLargestChecked && board.checked() == total) n = board.n;
    // A total that matches no board up to kLargestChecked is passed over and counts neither as
    // checked nor as failed.
    if (n == 0) return;
    QProcess cli;
    cli.start(cli_, {QString::number(n), "--wezel", match.captured(1)});
    cli.waitForFinished(120'000);
    // A command that prints nothing leaves this empty, which differs from the label and so counts
    // as a failure.
    const QString expected = QString::fromUtf8(cli.readAllStandardOutput()).section('\n', 0, 0);
    ++checked;
    if (expected != label) {
      std::printf("FAILED: the step window says \"%s\", krolowe-cli %d --wezel %s \"%s\"\n",
                  qPrintable(label), n, qPrintable(match.captured(1)), qPrintable(expected));
      ++failures;
    }
    return;
  }
}
