// The step window's keys, routed to its model.
#include <QShortcut>
#include <QSlider>

#include "board_column.h"
#include "step_window.h"
#include "walk_shortcuts.h"

void StepWindow::add_keys() {
  QSlider* speed = board_column_->Speed();
  StepModel& model = *model_;
  install_walk_keys(this,
                    {.play = [&model] { model.TogglePlay(); },
                     .forward = [&model] { model.Step(true); },
                     .back = [&model] { model.Step(false); },
                     .start = [&model] { model.ToStart(); },
                     .end = [&model] { model.ToEnd(); },
                     .next_solution = [&model] { model.NextSolution(); },
                     .previous_solution = [&model] { model.PreviousSolution(); },
                     .faster = [speed] { speed->setValue(speed->value() + speed->pageStep()); },
                     .slower = [speed] { speed->setValue(speed->value() - speed->pageStep()); },
                     .close =
                         [this] {
                           // Escape leaves a question waiting before it closes the window.
                           if (model_->Session().quiz().waiting()) {
                             model_->LeaveQuestion();
                           } else {
                             close();
                           }
                         }});
  using Kind = StepQuiz::Answer::Kind;
  quiz_keys_ = install_quiz_keys(this, {.yes = [&model] { model.Answer({Kind::Yes}); },
                                        .no = [&model] { model.Answer({Kind::No}); },
                                        .nowhere = [&model] { model.Answer({Kind::Nowhere}); },
                                        .enter =
                                            [&model] {
                                              model.Answer({Kind::Number, model.Typed().toInt()});
                                            },
                                        .erase = [&model] { model.EraseDigit(); },
                                        .digit = [&model](int digit) { model.TypeDigit(digit); }});
  enable_quiz_keys();
  // The window's text and marks larger for the back rows of a lecture hall, for this session.
  const auto key = [this](QKeySequence sequence, double scale) {
    auto* shortcut = new QShortcut(sequence, this);
    connect(shortcut, &QShortcut::activated, this,
            [this, scale] { SetTextScale(scale == 0 ? 1 : text_scale_ * scale); });
  };
  key(QKeySequence::ZoomIn, kScaleStep);
  key(Qt::CTRL | Qt::Key_Equal, kScaleStep);  // "+" without Shift
  key(QKeySequence::ZoomOut, 1 / kScaleStep);
  // F11, the desktop's key for a window on the whole screen, with its layout, and back.
  auto* full_screen = new QShortcut(Qt::Key_F11, this);
  connect(full_screen, &QShortcut::activated, this,
          [this] { isFullScreen() ? showNormal() : showFullScreen(); });
  key(Qt::CTRL | Qt::Key_0, 0);
}

void StepWindow::enable_quiz_keys() {
  const bool waiting = model_->Session().quiz().waiting();
  for (QShortcut* shortcut : quiz_keys_.answers) shortcut->setEnabled(waiting);
  for (QShortcut* shortcut : quiz_keys_.enter)
    shortcut->setEnabled(waiting && !model_->Typed().isEmpty());
}
