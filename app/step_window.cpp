/*
 * Draws one window in which a backtracking search for queens on an n by n board is walked node by
 * node, played at a set speed or jumped through. Keys, buttons and clicks end in a method that
 * pauses, clears the message, moves walk_ and then calls show_state, which draws the widgets from
 * walk_. Jumps by number need the counted tree, so they go through with_sizes, which counts it on
 * first use and skips the jump when the count is stopped. A watched probe of the estimate panel
 * can borrow the board and the tree, with probe_on_board_ telling who owns them; pause gives them
 * back to the walk.
 */
#include "step_window.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "depth_table.h"
#include "estimate_panel.h"
#include "exceptions.h"
#include "fast_search.h"
#include "polish_plural.h"
#include "probe_texts.h"
#include "program_icon.h"
#include "progress_texts.h"
#include "progress_window.h"
#include "solution_classes.h"
#include "walk_numbers.h"
#include "step_board_accessible.h"
#include "step_board_view.h"
#include "step_jump.h"
#include "step_pseudocode.h"
#include "step_texts.h"
#include "step_tree_accessible.h"
#include "step_tree_view.h"
#include "subtree_sizes.h"
#include "symmetric_solutions.h"
#include "t_application.h"

namespace {

// Boards this small are counted as the window shows them, too quickly to notice, so that their
// totals are known from the start.
constexpr int32_t kCountedAtOnce = 13;
// Nodes walked one by one in search of a solution before the tree is counted to find it.
constexpr int kSolutionWalk = 2'000'000;
// A frame at most at the screen's rate, and never more often than this; the steps due in between
// are taken at once.
constexpr int kFrameMs = 16;
// Used by show_state as the least time between two updates of the accessible texts during play.
// With frames 16 ms apart, about one frame in thirty is announced.
constexpr qint64 kAnnounceWhilePlayingMs = 500;

// Reads the bytes as UTF-8, so Polish letters in the texts survive the conversion.
QString text_of(const std::string& text) {
  return QString::fromStdString(text);
}

// The key is just named in the tooltip, as in "Wstecz (strzałka w lewo)"; its binding is made in
// add_keys, so the two have to be changed together.
QPushButton* media_button(QWidget* parent, QStyle::StandardPixmap icon, const char* text,
                          const char* key) {
  auto* button = new QPushButton(parent->style()->standardIcon(icon), text, parent);
  button->setToolTip(QString("%1 (%2)").arg(text, key));
  return button;
}

// The name label has the value as its buddy, which ties the two together for a screen reader. The
// value starts at "0" and is filled by show_state.
QLabel* counter(QFormLayout* form, const char* name, const char* object_name) {
  auto* value = new QLabel("0");
  value->setObjectName(object_name);
  value->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* label = new QLabel(name);
  label->setBuddy(value);
  form->addRow(label, value);
  return value;
}

}  // namespace

// The columns are built first, because the later steps use their widgets: add_keys looks for the
// buttons, and SetBoardSize writes to the board, the labels and the estimate panel.
StepWindow::StepWindow(FastSearch& tables, int32_t n, QWidget* parent)
    : QWidget(parent, Qt::Window), tables_(tables), walk_(n) {
  InstallStepBoardAccessibility();
  InstallStepTreeAccessibility();
  setObjectName("StepWindow");
  setWindowTitle("Przeszukiwanie krok po kroku");
  setWindowIcon(program_icon());
  auto* columns = new QHBoxLayout(this);
  columns->addWidget(build_board_column(), 0, Qt::AlignTop);
  columns->addWidget(build_tree_column(), 0, Qt::AlignTop);
  columns->addWidget(build_side_column(), 0, Qt::AlignTop);
  // The window follows its layout's size hint and cannot be resized by hand. Any widget whose size
  // varied with its text would therefore resize the window at each step, which is why the columns
  // and labels below have fixed widths and reserved heights.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  add_keys();

  // At 60 Hz a frame lasts 16.7 ms, rounded up to 17. At 144 Hz it would be 7 ms, and kFrameMs
  // holds it at 16. Without a screen, or with a rate of zero, kFrameMs is used as it is.
  const double rate = screen() ? screen()->refreshRate() : 0;
  timer_.setInterval(rate > 0 ? std::max(kFrameMs, int(std::ceil(1000 / rate))) : kFrameMs);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &StepWindow::tick);
  // The main window's close takes this window with it, and ends a count running here.
  if (parent) parent->window()->installEventFilter(this);
  // walk_ already has size n, so the spin box's handler sees no change and does nothing; the
  // explicit call below then sets up the board once.
  size_->setValue(n);
  SetBoardSize(n);
}

