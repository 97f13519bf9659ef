#include "step_window.h"

#include <QHBoxLayout>
#include <QScreen>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <optional>

#include "board_column.h"
#include "closed_book.h"
#include "estimate_panel.h"
#include "exceptions.h"
#include "program_icon.h"
#include "progress_texts.h"
#include "progress_window.h"
#include "shown_text.h"
#include "side_column.h"
#include "step_board_accessible.h"
#include "step_board_view.h"
#include "step_columns.h"
#include "step_tree_accessible.h"
#include "step_tree_view.h"
#include "t_application.h"
#include "tree_column.h"
#include "variant_model.h"
#include "vertical_scroller.h"

StepWindow::StepWindow(FastSearch& tables, int32_t n, QWidget* parent)
    : QWidget(parent, Qt::Window),
      tables_(tables),
      model_(new StepModel(
          tables, [this](int32_t size) { return count_with_progress(size); }, n, this)) {
  InstallStepBoardAccessibility();
  InstallStepTreeAccessibility();
  setObjectName("StepWindow");
  base_point_size_ = font().pointSizeF();  // before the first layout, which reckons with it
  setWindowTitle(qi18n("Przeszukiwanie krok po kroku"));
  setWindowIcon(program_icon());
  variants_ = new VariantModel(
      n,
      [this](BackgroundWork& count, const std::string& task) {
        const ProgressWording wording{.caption = i18n("Zmień algorytm"),
                                      .task = task,
                                      .stop = i18n("Przerwij"),
                                      .elapsed = elapsed_text,
                                      .left = left_text};
        WaitWithProgress(this, wording, count, progress_delay);
      },
      this);
  board_column_ = new BoardColumn(*model_, this);
  tree_column_ = new TreeColumn(*model_, *variants_, this);
  side_ = new SideColumn(*model_, this);
  side_->TakeWalkSettings(board_column_->Settings());
  // The side scrolls up and down where it is too low for all of its panels.
  side_scroll_ = new VerticalScroller(side_, this);
  side_scroll_->setObjectName("side_scroll");
  auto* columns = new QHBoxLayout(this);
  // The columns share what the window gives; it never grows to hold them.
  columns->setSizeConstraint(QLayout::SetNoConstraint);
  columns->addWidget(board_column_, 0);
  columns->addWidget(tree_column_, 1);
  columns->addWidget(side_scroll_, 0);
  connect_panels();
  connect_lesson();
  add_keys();

  // A frame at most at the screen's rate; the steps due in between are taken at once.
  const double rate = screen() ? screen()->refreshRate() : 0;
  if (rate > 0)
    model_->SetFrameInterval(std::max(StepPlayer::kFrameMs, int(std::ceil(1000 / rate))));
  // The main window's close takes this window with it, and ends a count running here.
  if (parent) parent->window()->installEventFilter(this);
  SetBoardSize(n);
  fit_to_screen();
}

QSize StepWindow::FittedSize(QSize available) {
  return kPreferredSize.boundedTo(available - QSize(16, 48));
}

void StepWindow::fit_to_screen() {
  const QScreen* shown = screen();
  resize(shown ? FittedSize(shown->availableGeometry().size()) : kPreferredSize);
}

void StepWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  fit_columns();
}

void StepWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) fit_columns();
}

// A panel's words changed their width: a table of another size, a count come in.
bool StepWindow::event(QEvent* event) {
  const bool taken = QWidget::event(event);
  if (event->type() == QEvent::LayoutRequest) fit_columns();
  return taken;
}

void StepWindow::fit_columns() {
  if (fitting_ || !layout()) return;
  fitting_ = true;
  // The board keeps its size up to the largest type the keys step to twice.
  QFont largest = font();
  largest.setPointSizeF(base_point_size_ * kScaleStep * kScaleStep);
  const QRect inside = contentsRect().marginsRemoved(layout()->contentsMargins());
  const StepColumnsRoom room{.width = inside.width(),
                             .height = inside.height(),
                             .under_board = BoardColumn::RoomUnderBoard(largest),
                             .side = side_scroll_->minimumSizeHint().width(),
                             .tree = tree_column_->LeastWidth(),
                             .spacing = layout()->spacing()};
  const StepColumns columns = lay_out_step_columns(room);
  board_column_->setFixedWidth(columns.board);
  board_column_->SetBoardSide(columns.board);
  place_side(columns.side_apart);
  if (side_apart_) side_scroll_->setFixedWidth(room.side);
  // Laid out at once, not at the next turn of the event loop: a picture saved right after a
  // resize takes the parts' sizes as they are shown.
  layout()->activate();
  fitting_ = false;
}

