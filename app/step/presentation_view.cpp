#include "presentation_view.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <exception>

#include "place_words.h"
#include "pseudocode_panel.h"
#include "quiz_panel.h"
#include "shown_text.h"
#include "slide_layout.h"
#include "step_board_view.h"
#include "step_model.h"
#include "step_tree_view.h"

namespace {

// The lines kept for the status and the explanation, so that the board does not jump from one
// step to the next.
constexpr int kStatusLines = 2, kExplanationLines = 3;
constexpr int kTreeMargins = 2 * 12 + 8;  // the tree view's own margins, and a little room

QLabel* large_text(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

QRect rect_of(const Box& box) {
  return {box.x, box.y, box.width, box.height};
}

}  // namespace

PresentationView::PresentationView(StepModel& model, QWidget* parent)
    : QWidget(parent, Qt::Window), model_(model) {
  setObjectName("presentation");
  setWindowTitle(qi18n("Prezentacja — przeszukiwanie krok po kroku"));
  setAutoFillBackground(true);
  board_ = new StepBoardView(this);
  board_->setObjectName("presentation_board");
  tree_ = new StepTreeView(this);
  tree_->setObjectName("presentation_tree");
  tree_->SetReadableUnit(kTreeUnit, kLeastMark);
  tree_->setFocusPolicy(Qt::ClickFocus);
  pseudocode_ = new PseudocodePanel(this);
  pseudocode_->setObjectName("presentation_pseudocode");
  pseudocode_->setVisible(false);
  pseudocode_->SetVariablesLines(0);
  pseudocode_->SetSizedToShown();
  quiz_ = new QuizPanel(this);
  quiz_->setObjectName("presentation_quiz");
  quiz_->SetCompact();
  status_ = large_text(this, "presentation_status");
  explanation_ = large_text(this, "presentation_explanation");
  note_ = large_text(this, "presentation_note");
  note_->hide();

  controls_ = new QWidget(this);
  auto* row = new QHBoxLayout(controls_);
  row->setContentsMargins(0, 0, 0, 0);
  player_.Make(controls_, row, model_, "presentation_");
  for (QPushButton* button :
       {player_.start, player_.back, player_.play, player_.forward, player_.end}) {
    // Slim: the icons alone, their words for the tooltip and a screen reader.
    button->setText({});
    button->setFocusPolicy(Qt::NoFocus);
  }
  code_ = new QCheckBox(qi18n("Pseudokod"), controls_);
  code_->setObjectName("presentation_code");
  code_->setFocusPolicy(Qt::NoFocus);
  connect(code_, &QCheckBox::toggled, this, [this](bool on) {
    pseudocode_->setVisible(on);
    lay_out();
  });
  row->addSpacing(16);
  row->addWidget(code_);
  next_stop_ = new QPushButton(qi18n("Następny przystanek"), controls_);
  next_stop_->setObjectName("presentation_next_stop");
  next_stop_->setToolTip(qi18n("Ctrl+Page Down; Ctrl+Page Up wraca do poprzedniego"));
  next_stop_->setFocusPolicy(Qt::NoFocus);
  next_stop_->hide();
  connect(next_stop_, &QPushButton::clicked, this, &PresentationView::nextStop);
  row->addSpacing(16);
  row->addWidget(next_stop_);
  variant_ = new QLabel(controls_);
  variant_->setObjectName("presentation_variant");
  variant_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  row->addSpacing(16);
  row->addWidget(variant_, 1);
  auto* leave_button = new QPushButton(qi18n("Zakończ prezentację (Esc)"), controls_);
  leave_button->setObjectName("presentation_leave");
  leave_button->setFocusPolicy(Qt::NoFocus);
  connect(leave_button, &QPushButton::clicked, this, &PresentationView::leave);
  row->addWidget(leave_button);

  connect(quiz_, &QuizPanel::answered, &model_, &StepModel::Answer);
  connect(board_, &StepBoardView::squareClicked, &model_, &StepModel::ClickSquare);
  connect(tree_, &StepTreeView::nodeClicked, this,
          [this](const std::vector<int32_t>& path) { model_.GoToPath(path); });
  connect(tree_, &StepTreeView::resized, this,
          [this] { model_.SetTreeRoom(tree_->ReadableUnits()); });
  connect(&model_, &StepModel::placeChanged, this, &PresentationView::follow);
  connect(&model_, &StepModel::playingChanged, this, &PresentationView::show_player);
  connect(&model_, &StepModel::quizChanged, this, &PresentationView::follow);
  size_fonts();
  follow();
}

// Read from the back of the room: a share of the screen's height, and larger than the window's
// text by their scales where that is larger still.
void PresentationView::size_fonts() {
  QFont status = font(), explanation = font();
  const double points_a_pixel = 72.0 / std::max(1, logicalDpiY());
  // The buttons' text by the screen alone, so that the board keeps its size as the window's
  // text grows.
  QFont controls = font();
  controls.setPointSizeF(height() / kControlLinesAScreen * points_a_pixel);
  controls_->setFont(controls);
  status.setPointSizeF(std::max(font().pointSizeF() * kStatusScale,
                                height() / kStatusLinesAScreen * points_a_pixel));
  status.setBold(true);
  explanation.setPointSizeF(std::max(font().pointSizeF() * kExplanationScale,
                                     height() / kExplanationLinesAScreen * points_a_pixel));
  status_->setFont(status);
  explanation_->setFont(explanation);
  quiz_->setFont(explanation);
  quiz_->SetScoreFont(controls);
  // The tree's labels and marks as the buttons' text: larger, its counts beside the rows would
  // not fit their band.
  tree_->setFont(controls);
}

void PresentationView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    size_fonts();
    lay_out();
  }
  QWidget::changeEvent(event);
}