// Stacks the board, the status line, the explanation and the controls, and sets the members that
// show_state and show_probe write to.
QWidget* StepWindow::build_board_column() {
  auto* column = new QWidget(this);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  board_ = new StepBoardView(column);
  board_->setObjectName("board");
  layout->addWidget(board_);
  status_ = new QLabel(column);
  status_->setObjectName("status");
  QFont bold = status_->font();
  bold.setBold(true);
  status_->setFont(bold);
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // As wide as the board, on two lines where a large board's numbers need them, so that the
  // window keeps its size from step to step.
  status_->setWordWrap(true);
  status_->setFixedWidth(StepBoardView::kBoardSide);
  status_->setMinimumHeight(status_->fontMetrics().lineSpacing() * 2);
  status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  layout->addWidget(status_);
  explanation_ = new QLabel(column);
  explanation_->setObjectName("explanation");
  explanation_->setWordWrap(true);
  explanation_->setFixedWidth(StepBoardView::kBoardSide);
  // Four lines are reserved even for a short text, so that the controls underneath stay in place
  // from step to step.
  explanation_->setMinimumHeight(explanation_->fontMetrics().lineSpacing() * 4);
  explanation_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  layout->addWidget(explanation_);
  build_controls(column, layout);
  return column;
}

// Under the board, as a player's are: the steps, their size, the speed, the attacked squares.
void StepWindow::build_controls(QWidget* column, QVBoxLayout* layout) {
  auto* buttons = new QHBoxLayout;
  start_ = media_button(column, QStyle::SP_MediaSkipBackward, "Na początek", "Home");
  back_ = media_button(column, QStyle::SP_MediaSeekBackward, "Wstecz", "strzałka w lewo");
  play_ = media_button(column, QStyle::SP_MediaPlay, "Odtwarzaj", "spacja");
  forward_ = media_button(column, QStyle::SP_MediaSeekForward, "Naprzód", "strzałka w prawo");
  end_ = media_button(column, QStyle::SP_MediaSkipForward, "Na koniec", "End");
  for (QPushButton* button : {start_, back_, play_, forward_, end_}) buttons->addWidget(button);
  start_->setObjectName("start");
  back_->setObjectName("back");
  play_->setObjectName("play");
  forward_->setObjectName("forward");
  end_->setObjectName("end");
  connect(start_, &QPushButton::clicked, this, &StepWindow::ToStart);
  connect(back_, &QPushButton::clicked, this, &StepWindow::StepBack);
  connect(play_, &QPushButton::clicked, this, &StepWindow::TogglePlay);
  connect(forward_, &QPushButton::clicked, this, &StepWindow::StepForward);
  connect(end_, &QPushButton::clicked, this, &StepWindow::ToEnd);
  layout->addLayout(buttons);

  auto* settings = new QFormLayout;
  step_size_ = new QComboBox(column);
  step_size_->setObjectName("step_size");
  // The order of the items is the order of StepSize: step() casts the current index straight to
  // that enum, so a new or moved item needs the same change there.
  step_size_->addItems({"jeden węzeł", "postawienie lub zdjęcie królowej", "do rozwiązania"});
  step_size_->setAccessibleName("Krok");
  settings->addRow("&Krok:", step_size_);
  speed_ = new QSlider(Qt::Horizontal, column);
  speed_->setObjectName("speed");
  speed_->setRange(0, StepPace::kTopPosition);
  // The page step also serves the plus and minus keys in add_keys, which move the slider by this
  // amount.
  speed_->setPageStep(25);
  // Set before the signal is connected, so the label and pace_ learn of it from the direct call to
  // set_speed_label below.
  speed_->setValue(60);
  speed_label_ = new QLabel(column);
  speed_label_->setObjectName("speed_label");
  auto* speed_row = new QHBoxLayout;
  speed_row->addWidget(speed_, 1);
  speed_row->addWidget(speed_label_);
  settings->addRow("&Szybkość:", speed_row);
  // A form row whose field is a layout gets a label without a buddy. Setting it by hand makes the
  // label's mnemonic move the focus to the slider.
  static_cast<QLabel*>(settings->labelForField(speed_row))->setBuddy(speed_);
  connect(speed_, &QSlider::valueChanged, this, &StepWindow::set_speed_label);
  set_speed_label();
  layout->addLayout(settings);
  attacks_ = new QCheckBox("&Pokaż atakowane pola", column);
  attacks_->setObjectName("attacks");
  connect(attacks_, &QCheckBox::toggled, this,
          [this](bool shown) { board_->SetAttacksShown(shown); });
  layout->addWidget(attacks_);
}