void StepWindow::place_side(bool apart) {
  if (apart == side_apart_) return;
  side_apart_ = apart;
  auto* columns = static_cast<QHBoxLayout*>(layout());
  if (apart) {
    tree_column_->GiveBackSide(side_scroll_);
    side_scroll_->setParent(this);
    columns->addWidget(side_scroll_, 0);
    side_scroll_->show();
  } else {
    columns->removeWidget(side_scroll_);
    side_scroll_->setMinimumWidth(0);
    side_scroll_->setMaximumWidth(QWIDGETSIZE_MAX);
    tree_column_->TakeSide(side_scroll_);
  }
}

void StepWindow::SetTextScale(double scale) {
  scale = std::clamp(scale, kSmallestScale, kLargestScale);
  if (scale == text_scale_) return;
  text_scale_ = scale;
  QFont scaled = font();
  scaled.setPointSizeF(base_point_size_ * scale);
  setFont(scaled);
  fit_columns();
}

void StepWindow::connect_panels() {
  connect(side_, &SideColumn::sizeChosen, this, [this](int n) {
    if (n != model_->Session().n()) SetBoardSize(n);
  });
  connect(side_, &SideColumn::entered, this, [this] { board()->setFocus(); });
  connect(tree_column_->Estimate(), &EstimatePanel::entered, this, [this] { board()->setFocus(); });
  connect(side_, &SideColumn::saveImage, this, &StepWindow::ask_for_image);
  connect(side_, &SideColumn::saveAnimation, this, &StepWindow::ask_for_animation);
  connect(side_, &SideColumn::openExercise, this, &StepWindow::OpenExercise);
  connect(tree_column_, &TreeColumn::present, this, &StepWindow::EnterPresentation);
  connect(side_, &SideColumn::closeWindow, this, &QWidget::close);
  connect(model_, &StepModel::placeChanged, this, &StepWindow::enable_quiz_keys);
  connect(model_, &StepModel::quizChanged, this, &StepWindow::enable_quiz_keys);
  connect(model_, &StepModel::placeChanged, variants_, [this] {
    variants_->SetBoardSize(model_->Session().n());
    variants_->SetBacktracking(model_->Session().method() == SearchMethod::Backtracking);
  });
  // The variant set is the one walked; a square clicked may place a queen of it beforehand.
  connect(variants_, &VariantModel::changed, model_,
          [this] { model_->SetVariant(variants_->Walked()); });
  connect(model_, &StepModel::squareOffered, variants_, &VariantModel::ClickSquare);
  connect(variants_, &VariantModel::besideChanged, model_,
          [this] { model_->SetBeside(variants_->beside()); });
  // An exercise without aids shuts this window, which would give its answers, until it ends.
  connect(&ClosedBook::Instance(), &ClosedBook::changed, this, [this](bool closed) {
    if (closed && isVisible()) {
      model_->Pause();
      hidden_for_exercise_ = true;
      hide();
    } else if (!closed && hidden_for_exercise_) {
      hidden_for_exercise_ = false;
      show();
    }
  });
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

const SubtreeTable* StepWindow::count_with_progress(int32_t n) {
  const std::string size = std::to_string(n);
  const ProgressWording wording{.caption = i18n("Przeszukiwanie krok po kroku"),
                                .task = i18n("Liczenie węzłów drzewa szachownicy %1 × %1", size),
                                .stop = i18n("Przerwij"),
                                .elapsed = elapsed_text,
                                .left = left_text};
  return tables_.count_table(
      n, [&](BackgroundWork& count) { WaitWithProgress(this, wording, count, progress_delay); });
}

void StepWindow::SetBoardSize(int32_t n) {
  model_->Pause();
  std::optional<Exception> failure;
  try {
    board()->SetSize(n);
  } catch (const Exception& error) {
    failure = error;
  }
  model_->SetBoardSize(n);
  if (failure && Application) Application->ShowException(*failure);
}
