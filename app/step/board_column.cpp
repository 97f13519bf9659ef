#include "board_column.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>

#include "flow_row.h"
#include "form_rows.h"
#include "place_words.h"
#include "player_buttons.h"
#include "quiz_panel.h"
#include "shown_text.h"
#include "step_board_view.h"
#include "step_model.h"
#include "step_pace.h"
#include "step_size_names.h"
#include "vertical_scroller.h"

namespace {

// The lines of the state in words that the board keeps room for in the largest type: the status
// and an explanation; a longer one scrolls.
constexpr int kTextLines = 7;
// The player's buttons in as many rows at most, where the column is narrow for their words.
constexpr int kPlayerRows = 2;

QLabel* board_text(QWidget* parent, const char* name, bool bold) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  if (bold) {
    // Only the weight is its own: the size follows the window's.
    QFont weight;
    weight.setBold(true);
    label->setFont(weight);
  }
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
  // Its height follows from its width (the scroll area asks), not from a guess at its width.
  label->setMinimumSize(1, 1);
  return label;
}

}  // namespace

BoardColumn::BoardColumn(StepModel& model, QWidget* parent) : QWidget(parent), model_(model) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  board_ = new StepBoardView(this);
  board_->setObjectName("board");
  layout->addWidget(board_, 0, Qt::AlignLeft | Qt::AlignTop);
  // The board's size is the window's to give: the texts take what it leaves, the same from step
  // to step, so that the board does not jump.
  auto* words = new QWidget(this);
  auto* words_layout = new QVBoxLayout(words);
  words_layout->setContentsMargins(0, 0, 0, 0);
  // The question of "Sprawdź się" first, in the words' room: the step's words take more lines
  // at one node than at the next, and the answers under them would move from one question to
  // the next.
  quiz_ = new QuizPanel(words);
  quiz_->setObjectName("quiz_panel");
  words_layout->addWidget(quiz_);
  status_ = board_text(words, "status", true);
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  words_layout->addWidget(status_);
  explanation_ = board_text(words, "explanation", false);
  words_layout->addWidget(explanation_);
  words_layout->addStretch(1);
  texts_ = new VerticalScroller(words, this);
  texts_->setObjectName("texts");
  layout->addWidget(texts_, 1);
  add_controls();
  connect(quiz_, &QuizPanel::answered, &model_, &StepModel::Answer);
  connect(board_, &StepBoardView::squareClicked, &model_, &StepModel::ClickSquare);
  connect(&model_, &StepModel::placeChanged, this, &BoardColumn::follow);
  connect(&model_, &StepModel::playingChanged, this, &BoardColumn::show_player);
  connect(&model_, &StepModel::quizChanged, this, &BoardColumn::show_quiz);
  follow();
}

void BoardColumn::follow() {
  const PlaceView& view = model_.View();
  // The arrangements are stepped and counted as arrangements, not as nodes.
  if (view.kind && view.kind != kind_) {
    kind_ = view.kind;
    step_size_->setItemText(0, kind_->one_check_step);
    show_speed();
  }
  // A probe, which has no ends of its own, leaves the walk's question and player as they were.
  if (view.ends) show_quiz();
  board_->follow(view);
  show_place_words(status_, explanation_, view);
  if (view.ends) show_player();
}

void BoardColumn::show_quiz() {
  quiz_->follow(model_.View());
}

void BoardColumn::SetBoardSide(int side) {
  board_->setFixedSize(side, side);
}

int BoardColumn::RoomUnderBoard(const QFont& font) {
  const int line = QFontMetrics(font).lineSpacing();
  const int button = line + 14;
  return kTextLines * line + kPlayerRows * button + 4 * 6;
}

void BoardColumn::label_play() {
  const QString text = playing_ ? qi18n("Wstrzymaj") : qi18n("Odtwarzaj");
  player_.play->setText(text);
  player_.play->setAccessibleName(text);
}

// Under the board, as a player's are: the steps, their size, the speed, the attacked squares.
void BoardColumn::add_controls() {
  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  auto* buttons = new FlowRow;
  buttons->SetFilled(true);
  player_.Make(this, buttons, model_, "");
  layout->addLayout(buttons);

  settings_ = new QWidget(this);
  auto* settings_column = new QVBoxLayout(settings_);
  settings_column->setContentsMargins(0, 0, 0, 0);
  auto* settings = new QFormLayout;
  step_size_ = new QComboBox(this);
  step_size_->setObjectName("step_size");
  step_size_->addItems(step_size_names(*kind_));
  step_size_->setAccessibleName(qi18n("Krok"));
  step_size_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  step_size_->setMinimumContentsLength(12);
  settings->addRow(qi18n("&Krok:"), step_size_);
  connect(step_size_, &QComboBox::currentIndexChanged, this,
          [this](int index) { model_.SetStepSize(StepSession::StepSize(index)); });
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
  add_named_row(settings, qi18n("&Szybkość:"), speed_row, speed_);
  connect(speed_, &QSlider::valueChanged, this, &BoardColumn::show_speed);
  show_speed();
  settings_column->addLayout(settings);
  attacks_ = new QCheckBox(qi18n("&Pokaż atakowane pola"), this);
  attacks_->setObjectName("attacks");
  connect(attacks_, &QCheckBox::toggled, board_, &StepBoardView::SetAttacksShown);
  settings_column->addWidget(attacks_);
}

void BoardColumn::show_player() {
  playing_ = player_.follow(model_.View());
  label_play();
}

void BoardColumn::show_speed() {
  StepPace& pace = model_.Pace();
  pace.SetPosition(speed_->value());
  const WalkKind& kind = *kind_;
  const uint64_t speed = uint64_t(std::llround(pace.Speed()));
  const std::string checks = counted_checks(kind, speed);
  speed_label_->setText(qi18n("%1/s", checks));
  // Its position means nothing to a listener; the speed itself does.
  speed_->setAccessibleName(qi18n("Szybkość odtwarzania: %1 na sekundę", checks));
}