// Beside the board: the tree with its zoom, and under it the nodes at each depth and the estimate.
QWidget* StepWindow::build_tree_column() {
  auto* column = new QWidget(this);
  column->setFixedWidth(420);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* title_row = new QHBoxLayout;
  auto* title = new QLabel("Drzewo przeszukiwania", column);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  title_row->addWidget(title, 1);
  tree_ = new StepTreeView(column);
  tree_->setObjectName("tree");
  tree_->setFixedHeight(300);
  tree_->setToolTip(
      "Kółko pełne: węzeł obiecujący, krzyżyk: nieobiecujący, romb: rozwiązanie, "
      "kółko puste: jeszcze niesprawdzony. Kółkiem myszy: powiększenie, "
      "przeciąganiem: przesunięcie, kliknięciem: przejście do węzła.");
  // Adds one small button to the title row and uses its accessible name as the tooltip too, since
  // a sign such as "−" says little when read aloud. The references it captures are used while the
  // column is being built; the action itself is moved into the connection.
  const auto tool = [&](const char* text, const char* name, const char* accessible,
                        std::function<void()> action) {
    auto* button = new QToolButton(column);
    button->setText(text);
    button->setObjectName(name);
    button->setAccessibleName(accessible);
    button->setToolTip(accessible);
    connect(button, &QToolButton::clicked, this, std::move(action));
    title_row->addWidget(button);
  };
  // The factor is the inverse of the one for zooming in, so one press of each brings back the
  // earlier scale.
  tool("−", "zoom_out", "Pomniejsz drzewo", [this] { tree_->ZoomBy(1 / 1.5); });
  tool("+", "zoom_in", "Powiększ drzewo", [this] { tree_->ZoomBy(1.5); });
  tool("Dopasuj", "fit", "Pokaż całe drzewo", [this] { tree_->Fit(); });
  layout->addLayout(title_row);
  layout->addWidget(tree_);
  // The signal carries an index into the scene that the tree is showing, not a node number;
  // GoToTreeNode turns one into the other.
  connect(tree_, &StepTreeView::NodeClicked, this, &StepWindow::GoToTreeNode);

  auto* tabs = new QTabWidget(column);
  tabs->setObjectName("tree_tabs");
  depths_ = new DepthTable(tabs);
  tabs->addTab(depths_, "&Głębokości");
  estimate_ = new EstimatePanel(pace_, tabs);
  estimate_->setObjectName("estimate_panel");
  tabs->addTab(estimate_, "Osza&cowanie");
  // Before an estimate begins, playback ends and a probe still on the board from an earlier run
  // gives it back, so that walk and probe do not both drive the display.
  connect(estimate_, &EstimatePanel::starting, this, [this] {
    pause();
    show_message({});
  });
  // A watched run takes the board, and show_state then draws its probe instead of the walk. A run
  // that is not watched leaves the flag alone, so the walk stays in view.
  connect(estimate_, &EstimatePanel::probeStepped, this, [this] {
    if (estimate_->Run() && estimate_->Run()->watching()) probe_on_board_ = true;
    show_state();
  });
  layout->addWidget(tabs, 1);
  return column;
}

