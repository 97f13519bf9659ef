#include "board_column.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>

#include "form_rows.h"
#include "polish_plural.h"
#include "step_board_view.h"
#include "step_pace.h"

namespace {

QPushButton* media_button(QWidget* parent, QStyle::StandardPixmap icon, const char* text,
                          const char* key, const char* name) {
  auto* button = new QPushButton(parent->style()->standardIcon(icon), text, parent);
  button->setToolTip(QString("%1 (%2)").arg(text, key));
  button->setObjectName(name);
  return button;
}

// As wide as the board and at least `lines` high, so that the window keeps its size from step
// to step.
QLabel* board_text(QWidget* parent, const char* name, int lines, bool bold) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  QFont font = label->font();
  font.setBold(bold);
  label->setFont(font);
  label->setWordWrap(true);
  label->setFixedWidth(StepBoardView::kBoardSide);
  label->setMinimumHeight(label->fontMetrics().lineSpacing() * lines);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

}  // namespace

BoardColumn::BoardColumn(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  board_ = new StepBoardView(this);
  board_->setObjectName("board");
  layout->addWidget(board_);
  status_ = board_text(this, "status", 2, true);
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(status_);
  explanation_ = board_text(this, "explanation", 4, false);
  layout->addWidget(explanation_);
  add_controls();
}

// Under the board, as a player's are: the steps, their size, the speed, the attacked squares.
void BoardColumn::add_controls() {
  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  auto* buttons = new QHBoxLayout;
  start_ = media_button(this, QStyle::SP_MediaSkipBackward, "Na początek", "Home", "start");
  back_ = media_button(this, QStyle::SP_MediaSeekBackward, "Wstecz", "strzałka w lewo", "back");
  play_ = media_button(this, QStyle::SP_MediaPlay, "Odtwarzaj", "spacja", "play");
  forward_ =
      media_button(this, QStyle::SP_MediaSeekForward, "Naprzód", "strzałka w prawo", "forward");
  end_ = media_button(this, QStyle::SP_MediaSkipForward, "Na koniec", "End", "end");
  for (QPushButton* button : {start_, back_, play_, forward_, end_}) buttons->addWidget(button);
  connect(start_, &QPushButton::clicked, this, &BoardColumn::toStart);
  connect(back_, &QPushButton::clicked, this, &BoardColumn::back);
  connect(play_, &QPushButton::clicked, this, &BoardColumn::playOrPause);
  connect(forward_, &QPushButton::clicked, this, &BoardColumn::forward);
  connect(end_, &QPushButton::clicked, this, &BoardColumn::toEnd);
  layout->addLayout(buttons);

  auto* settings = new QFormLayout;
  step_size_ = new QComboBox(this);
  step_size_->setObjectName("step_size");
  step_size_->addItems(
      {"jeden węzeł", "do postawienia lub zdjęcia królowej", "do następnego rozwiązania"});
  step_size_->setAccessibleName("Krok");
  settings->addRow("&Krok:", step_size_);
  speed_ = new QSlider(Qt::Horizontal, this);
  speed_->setObjectName("speed");
  speed_->setRange(0, StepPace::kTopPosition);
  speed_->setPageStep(25);
  speed_->setValue(60);
  speed_label_ = new QLabel(this);
  speed_label_->setObjectName("speed_label");
  auto* speed_row = new QHBoxLayout;
  speed_row->addWidget(speed_, 1);
  speed_row->addWidget(speed_label_);
  add_named_row(settings, "&Szybkość:", speed_row, speed_);
  connect(speed_, &QSlider::valueChanged, this, &BoardColumn::speedChanged);
  layout->addLayout(settings);
  attacks_ = new QCheckBox("&Pokaż atakowane pola", this);
  attacks_->setObjectName("attacks");
  connect(attacks_, &QCheckBox::toggled, board_, &StepBoardView::SetAttacksShown);
  layout->addWidget(attacks_);
}

StepSession::StepSize BoardColumn::ChosenStepSize() const {
  return StepSession::StepSize(step_size_->currentIndex());
}

void BoardColumn::ShowBoard(const StepBoard& board, bool announce) {
  board_->Show(board, announce);
}

void BoardColumn::ShowTexts(const QString& status, const QString& explanation, bool announce) {
  for (auto [label, text] : {std::pair{status_, status}, std::pair{explanation_, explanation}}) {
    label->setText(text);
    if (announce) label->setAccessibleName(text);
  }
}

void BoardColumn::ShowPlayer(bool at_start, bool at_end, bool playing) {
  start_->setEnabled(!at_start);
  back_->setEnabled(!at_start);
  forward_->setEnabled(!at_end);
  end_->setEnabled(!at_end);
  play_->setEnabled(!at_end || playing);
  play_->setText(playing ? "Wstrzymaj" : "Odtwarzaj");
  play_->setIcon(style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
}

void BoardColumn::ShowSpeed(double nodes_a_second) {
  const std::string speed =
      counted_noun(uint64_t(std::llround(nodes_a_second)), "węzeł", "węzły", "węzłów");
  speed_label_->setText(QString::fromStdString(speed + "/s"));
  // Its position means nothing to a listener; the speed itself does.
  speed_->setAccessibleName(
      QString::fromStdString("Szybkość odtwarzania: " + speed + " na sekundę"));
}
