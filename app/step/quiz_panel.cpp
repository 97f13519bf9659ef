/*
 * Asks the quiz's question about a step, offers the answers that fit it and shows the feedback and
 * the score. Data comes in through follow, which compares the view with what was last shown, so
 * that unchanged feedback is not said again at every step. Clicks go out as the answered signal;
 * the panel judges no answer itself and changes only when follow brings a new view.
 */
#include "quiz_panel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "form_rows.h"
#include "shown_text.h"
#include "step_model.h"

QuizPanel::QuizPanel(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  score_ = sentence_label(this, "quiz_score");
  layout->addWidget(score_);
  question_ = sentence_label(this, "quiz_question");
  QFont bold;
  // Only the weight is set here, so the family and the size still come from the panel and follow
  // its font.
  bold.setBold(true);
  question_->setFont(bold);
  layout->addWidget(question_);
  answers_ = new QHBoxLayout;
  auto* answers = answers_;
  const auto button = [&](const QString& text, const QString& key, const char* name,
                          StepQuiz::Answer::Kind kind) {
    auto* answer = new QPushButton(text, this);
    answer->setObjectName(name);
    answer->setToolTip(QString("%1 (%2)").arg(text, key));
    answer->setFocusPolicy(Qt::NoFocus);  // the walk's keys stay where they were
    // The kind is captured by value, because the connection outlives this constructor.
    connect(answer, &QPushButton::clicked, this, [this, kind] { emit answered({kind}); });
    answers->addWidget(answer, 0, Qt::AlignTop);
    return answer;
  };
  yes_ = button(qi18n("Tak"), qi18nc("klawisz odpowiedzi", "T"), "quiz_yes",
                StepQuiz::Answer::Kind::Yes);
  no_ = button(qi18n("Nie"), qi18nc("klawisz odpowiedzi", "N"), "quiz_no",
               StepQuiz::Answer::Kind::No);
  nowhere_ = button(qi18n("Nigdzie — wracamy"), qi18nc("klawisz odpowiedzi", "W"), "quiz_nowhere",
                    StepQuiz::Answer::Kind::Nowhere);
  typed_ = sentence_label(this, "quiz_typed");
  answers->addWidget(typed_, 1);
  layout->addLayout(answers);
  feedback_ = sentence_label(this, "quiz_feedback");
  layout->addWidget(feedback_);
  // Comes after the question's bold font is set, since the height is measured in it.
  keep_answers_in_place();
  setVisible(false);
}

// The answers stay where they were from one question to the next, whether its text takes one
// line or two, so that a click aimed at "Tak" does not land on "Nie".
void QuizPanel::keep_answers_in_place() {
  // With a line spacing of 20 pixels, the question keeps 40 even when its text takes one line.
  question_->setMinimumHeight(2 * question_->fontMetrics().lineSpacing());
}

void QuizPanel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) keep_answers_in_place();
  QWidget::changeEvent(event);
}

void QuizPanel::SetCompact() {
  // Taking the label out of the column neither deletes it nor changes its parent, so it can go
  // straight to the end of the answers' row.
  layout()->removeWidget(score_);
  answers_->addWidget(score_, 0, Qt::AlignRight | Qt::AlignVCenter);
  // Beside the buttons the score stays on one line instead of being wrapped into a narrow column.
  score_->setWordWrap(false);
}

void QuizPanel::SetScoreFont(const QFont& font) {
  // A size set on the label itself holds against the panel's, so a later change of the panel's
  // font does not undo it.
  score_->setFont(font);
}

void QuizPanel::show_question(const QuizView& quiz) {
  const QString score = QString::fromStdString(quiz.score);
  // The summary in the tooltip is renewed together with the score's text, not by itself.
  if (score_->text() != score) {
    say(score_, score);
    score_->setToolTip(QString::fromStdString(quiz.summary));
    score_->setAccessibleDescription(score_->toolTip());
  }
  // A question is heard once, when it comes.
  if (quiz.question != shown_text_ || !quiz.waiting) {
    shown_text_ = quiz.question;
    say(question_, QString::fromStdString(quiz.question));
  }
  yes_->setVisible(quiz.yes);
  no_->setVisible(quiz.no);
  nowhere_->setVisible(quiz.nowhere);
  typed_->setVisible(quiz.number);
  typed_->setText(QString::fromStdString(quiz.typed));
}

bool QuizPanel::follow(const PlaceView& view) {
  const QuizView& quiz = view.quiz;
  const bool turned = quiz.on != on_;
  if (turned) {
    on_ = quiz.on;
    setVisible(on_);
    feedback_->clear();
    // Forgotten along with the label's text: otherwise the same feedback after the quiz is turned
    // on again would count as shown and the label would stay empty.
    feedback_shown_.clear();
  }
  show_question(quiz);
  if (quiz.feedback != feedback_shown_) {
    feedback_shown_ = quiz.feedback;
    say(feedback_, QString::fromStdString(feedback_shown_));
  }
  // True only when the quiz was turned on or off by this call, which is when the panel appears or
  // goes; a new question or new feedback does not count.
  return turned;
}