// Stacks the size, the counters, the symmetry box, the pseudocode, the jump fields, the message
// and the bottom buttons.
QWidget* StepWindow::build_side_column() {
  auto* column = new QWidget(this);
  // Its texts change with the size and the step; its width does not, nor the window's.
  column->setFixedWidth(400);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);

  auto* size_row = new QFormLayout;
  size_ = new QSpinBox(column);
  size_->setObjectName("size");
  size_->setRange(4, 19);
  size_->setAccessibleName("Rozmiar szachownicy");
  size_->setMaximumWidth(80);
  size_row->addRow("&Rozmiar szachownicy:", size_);
  layout->addLayout(size_row);
  // SetBoardSize writes the new size back to this spin box, which emits the signal again. The
  // comparison ends that loop, because walk_ has the new size by then.
  connect(size_, &QSpinBox::valueChanged, this, [this](int n) {
    if (n != walk_.n()) SetBoardSize(n);
  });

  auto* figures = new QGroupBox("Liczniki", column);
  auto* form = new QFormLayout(figures);
  checked_ = counter(form, "Liczba węzłów sprawdzonych:", "checked");
  promising_ = counter(form, "Liczba węzłów obiecujących:", "promising");
  non_promising_ = counter(form, "Liczba węzłów nieobiecujących:", "non_promising");
  solutions_ = counter(form, "Liczba znalezionych rozwiązań:", "solutions");
  depth_ = counter(form, "Głębokość węzła:", "depth");
  node_ = counter(form, "Numer węzła:", "node");
  layout->addWidget(figures);

  auto* symmetry = new QGroupBox("Symetria", column);
  auto* symmetry_form = new QFormLayout(symmetry);
  fundamental_ = new QLabel(symmetry);
  fundamental_->setObjectName("fundamental");
  fundamental_->setWordWrap(true);
  count_ = new QPushButton("Policz &drzewo", symmetry);
  count_->setObjectName("count");
  count_->setToolTip("Liczy węzły i rozwiązania całego drzewa tej szachownicy");
  QSizePolicy keeps_place = count_->sizePolicy();
  keeps_place.setRetainSizeWhenHidden(true);  // a counted size does not make the window shorter
  count_->setSizePolicy(keeps_place);
  // The jump is empty: the call is made for the count, after which with_sizes redraws the window
  // with the totals now known.
  connect(count_, &QPushButton::clicked, this, [this] {
    pause();
    show_message({});
    with_sizes([](const SubtreeSizes&) {});
  });
  auto* fundamental_row = new QHBoxLayout;
  fundamental_row->addWidget(fundamental_, 1);
  fundamental_row->addWidget(count_);
  symmetry_form->addRow("Rozwiązania podstawowe:", fundamental_row);
  class_ = new QLabel(symmetry);
  class_->setObjectName("class");
  class_->setWordWrap(true);
  symmetry_form->addRow("Klasa (obroty i odbicia):", class_);
  images_ = new QComboBox(symmetry);
  images_->setObjectName("images");
  images_->setAccessibleName("Pokaż obraz rozwiązania w obrotach i odbiciach");
  symmetry_form->addRow("P&okaż obraz:", images_);
  // activated comes from a choice by the user and not from setCurrentIndex. With
  // currentIndexChanged, the selection made in show_symmetry would itself start a jump.
  connect(images_, &QComboBox::activated, this, &StepWindow::show_image);
  layout->addWidget(symmetry);

  auto* code = new QGroupBox("Algorytm", column);
  auto* code_layout = new QVBoxLayout(code);
  pseudocode_ = new QListWidget(code);
  pseudocode_->setObjectName("pseudocode");
  pseudocode_->setAccessibleName("Algorytm z powrotami w pseudokodzie");
  QFont fixed("DejaVu Sans Mono");
  fixed.setStyleHint(QFont::Monospace);
  fixed.setPointSizeF(font().pointSizeF() * 0.82);
  pseudocode_->setFont(fixed);
  // One item for each line, in order, so that the row number is the line number that show_state
  // gets from pseudocode_line.
  for (const std::string& line : pseudocode_lines()) pseudocode_->addItem(text_of(line));
  // Every line in view: the list is as large as its lines.
  int height = 2 * pseudocode_->frameWidth() + 4;
  for (int row = 0; row < pseudocode_->count(); ++row) height += pseudocode_->sizeHintForRow(row);
  pseudocode_->setFixedSize(pseudocode_->sizeHintForColumn(0) + 2 * pseudocode_->frameWidth() + 8,
                            height);
  pseudocode_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  pseudocode_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  code_layout->addWidget(pseudocode_);
  layout->addWidget(code);

  auto* jumps = new QGroupBox("Przejdź", column);
  auto* jumps_layout = new QFormLayout(jumps);
  // Makes a labelled field with its own button, both leading to the same method. The accessible
  // names come from the label without its ampersand and final colon: "Do &węzła:" gives "Do węzła"
  // for the field and "Przejdź do węzła" for the button. The field is passed by reference to a
  // pointer, so the member is set here.
  const auto jump_row = [&](const char* label, const char* name, QLineEdit*& field,
                            void (StepWindow::*go)()) {
    field = new QLineEdit(jumps);
    field->setObjectName(name);
    field->setAccessibleName(QString(label).remove('&').chopped(1));
    auto* button = new QPushButton("Przejdź", jumps);
    button->setObjectName(QString(name) + "_go");
    button->setAccessibleName("Przejdź " + QString(label).remove('&').chopped(1).toLower());
    auto* row = new QHBoxLayout;
    row->addWidget(field, 1);
    row->addWidget(button);
    jumps_layout->addRow(label, row);
    static_cast<QLabel*>(jumps_layout->labelForField(row))->setBuddy(field);
    connect(field, &QLineEdit::returnPressed, this, go);
    connect(button, &QPushButton::clicked, this, go);
  };
  jump_row("Do &węzła:", "node_field", node_field_, &StepWindow::GoToTypedNode);
  jump_row("Do rozwiązani&a:", "solution_field", solution_field_, &StepWindow::GoToTypedSolution);
  layout->addWidget(jumps);

  message_ = new QLabel(column);
  message_->setObjectName("message");
  message_->setWordWrap(true);
  message_->setStyleSheet("color: #b00000");
  // Two lines are kept free while there is no message, so that one appearing does not push the
  // bottom buttons down.
  message_->setMinimumHeight(message_->fontMetrics().lineSpacing() * 2);
  message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  layout->addWidget(message_);

  auto* bottom = new QHBoxLayout;
  auto* save = new QPushButton("&Zapisz obraz…", column);
  save->setObjectName("save");
  connect(save, &QPushButton::clicked, this, &StepWindow::ask_for_image);
  auto* close_button = new QPushButton("Zamknij", column);
  close_button->setObjectName("close");
  connect(close_button, &QPushButton::clicked, this, &QWidget::close);
  bottom->addWidget(save);
  bottom->addStretch(1);
  bottom->addWidget(close_button);
  layout->addLayout(bottom);
  return column;
}

// The keys work wherever the focus is but in a text field, which takes them first for itself.
void StepWindow::add_keys() {
  // Each shortcut belongs to the window and is deleted with it. The keys call the same methods as
  // the buttons but do not look at whether a button is enabled, so those methods have to cope with
  // being called at either end of the walk.
  const auto key = [this](QKeySequence sequence, std::function<void()> action) {
    auto* shortcut = new QShortcut(sequence, this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, std::move(action));
  };
  key(Qt::Key_Space, [this] { TogglePlay(); });
  key(Qt::Key_Right, [this] { StepForward(); });
  key(Qt::Key_Left, [this] { StepBack(); });
  key(Qt::Key_Home, [this] { ToStart(); });
  key(Qt::Key_End, [this] { ToEnd(); });
  key(Qt::Key_PageDown, [this] { NextSolution(); });
  key(Qt::Key_PageUp, [this] { PreviousSolution(); });
  // The slider clamps the value to its range: from 60, three presses of minus give 35, 10 and 0,
  // and further presses change nothing. The slider's own signal then updates pace_ and the label.
  const auto faster = [this] { speed_->setValue(speed_->value() + speed_->pageStep()); };
  const auto slower = [this] { speed_->setValue(speed_->value() - speed_->pageStep()); };
  key(Qt::Key_Plus, faster);
  key(Qt::Key_Equal, faster);
  key(Qt::Key_Minus, slower);
  key(Qt::Key_Escape, [this] { close(); });
  // Space no longer presses a button, so Enter does.
  for (QAbstractButton* button : findChildren<QAbstractButton*>()) button->installEventFilter(this);
}