void PresentationView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  size_fonts();
  lay_out();
}

// The board as large as leaves the tree room to be drawn whole, where a board's tree can be,
// and never below its share of the height. Beside it the tree, or the pseudocode in its stead,
// and under them the question; the status and the explanation across under both.
void PresentationView::lay_out() {
  const int32_t n = model_.View().n;
  const int margin = slide_margin(height());
  // A few pixels more than the lines: a label's text reaches past its last line's spacing.
  const int status = QFontMetrics(status_->font()).lineSpacing() * kStatusLines + 4;
  const int explanation = QFontMetrics(explanation_->font()).lineSpacing() * kExplanationLines + 4;
  const int controls = controls_->sizeHint().height();
  const bool code = pseudocode_->isVisibleTo(this);
  const int column = column_width();
  const int quiz = quiz_height();
  laid_quiz_height_ = quiz;
  if (code) fit_pseudocode(column, height() - 4 * margin - status - explanation - controls - quiz);
  const std::optional<double> whole = measure_.WholeWidth(n);
  const int tree_wanted = code    ? pseudocode_->sizeHint().width()
                          : whole ? int(*whole * kTreeUnit) + kTreeMargins
                                  : int((n + 2 * kFoldMargin) * kTreeUnit) + kTreeMargins;
  const SlideLayout places = lay_out_presentation(width(), height(), n, status + explanation,
                                                  controls, tree_wanted, kBoardShare, quiz);
  board_->setGeometry(rect_of(places.board));
  const QRect beside = rect_of(places.tree);
  tree_->setVisible(!code);
  tree_->setGeometry(beside);
  if (code)
    pseudocode_->setGeometry(beside.left(), beside.top(), beside.width(),
                             std::min(beside.height(), pseudocode_->sizeHint().height()));
  quiz_->setGeometry(rect_of(places.under_tree));
  const QRect words = rect_of(places.words);
  status_->setGeometry(words.left(), words.top(), words.width(), status);
  explanation_->setGeometry(words.left(), words.top() + status, words.width(), explanation);
  note_->setGeometry(explanation_->geometry());
  fit_note(words.width(), explanation);
  controls_->setGeometry(margin, height() - margin - controls, width() - 2 * margin, controls);
  controls_->layout()->activate();
  show_variant();
}

