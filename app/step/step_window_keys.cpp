// The step window's keys, routed to its model.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <QShortcut>
#include <QSlider>

#include "board_column.h"
#include "presentation_view.h"
#include "step_window.h"
#include "tree_column.h"
#include "walk_shortcuts.h"

void StepWindow::make_actions() {
  QSlider* speed = board_column_->Speed();
  StepModel& model = *model_;
  const WalkKeys walk{.play = [&model] { model.TogglePlay(); },
                      .forward = [&model] { model.Step(true); },
                      .back = [&model] { model.Step(false); },
                      .start = [&model] { model.ToStart(); },
                      .end = [&model] { model.ToEnd(); },
                      .next_solution = [&model] { model.NextSolution(); },
                      .previous_solution = [&model] { model.PreviousSolution(); },
                      .faster = [speed] { speed->setValue(speed->value() + speed->pageStep()); },
                      .slower = [speed] { speed->setValue(speed->value() - speed->pageStep()); },
                      .close = [this] { escape(); }};
  using Kind = StepQuiz::Answer::Kind;
  const QuizKeys quiz{.yes = [&model] { model.Answer({Kind::Yes}); },
                      .no = [&model] { model.Answer({Kind::No}); },
                      .nowhere = [&model] { model.Answer({Kind::Nowhere}); },
                      .enter = [&model] { model.AnswerTyped(); },
                      .erase = [&model] { model.EraseDigit(); },
                      .digit = [&model](int digit) { model.TypeDigit(digit); }};
  actions_.emplace(this, walk, quiz);
  // F5 enters the presentation and leaves it.
  auto* presentation = new QAction(this);
  presentation->setShortcut(Qt::Key_F5);
  presentation->setShortcutContext(Qt::WindowShortcut);
  connect(presentation, &QAction::triggered, this, [this] {
    if (presenting()) {
      LeavePresentation();
    } else {
      EnterPresentation();
    }
  });
  actions_->walk.push_back(presentation);
  // From stop to stop of the lesson, here and in the presentation.
  for (const bool forward : {true, false}) {
    auto* stop = new QAction(this);
    stop->setShortcut(forward ? QKeySequence("Ctrl+PgDown") : QKeySequence("Ctrl+PgUp"));
    stop->setShortcutContext(Qt::WindowShortcut);
    connect(stop, &QAction::triggered, this, [this, forward] { step_stop(forward); });
    actions_->walk.push_back(stop);
  }
}

void StepWindow::add_keys() {
  make_actions();
  actions_->AttachTo(this);
  enable_quiz_keys();
  // The window's text and marks larger for the back rows of a lecture hall, for this session.
  const auto key = [this](const QKeySequence& sequence, double scale) {
    auto* shortcut = new QShortcut(sequence, this);
    connect(shortcut, &QShortcut::activated, this,
            [this, scale] { SetTextScale(scale == 0 ? 1 : text_scale_ * scale); });
  };
  key(QKeySequence::ZoomIn, kScaleStep);
  key(Qt::CTRL | Qt::Key_Equal, kScaleStep);  // "+" without Shift
  key(QKeySequence::ZoomOut, 1 / kScaleStep);
  // F11, the desktop's key for a window on the whole screen, with its layout, and back.
  auto* full_screen = new QShortcut(Qt::Key_F11, this);
  connect(full_screen, &QShortcut::activated, this, &StepWindow::toggle_full_screen);
  key(Qt::CTRL | Qt::Key_0, 0);
  // The desktop's key that closes a window; Escape only leaves what it is in.
  auto* close_key = new QShortcut(QKeySequence::Close, this);
  connect(close_key, &QShortcut::activated, this, &QWidget::close);
}

void StepWindow::toggle_full_screen() {
  // By the key's own record: where no window manager keeps the state, Qt's comes back normal.
  full_screen_ = !full_screen_;
  if (!full_screen_) {
    showNormal();
    if (normal_geometry_.isValid()) setGeometry(normal_geometry_);
    return;
  }
  normal_geometry_ = geometry();
  // The whole screen also where no window manager sees to it.
  if (screen()) setGeometry(screen()->geometry());
  showFullScreen();
}

// Escape leaves the innermost of what the window is in: a question waiting, the presentation,
// the whole screen, a field. It never closes the window, whose walk a slip would lose.
void StepWindow::escape() {
  if (model_->View().quiz.waiting) {
    model_->LeaveQuestion();
  } else if (presenting()) {
    LeavePresentation();
  } else if (full_screen_) {
    toggle_full_screen();
  } else {
    board()->setFocus();
  }
}

bool StepWindow::presenting() const {
  return presentation_ && presentation_->isVisible();
}

StepWindow::~StepWindow() {
  delete presentation_;
}

void StepWindow::EnterPresentation() {
  model_->Pause();
  if (!presentation_) {
    // A window of its own, not this one's child: this one's layout stays as it was.
    presentation_ = new PresentationView(*model_, nullptr);
    presentation_->SetPseudocodeShown(lesson_pseudocode_);
    actions_->AttachTo(presentation_);
    connect(presentation_, &PresentationView::leave, this, &StepWindow::LeavePresentation);
    connect(presentation_, &PresentationView::nextStop, this, [this] { step_stop(true); });
    share_access_keys();
    enable_quiz_keys();
  }
  presentation_->Board()->SetAttacksShown(board()->AttacksShown());
  // As large as the window's text, the status and the explanation larger still. The window
  // stays as it is behind it, so that leaving finds it unchanged.
  presentation_->setFont(font());
  tree_column_->SetRoomFollowed(false);
  presentation_->setScreen(screen());
  // The whole screen also where no window manager sees to it.
  if (screen()) presentation_->setGeometry(screen()->geometry());
  presentation_->showFullScreen();
  presentation_->raise();
  presentation_->activateWindow();
  model_->SetTreeRoom(presentation_->Tree()->ReadableUnits());
  show_stop_note();
}

// The access keys of the walk's controls work in the presentation as here, on this window's own
// controls: "Sprawdź się" and the attacked squares are ticked, the step's size goes on to the next.
void StepWindow::share_access_keys() {
  for (const char* name : {"quiz", "attacks"}) {
    auto* box = findChild<QCheckBox*>(name);
    auto* key = new QShortcut(QKeySequence::mnemonic(box->text()), presentation_);
    connect(key, &QShortcut::activated, box, &QAbstractButton::click);
  }
  connect(findChild<QCheckBox*>("attacks"), &QCheckBox::toggled, presentation_->Board(),
          &StepBoardView::SetAttacksShown);
  auto* step = findChild<QComboBox*>("step_size");
  for (QLabel* label : findChildren<QLabel*>()) {
    if (label->buddy() != step) continue;
    auto* key = new QShortcut(QKeySequence::mnemonic(label->text()), presentation_);
    connect(key, &QShortcut::activated, step,
            [step] { step->setCurrentIndex((step->currentIndex() + 1) % step->count()); });
  }
}

void StepWindow::LeavePresentation() {
  if (!presenting()) return;
  model_->Pause();
  presentation_->hide();
  raise();
  activateWindow();
  // The window's tree has its own room again.
  tree_column_->SetRoomFollowed(true);
  board()->setFocus();
}

void StepWindow::enable_quiz_keys() {
  const bool waiting = model_->View().quiz.waiting;
  for (QAction* answer : actions_->answers) answer->setEnabled(waiting);
  for (QAction* enter : actions_->enter)
    enter->setEnabled(waiting && !model_->Session().typed().empty());
}
