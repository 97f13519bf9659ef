#include "step_window.h"

#include <QHBoxLayout>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <optional>

#include "board_column.h"
#include "comparison_panel.h"
#include "depth_table.h"
#include "estimate_panel.h"
#include "exceptions.h"
#include "program_icon.h"
#include "progress_texts.h"
#include "progress_window.h"
#include "quiz_panel.h"
#include "side_column.h"
#include "step_board_accessible.h"
#include "step_board_view.h"
#include "step_tree_accessible.h"
#include "step_tree_view.h"
#include "t_application.h"
#include "tree_column.h"

namespace {

QString text_of(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

StepWindow::StepWindow(FastSearch& tables, int32_t n, QWidget* parent)
    : QWidget(parent, Qt::Window),
      tables_(tables),
      session_(
          tables, [this](int32_t size) { return count_with_progress(size); }, n),
      player_(pace_, this) {
  InstallStepBoardAccessibility();
  InstallStepTreeAccessibility();
  setObjectName("StepWindow");
  setWindowTitle("Przeszukiwanie krok po kroku");
  setWindowIcon(program_icon());
  board_column_ = new BoardColumn(this);
  tree_column_ = new TreeColumn(pace_, this);
  side_ = new SideColumn(this);
  // The board and the tree share what the window gives them; the side scrolls where it is
  // too low or too narrow for all of its panels.
  side_scroll_ = new QScrollArea(this);
  side_scroll_->setObjectName("side_scroll");
  side_scroll_->setFrameShape(QFrame::NoFrame);
  side_scroll_->setWidgetResizable(true);
  side_scroll_->setWidget(side_);
  side_scroll_->setFocusPolicy(Qt::NoFocus);
  side_scroll_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  auto* columns = new QHBoxLayout(this);
  columns->addWidget(board_column_, 4);
  columns->addWidget(tree_column_, 3);
  columns->addWidget(side_scroll_, 0);
  connect_panels();
  add_keys();
  base_point_size_ = font().pointSizeF();

  // A frame at most at the screen's rate; the steps due in between are taken at once.
  const double rate = screen() ? screen()->refreshRate() : 0;
  if (rate > 0)
    player_.SetFrameInterval(std::max(StepPlayer::kFrameMs, int(std::ceil(1000 / rate))));
  // The main window's close takes this window with it, and ends a count running here.
  if (parent) parent->window()->installEventFilter(this);
  SetBoardSize(n);
  fit_to_screen();
}

void StepWindow::fit_to_screen() {
  QSize size = kPreferredSize;
  if (const QScreen* shown = screen())
    size = size.boundedTo(shown->availableGeometry().size() - QSize(16, 48));
  resize(size);
}

void StepWindow::resizeEvent(QResizeEvent* event) {
  fit_side();
  QWidget::resizeEvent(event);
}

void StepWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) fit_side();
  QWidget::changeEvent(event);
}

// The side as wide as its panels ask, up to a share of the window; it scrolls across beyond
// that, where the text is large on a small screen.
void StepWindow::fit_side() {
  const int wanted = side_->minimumSizeHint().width() +
                     side_scroll_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
  side_scroll_->setFixedWidth(std::min(wanted, int(width() * 0.4)));
}

void StepWindow::SetTextScale(double scale) {
  scale = std::clamp(scale, kSmallestScale, kLargestScale);
  if (scale == text_scale_) return;
  text_scale_ = scale;
  QFont scaled = font();
  scaled.setPointSizeF(base_point_size_ * scale);
  setFont(scaled);
}