void PresentationView::SetPseudocodeShown(bool shown) {
  code_->setChecked(shown);
}

bool PresentationView::PseudocodeShown() const {
  return code_->isChecked();
}

void PresentationView::SetNote(const QString& note) {
  if (note == note_->text() && note_->isVisible() == !note.isEmpty()) return;
  note_->setText(note);
  note_->setAccessibleName(note);
  note_->setVisible(!note.isEmpty());
  explanation_->setVisible(note.isEmpty());
  fit_note(note_->width(), note_->height());
}

void PresentationView::SetStopsShown(bool shown) {
  if (shown == next_stop_->isVisible()) return;
  next_stop_->setVisible(shown);
  lay_out();
}

void PresentationView::fit_note(int width, int height) {
  if (note_->text().isEmpty() || width <= 0) return;
  QFont font = explanation_->font();
  for (;;) {
    note_->setFont(font);
    if (note_->heightForWidth(width) <= height || font.pointSizeF() < 6) return;
    font.setPointSizeF(font.pointSizeF() * 0.92);
  }
}

void PresentationView::show_variant() {
  variant_->setText(variant_->fontMetrics().elidedText(variant_words_, Qt::ElideRight,
                                                       std::max(0, variant_->width())));
  variant_->setToolTip(variant_words_);
  variant_->setAccessibleName(variant_words_);
}

// The listing in the explanation's type, smaller only where the column would not hold it.
void PresentationView::fit_pseudocode(int width, int height) {
  QFont code = explanation_->font();
  // The panel sets its listing a little smaller than its own type.
  code.setPointSizeF(code.pointSizeF() / PseudocodePanel::kListingScale);
  for (;;) {
    pseudocode_->setFont(code);
    const QSize wanted = pseudocode_->sizeHint();
    if ((wanted.width() <= width && wanted.height() <= height) || code.pointSizeF() < 6) return;
    code.setPointSizeF(code.pointSizeF() * 0.92);
  }
}

// The question's height at the narrowest the column beside the board can be.
int PresentationView::quiz_height() const {
  return quiz_->isVisibleTo(this) ? quiz_->heightForWidth(column_width()) : 0;
}

int PresentationView::column_width() const {
  const int margin = slide_margin(height());
  return width() - 3 * margin - int(std::ceil(height() * kBoardShare));
}

void PresentationView::follow() {
  // The pictures are read once a size, not again at every step.
  if (const int32_t n = model_.View().n; n != shown_n_) {
    shown_n_ = n;
    try {
      board_->SetSize(n);
    } catch (const std::exception&) {
      // The window's error box has told of it; the squares whose picture failed stay empty.
    }
    lay_out();
  }
  const PlaceView& view = model_.View();
  const std::optional<SearchVariant>& variant = model_.Session().variant();
  const QString words = variant && !model_.Session().walk().board_tree()
                            ? qi18n("Zmieniony algorytm: %1", variant_words(*variant))
                            : QString();
  if (words != variant_words_) {
    variant_words_ = words;
    show_variant();
  }
  board_->follow(view);
  tree_->follow(view);
  pseudocode_->follow(view);
  show_place_words(status_, explanation_, view);
  // A probe's variables under the listing, and the question, take room of the layout's.
  const bool variables = !view.listing.variables.empty();
  quiz_->follow(view);
  if (quiz_height() != laid_quiz_height_ || variables != variables_shown_ ||
      view.listing.lines != listing_laid_) {
    variables_shown_ = variables;
    listing_laid_ = view.listing.lines;
    lay_out();
  }
  if (view.ends) show_player();
}

void PresentationView::show_player() {
  player_.play->setAccessibleName(player_.follow(model_.View()) ? qi18n("Wstrzymaj")
                                                                : qi18n("Odtwarzaj"));
}