// Serves two kinds of watched objects: the parent's top window, for its close, and this window's
// buttons, for Enter. The close event is passed on, so the parent goes on closing; Enter is
// consumed, so the button does not handle it a second time.
bool StepWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Close && parentWidget() && watched == parentWidget()->window()) {
    close();
  } else if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (button && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
      button->click();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Starts a new walk at the root for size n. walk_ is replaced before the spin box is set, which
// keeps the box's handler from calling back here. The last show_state is needed for sizes that are
// not counted at once, or were counted before, as with_sizes does not run for them.
void StepWindow::SetBoardSize(int32_t n) {
  pause();
  estimate_->SetBoardSize(n);
  walk_ = StepWalk(n);
  if (size_->value() != n) size_->setValue(n);
  show_message({});
  // An error in resizing the board is held until the walk, the counts and the display agree on the
  // new size, and is reported last.
  std::optional<Exception> failure;
  try {
    board_->SetSize(n);
  } catch (const Exception& error) {
    failure = error;
  }
  if (n <= kCountedAtOnce && !tables_.counted_table(n)) with_sizes([](const SubtreeSizes&) {});
  show_state();
  if (failure && Application) Application->ShowException(*failure);
}

void StepWindow::StepForward() {
  step(true);
}

void StepWindow::StepBack() {
  step(false);
}

// Makes one step of the chosen size. The solution case returns early because NextSolution and
// PreviousSolution do their own drawing and messages.
void StepWindow::step(bool forward) {
  pause();
  show_message({});
  switch (StepSize(step_size_->currentIndex())) {
    case StepSize::Node:
      forward ? walk_.Forward() : walk_.Back();
      break;
    case StepSize::Queen:
      walk_.StepToQueenChange(forward);
      break;
    case StepSize::Solution:
      forward ? NextSolution() : PreviousSolution();
      return;
  }
  show_state();
}

// A fresh walk stands at the root, so no tree count is needed, unlike for the jump to the end.
void StepWindow::ToStart() {
  pause();
  show_message({});
  walk_ = StepWalk(walk_.n());
  show_state();
}

// Nodes are numbered in the order they are checked, so the number of the last one equals the count
// of checked nodes. Depth 0 asks for the counts of the whole tree. If the count is stopped, the
// walk stays where it was.
void StepWindow::ToEnd() {
  pause();
  show_message({});
  with_sizes([this](const SubtreeSizes& sizes) {
    walk_.GoToNode(sizes.checked(sizes.of(walk_.columns(), 0)), sizes);
  });
}

// Solutions lie close together: walking up to kSolutionWalk nodes is quicker than counting the
// whole tree first.
StepWindow::Nearby StepWindow::walk_to_solution(bool forward) {
  // The search runs on a copy, so walk_ keeps its node unless a solution is found. It moves before
  // it looks, so a solution under the current node is not found again. Running out of nodes gives
  // None; using up the limit gives TooFar, which says nothing about whether a solution exists.
  StepWalk ahead = walk_;
  for (int k = 0; k < kSolutionWalk; ++k) {
    if (!(forward ? ahead.Forward() : ahead.Back())) return Nearby::None;
    if (ahead.verdict() == StepWalk::Verdict::Solution) {
      walk_ = ahead;
      show_state();
      return Nearby::Found;
    }
  }
  return Nearby::TooFar;
}

// With a counted tree the jump is made directly. Otherwise the nearby nodes are walked first, and
// the whole tree is counted only if that walk ends with TooFar. None is already a full answer: the
// walk reached the end of the tree without a solution.
void StepWindow::NextSolution() {
  pause();
  show_message({});
  if (!tables_.counted_table(walk_.n())) {
    const Nearby nearby = walk_to_solution(true);
    if (nearby == Nearby::Found) return;
    if (nearby == Nearby::None) {
      show_message("Po tym węźle nie ma już rozwiązań.");
      return;
    }
  }
  with_sizes([this](const SubtreeSizes& sizes) {
    if (!walk_.NextSolution(sizes)) show_message("Po tym węźle nie ma już rozwiązań.");
  });
}

// solutions() includes the current node. A count of 1 on a solution therefore means that this is
// the first one and nothing precedes it, while a count of 1 at a later node means there is one to
// go back to. After this test an earlier solution is known to exist, so the jump needs no message
// for failure.
void StepWindow::PreviousSolution() {
  pause();
  show_message({});
  if (walk_.solutions() == 0 ||
      (walk_.solutions() == 1 && walk_.verdict() == StepWalk::Verdict::Solution)) {
    show_message("Przed tym węzłem nie ma rozwiązań.");
    return;
  }
  if (!tables_.counted_table(walk_.n()) && walk_to_solution(false) == Nearby::Found) return;
  with_sizes([this](const SubtreeSizes& sizes) { walk_.PreviousSolution(sizes); });
}

// Play does not start when next_row() is 0, which marks the end of the walk. If a probe has the
// board, pause() releases it and the walk is drawn before the first frame.
void StepWindow::TogglePlay() {
  if (Playing()) {
    pause();
    show_state();
    return;
  }
  if (walk_.next_row() == 0) return;
  show_message({});
  if (probe_shown()) {
    pause();
    show_state();
  }
  // The pace and the clock start afresh, so the time spent paused is not turned into steps at the
  // first tick.
  pace_.Restart();
  frame_clock_.start();
  timer_.start();
  play_->setText("Wstrzymaj");
  play_->setIcon(style()->standardIcon(QStyle::SP_MediaPause));
}

// Does not redraw, so callers follow it with show_state or with a method that calls it. The probe
// is dealt with before the test for playing, because it can hold the board while the walk stands
// still.
void StepWindow::pause() {
  // The walk's actions take the board back from a probe, and stop one shown step by step.
  if (probe_on_board_) {
    // Cleared before Stop(), so that any redraw from there on shows the walk and not the probe
    // being ended.
    probe_on_board_ = false;
    if (estimate_->Run() && estimate_->Run()->watching()) estimate_->Stop();
  }
  if (!Playing()) return;
  timer_.stop();
  play_->setText("Odtwarzaj");
  play_->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
}

// Takes all the steps due since the last frame and draws once. At 1000 nodes a second, a 17 ms
// frame owes about 17 steps; a stall of two seconds counts as 0.25 s, so about 250. The measured
// time is used rather than the timer's interval, so late ticks do not slow the walk.
void StepWindow::tick() {
  const double seconds = double(frame_clock_.restart()) / 1000;
  // A stalled frame (a busy machine, a dragged window) does not turn into a jump.
  uint64_t due = pace_.Advance(std::min(seconds, 0.25));
  while (due-- > 0) {
    if (!walk_.Forward()) break;
  }
  // Pausing comes before drawing: show_state then sees a stopped walk, announces the last node
  // without waiting for the half second, and disables the play button.
  if (walk_.next_row() == 0) pause();
  show_state();
}

// The typed text is read before the tree is counted, so the jump uses what stood in the field when
// it was asked for. node_request gets the number of the last node as its limit and gives back
// either a number or an error text to show.
void StepWindow::GoToTypedNode() {
  pause();
  show_message({});
  const std::string typed = node_field_->text().toStdString();
  with_sizes([&](const SubtreeSizes& sizes) {
    const JumpRequest request = node_request(typed, sizes.checked(sizes.of(walk_.columns(), 0)));
    if (!request.number) return show_message(text_of(request.error));
    walk_.GoToNode(*request.number, sizes);
  });
}

// Works like GoToTypedNode, with the number of all solutions of the board as the limit.
void StepWindow::GoToTypedSolution() {
  pause();
  show_message({});
  const std::string typed = solution_field_->text().toStdString();
  with_sizes([&](const SubtreeSizes& sizes) {
    const JumpRequest request =
        solution_request(typed, walk_.n(), sizes.of(walk_.columns(), 0).solutions);
    if (!request.number) return show_message(text_of(request.error));
    walk_.GoToSolution(*request.number, sizes);
  });
}

// Turns a clicked scene node into a node number by way of its path from the root. An index outside
// the scene is ignored.
void StepWindow::GoToTreeNode(size_t index) {
  pause();
  show_message({});
  const TreeScene& scene = tree_->Scene();
  if (index >= scene.nodes.size()) return;
  // Columns are stored from index 1, one for each row, with a filler 0 in front. A path of 2, 4
  // becomes {0, 2, 4} with depth 2; the root's empty path becomes {0} with depth 0.
  std::vector<int32_t> columns(1, 0);
  for (int32_t column : scene.path_of(index)) columns.push_back(column);
  with_sizes([&](const SubtreeSizes& sizes) {
    walk_.GoToNode(node_number(columns.data(), int32_t(columns.size() - 1), sizes), sizes);
  });
}

// Runs the jump with the subtree sizes of the current board, counting them first if tables_ does
// not have them yet. The count goes on behind a progress window that can stop it. The display is
// redrawn on both ways out, so a jump has just to move walk_ or set a message.
void StepWindow::with_sizes(const std::function<void(const SubtreeSizes&)>& jump) {
  const int32_t n = walk_.n();
  const SubtreeTable* table = tables_.counted_table(n);
  if (!table) {
    const std::string size = std::to_string(n);
    const ProgressWording wording{
        .caption = "Przeszukiwanie krok po kroku",
        .task = "Liczenie węzłów drzewa szachownicy " + size + " x " + size,
        .stop = "Przerwij",
        .elapsed = elapsed_text,
        .left = left_text};
    table = tables_.count_table(
        n, [&](BackgroundWork& count) { WaitWithProgress(this, wording, count, progress_delay); });
  }
  // No table means the count was stopped. The jump is not run, so walk_ is as it was.
  if (!table) {
    show_message("Liczenie przerwano; węzeł się nie zmienił.");
    show_state();
    return;
  }
  jump(SubtreeSizes(n, table));
  show_state();
}

// The number of nodes in the whole tree, if known: from the counted table, or from the walk itself
// once it has reached the last node, whose number is the total. Otherwise it is empty.
std::optional<uint64_t> StepWindow::total() const {
  if (const SubtreeTable* table = tables_.counted_table(walk_.n())) {
    const SubtreeSizes sizes(walk_.n(), table);
    return sizes.checked(table->total());
  }
  if (walk_.next_row() == 0) return walk_.node();
  return std::nullopt;
}

// The test for a run guards show_probe, which uses the run without checking it again.
bool StepWindow::probe_shown() const {
  return probe_on_board_ && estimate_->Run();
}

// To be called when probe_shown() holds. The counters, the depth table and the buttons are not
// touched and keep the walk's last values.
void StepWindow::show_probe() {
  const TreeProbe& probe = estimate_->Run()->shown();
  board_->Show(StepBoard(probe), true);
  tree_->Show(scenes_.OfProbe(probe), true);
  for (QLabel* label : {status_, explanation_}) {
    label->setText(
        text_of(label == status_ ? probe_status_text(probe) : probe_explanation_text(probe)));
    label->setAccessibleName(label->text());
  }
}

// Draws the window from walk_ and the counted table, if there is one, and can be called at any
// time. The message is left alone, so a text set during a jump survives the redraw that follows.
void StepWindow::show_state() {
  if (probe_shown()) return show_probe();
  // A screen reader hears of each step, and while playing twice a second at most: the texts it
  // reads change only then, so that the accessibility bus is not flooded at the painting's rate.
  const bool announce =
      !Playing() || !announced_.isValid() || announced_.elapsed() >= kAnnounceWhilePlayingMs;
  if (announce) announced_.start();
  // The visible text changes on every frame, the accessible name just on announced ones.
  const auto show = [announce](QLabel* label, const QString& text) {
    label->setText(text);
    if (announce) label->setAccessibleName(text);
  };
  board_->Show(StepBoard(walk_), announce);
  const SubtreeTable* table = tables_.counted_table(walk_.n());
  // Kept in a local because the scene gets a pointer to it; the pointer is null when the tree has
  // not been counted.
  const std::optional<SubtreeSizes> sizes =
      table ? std::optional(SubtreeSizes(walk_.n(), table)) : std::nullopt;
  tree_->Show(scenes_.OfWalk(walk_, sizes ? &*sizes : nullptr), announce);
  // The depth table is refreshed at the slower rate of the announcements. The figures of the whole
  // tree depend on the size alone, so they are worked out once for each size and kept in
  // whole_depths_.
  if (announce) {
    const std::vector<DepthFigures>* whole = nullptr;
    if (table) {
      auto found = whole_depths_.find(walk_.n());
      if (found == whole_depths_.end())
        found = whole_depths_.emplace(walk_.n(), depth_figures(*table)).first;
      whole = &found->second;
    }
    depths_->Show(walk_, whole);
  }
  if (table) {
    const SubtreeCounts total = table->total();
    estimate_->SetExact(
        EstimatePanel::Exact{sizes->checked(total), total.promising, total.solutions});
  } else {
    estimate_->SetExact(std::nullopt);
  }
  show(status_, text_of(node_text(walk_, total())));
  show(explanation_, text_of(explanation_text(walk_)));
  // The same number as node_ below: nodes are numbered as they are checked, so the current number
  // is also the count so far.
  show(checked_, QString::number(walk_.node()));
  show(promising_, QString::number(walk_.promising()));
  show(non_promising_, QString::number(walk_.non_promising()));
  show(solutions_, QString::number(walk_.solutions()));
  show(depth_, QString::number(walk_.depth()));
  show(node_, QString::number(walk_.node()));
  pseudocode_->setCurrentRow(int(pseudocode_line(walk_)));
  show_symmetry();
  // Depth 0 is the root, where nothing lies behind, and next_row() of 0 is the end. Play stays
  // enabled while playing, so that it can still be used to pause.
  const bool first = walk_.depth() == 0, last = walk_.next_row() == 0;
  start_->setEnabled(!first);
  back_->setEnabled(!first);
  forward_->setEnabled(!last);
  end_->setEnabled(!last);
  play_->setEnabled(!last || Playing());
}

// Shows the fundamental solutions of the board and the class of the current solution. Without a
// counted table, or away from a solution, the list of images is emptied and disabled.
// image_numbers_ and images_ are cleared and filled together, because show_image uses the row of
// one as an index into the other.
void StepWindow::show_symmetry() {
  const int32_t n = walk_.n();
  const SubtreeTable* table = tables_.counted_table(n);
  count_->setVisible(!table);
  if (!table) {
    fundamental_->setText("jeszcze nieznane");
    class_->setText(walk_.verdict() == StepWalk::Verdict::Solution ? "znana po policzeniu drzewa"
                                                                   : "węzeł nie jest rozwiązaniem");
    image_numbers_.clear();
    images_->clear();
    images_->setEnabled(false);
    return;
  }
  // Kept for each size, since this runs on every redraw. On the 8 by 8 board the 92 solutions form
  // 12 classes: eleven of eight images and one of four.
  auto fundamental = fundamental_counts_.find(n);
  if (fundamental == fundamental_counts_.end()) {
    // A search of half or a quarter of the rows: a small fraction of the count just done.
    fundamental = fundamental_counts_
                      .emplace(n, fundamental_solutions(table->total().solutions,
                                                        count_symmetric_solutions(n)))
                      .first;
  }
  fundamental_->setText(QString::number(fundamental->second));
  if (walk_.verdict() != StepWalk::Verdict::Solution) {
    class_->setText("węzeł nie jest rozwiązaniem");
    image_numbers_.clear();
    images_->clear();
    images_->setEnabled(false);
    return;
  }
  const SubtreeSizes sizes(n, table);
  // The slice skips the filler at index 0 and takes the n columns of the solution: for n = 4, the
  // elements 1 to 4.
  const std::vector<uint64_t> numbers =
      class_numbers(std::vector<int>(walk_.columns() + 1, walk_.columns() + 1 + n), sizes);
  const auto size = uint64_t(numbers.size());
  class_->setText(text_of(counted_noun(size, "rozwiązanie", "rozwiązania", "rozwiązań")));
  // The list is rebuilt when the class changes, not on each redraw, so an unchanged list is left
  // as it stands.
  if (numbers != image_numbers_) {
    image_numbers_ = numbers;
    images_->clear();
    for (uint64_t number : numbers) images_->addItem(QString("rozwiązanie nr %1").arg(number));
  }
  // On a solution, solutions() is that solution's own number, so the search finds the row of the
  // image now on the board.
  const auto current = std::find(numbers.begin(), numbers.end(), walk_.solutions());
  images_->setCurrentIndex(int(current - numbers.begin()));
  images_->setEnabled(true);
}

// The number is copied out before the jump, because the redraw after it may refill image_numbers_.
void StepWindow::show_image(int index) {
  if (index < 0 || size_t(index) >= image_numbers_.size()) return;
  const uint64_t number = image_numbers_[size_t(index)];
  pause();
  show_message({});
  with_sizes([this, number](const SubtreeSizes& sizes) { walk_.GoToSolution(number, sizes); });
}

void StepWindow::show_message(const QString& text) {
  message_->setText(text);
}

// The position goes to pace_ first, since the speed shown is read back from it. Rounding to a
// whole number lets counted_noun choose the Polish plural form.
void StepWindow::set_speed_label() {
  pace_.SetPosition(speed_->value());
  const auto speed = uint64_t(std::llround(pace_.Speed()));
  speed_label_->setText(text_of(counted_noun(speed, "węzeł", "węzły", "węzłów") + "/s"));
  // Its position means nothing to a listener; the speed itself does.
  speed_->setAccessibleName(text_of(
      "Szybkość odtwarzania: " + counted_noun(speed, "węzeł", "węzły", "węzłów") + " na sekundę"));
}

// Playback is paused first, so that the node number in the suggested name still fits the picture
// when the dialog closes. An empty name means the dialog was cancelled.
void StepWindow::ask_for_image() {
  pause();
  const QString suggested = QString("szachownica-%1-wezel-%2.png").arg(walk_.n()).arg(walk_.node());
  QString file = QFileDialog::getSaveFileName(this, "Zapisz obraz szachownicy i drzewa", suggested,
                                              "Obrazy PNG (*.png)");
  if (file.isEmpty()) return;
  if (QFileInfo(file).suffix().isEmpty()) file += ".png";
  SaveImage(file);
}

// Puts the board and the tree side by side in one PNG, whatever suffix the name has. Returns false
// and shows a message if the file cannot be written.
bool StepWindow::SaveImage(const QString& file_name) {
  const QImage board = board_->grab().toImage(), tree = tree_->grab().toImage();
  constexpr int kGap = 8;
  // Sizes here are in device pixels, as grab() gives them, and so is the gap. The white fill is
  // needed because a new QImage holds undefined pixels, and it covers the gap and the space under
  // the shorter picture.
  QImage image(board.width() + kGap + tree.width(), std::max(board.height(), tree.height()),
               QImage::Format_RGB32);
  image.setDevicePixelRatio(board.devicePixelRatio());
  image.fill(Qt::white);
  {
    // The inner block ends the painter before the image is saved.
    QPainter painter(&image);
    painter.drawImage(0, 0, board);
    // The painter works in logical units, so the offset is divided by the pixel ratio: with a
    // ratio of 2 and a board 800 pixels wide, (800 + 8) / 2 = 404, which lands on pixel 808.
    painter.drawImage(int((board.width() + kGap) / board.devicePixelRatio()), 0, tree);
  }
  if (image.save(file_name, "PNG")) {
    show_message({});
    return true;
  }
  show_message(QString("Nie udało się zapisać obrazu do pliku „%1”.").arg(file_name));
  return false;
}