void StepWindow::connect_panels() {
  connect(board_column_, &BoardColumn::toStart, this, &StepWindow::ToStart);
  connect(board_column_, &BoardColumn::back, this, &StepWindow::StepBack);
  connect(board_column_, &BoardColumn::playOrPause, this, &StepWindow::TogglePlay);
  connect(board_column_, &BoardColumn::forward, this, &StepWindow::StepForward);
  connect(board_column_, &BoardColumn::toEnd, this, &StepWindow::ToEnd);
  const auto set_speed = [this](int position) {
    pace_.SetPosition(position);
    board_column_->ShowSpeed(pace_.Speed());
  };
  connect(board_column_, &BoardColumn::speedChanged, this, set_speed);
  set_speed(board_column_->Speed()->value());
  connect(&player_, &StepPlayer::frame, this, &StepWindow::tick);
  connect(tree(), &StepTreeView::NodeClicked, this, [this](const std::vector<int32_t>& path) {
    run([&] { return session_.GoToPath(path); });
  });
  // A wider or narrower tree may show the walk whole or folded.
  connect(tree(), &StepTreeView::Resized, this, [this] {
    if (!Playing()) show_state();
  });
  connect(estimate(), &EstimatePanel::starting, this, [this] {
    pause();
    side_->ShowMessage({});
  });
  connect(estimate(), &EstimatePanel::probeStepped, this, [this] {
    if (estimate()->Run() && estimate()->Run()->watching()) probe_on_board_ = true;
    show_state();
  });
  connect(side_, &SideColumn::sizeChosen, this, [this](int n) {
    if (n != session_.n()) SetBoardSize(n);
  });
  connect(side_, &SideColumn::sizeEntered, this, [this] { board()->setFocus(); });
  connect(side_, &SideColumn::methodChosen, this, &StepWindow::SetMethod);
  QuizPanel* quiz = board_column_->Quiz();
  connect(side_, &SideColumn::quizToggled, this, [this](bool on) {
    pause();
    board_column_->ShowQuiz(on);
    session_.SetQuiz(on);
    show_state();
  });
  connect(quiz, &QuizPanel::answered, this, &StepWindow::Answer);
  connect(board(), &StepBoardView::SquareClicked, this, [this](int32_t row, int32_t column) {
    if (session_.quiz().waiting()) Answer({StepQuiz::Answer::Kind::Square, row, column});
  });
  connect(tree_column_->Comparison(), &ComparisonPanel::countTree, this,
          [this] { run([this] { return session_.CountTree(); }); });
  connect(side_, &SideColumn::countTree, this,
          [this] { run([this] { return session_.CountTree(); }); });
  connect(side_, &SideColumn::imageChosen, this, [this](int index) {
    if (index >= 0) run([&] { return session_.GoToImage(size_t(index)); });
  });
  connect(side_, &SideColumn::nodeTyped, this, &StepWindow::GoToTypedNode);
  connect(side_, &SideColumn::solutionTyped, this, &StepWindow::GoToTypedSolution);
  connect(side_, &SideColumn::saveImage, this, &StepWindow::ask_for_image);
  connect(side_, &SideColumn::saveAnimation, this, &StepWindow::ask_for_animation);
  connect(side_, &SideColumn::closeWindow, this, &QWidget::close);
}

bool StepWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Close && parentWidget() && watched == parentWidget()->window())
    close();
  return QWidget::eventFilter(watched, event);
}

StepBoardView* StepWindow::board() const {
  return board_column_->Board();
}

StepTreeView* StepWindow::tree() const {
  return tree_column_->Tree();
}

EstimatePanel* StepWindow::estimate() const {
  return tree_column_->Estimate();
}

const SubtreeTable* StepWindow::count_with_progress(int32_t n) {
  const std::string size = std::to_string(n);
  const ProgressWording wording{.caption = "Przeszukiwanie krok po kroku",
                                .task = "Liczenie węzłów drzewa szachownicy " + size + " × " + size,
                                .stop = "Przerwij",
                                .elapsed = elapsed_text,
                                .left = left_text};
  return tables_.count_table(
      n, [&](BackgroundWork& count) { WaitWithProgress(this, wording, count, progress_delay); });
}

void StepWindow::SetBoardSize(int32_t n) {
  pause();
  {
    // The old walk is not painted again on its way out.
    const QSignalBlocker quiet(estimate());
    estimate()->SetBoardSize(n);
  }
  side_->SetSize(n);
  side_->ShowMessage({});
  std::optional<Exception> failure;
  try {
    board()->SetSize(n);
  } catch (const Exception& error) {
    failure = error;
  }
  side_->ShowMessage(text_of(session_.SetSize(n).message));
  show_state();
  if (failure && Application) Application->ShowException(*failure);
}

void StepWindow::SetMethod(SearchMethod method) {
  side_->SetMethod(method);
  tree_column_->ShowMethod(method);
  run([&] { return session_.SetMethod(method); });
}

void StepWindow::run(const std::function<StepSession::Outcome()>& command) {
  pause();
  // Only a step forward asks a question; every other command leaves one waiting.
  session_.LeaveQuestion();
  typed_.clear();
  side_->ShowMessage({});
  side_->ShowMessage(text_of(command().message));
  show_state();
}

void StepWindow::step(bool forward) {
  session_.set_step_size(board_column_->ChosenStepSize());
  run([&] { return session_.Step(forward); });
  if (session_.quiz().waiting()) board_column_->Quiz()->ShowFeedback({});
}

void StepWindow::TogglePlay() {
  if (Playing()) {
    pause();
    show_state();
    return;
  }
  if (session_.at_end()) return;
  session_.LeaveQuestion();
  side_->ShowMessage({});
  if (probe_shown()) {
    pause();
    show_state();
  }
  player_.Start();
  board_column_->ShowPlayer(session_.at_start(), false, true);
}

void StepWindow::pause() {
  // The walk's actions take the board back from a probe, and stop one shown step by step; the
  // caller shows the walk, once.
  if (probe_on_board_) {
    probe_on_board_ = false;
    if (estimate()->Run() && estimate()->Run()->watching()) {
      const QSignalBlocker quiet(estimate());
      estimate()->Stop();
    }
  }
  if (!Playing()) return;
  player_.Stop();
  board_column_->ShowPlayer(session_.at_start(), session_.at_end(), false);
}

void StepWindow::tick(uint64_t due) {
  if (!session_.Play(due)) pause();
  show_state();
}
