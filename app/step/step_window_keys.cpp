// The step window's keys, and the answers of "Sprawdź się" that its keys, buttons and board give.
#include <QShortcut>
#include <QSlider>

#include "board_column.h"
#include "quiz_panel.h"
#include "step_board_view.h"
#include "step_keys.h"
#include "step_window.h"

void StepWindow::add_keys() {
  QSlider* speed = board_column_->Speed();
  install_walk_keys(this,
                    {.play = [this] { TogglePlay(); },
                     .forward = [this] { StepForward(); },
                     .back = [this] { StepBack(); },
                     .start = [this] { ToStart(); },
                     .end = [this] { ToEnd(); },
                     .next_solution = [this] { NextSolution(); },
                     .previous_solution = [this] { PreviousSolution(); },
                     .faster = [speed] { speed->setValue(speed->value() + speed->pageStep()); },
                     .slower = [speed] { speed->setValue(speed->value() - speed->pageStep()); },
                     .close =
                         [this] {
                           // Escape leaves a question waiting before it closes the window.
                           if (!session_.quiz().waiting()) {
                             close();
                             return;
                           }
                           session_.LeaveQuestion();
                           show_state();
                         }});
  quiz_keys_ =
      install_quiz_keys(this, {.yes = [this] { Answer({StepQuiz::Answer::Kind::Yes}); },
                               .no = [this] { Answer({StepQuiz::Answer::Kind::No}); },
                               .nowhere = [this] { Answer({StepQuiz::Answer::Kind::Nowhere}); },
                               .enter =
                                   [this] {
                                     Answer({StepQuiz::Answer::Kind::Number, typed_.toInt()});
                                   },
                               .erase =
                                   [this] {
                                     typed_.chop(1);
                                     show_quiz();
                                   },
                               .digit = [this](int digit) { type_digit(digit); }});
  // The window's text and marks larger for the back rows of a lecture hall, for this session.
  const auto key = [this](QKeySequence sequence, double scale) {
    auto* shortcut = new QShortcut(sequence, this);
    connect(shortcut, &QShortcut::activated, this,
            [this, scale] { SetTextScale(scale == 0 ? 1 : text_scale_ * scale); });
  };
  key(QKeySequence::ZoomIn, kScaleStep);
  key(Qt::CTRL | Qt::Key_Equal, kScaleStep);  // "+" without Shift
  key(QKeySequence::ZoomOut, 1 / kScaleStep);
  key(Qt::CTRL | Qt::Key_0, 0);
}

void StepWindow::Answer(const StepQuiz::Answer& answer) {
  if (!session_.quiz().Takes(answer.kind)) return;
  pause();
  typed_.clear();
  const StepQuiz::Graded graded = session_.Answer(answer);
  board_column_->Quiz()->ShowFeedback(QString::fromStdString(graded.feedback));
  show_state();
}

void StepWindow::type_digit(int digit) {
  if (typed_.size() < 2) typed_ += QString::number(digit);
  show_quiz();
}

void StepWindow::GoToTypedNode(const QString& text) {
  run([&] { return session_.GoToTypedNode(text.toStdString()); });
}

void StepWindow::GoToTypedSolution(const QString& text) {
  run([&] { return session_.GoToTypedSolution(text.toStdString()); });
}
