/*
 * Puts the state of a quiz into labels and answer buttons and turns a click on a button into the
 * answered signal. Follow is the entry that reads the model: it switches the panel on or off, then
 * refreshes the question, the typed number and the feedback. It remembers what it last showed, so
 * that unchanged feedback is not announced again. ShowQuestion has to run before ShowTyped,
 * because it chooses the words in number_ that the typing hint uses.
 */
#include "quiz_panel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "form_rows.h"
#include "step_model.h"

QuizPanel::QuizPanel(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  score_ = sentence_label(this, "quiz_score");
  layout->addWidget(score_);
  question_ = sentence_label(this, "quiz_question");
  // Only the weight is set on this font, so the size and family still come from the panel.
  QFont bold;
  bold.setBold(true);
  question_->setFont(bold);
  layout->addWidget(question_);
  auto* answers = new QHBoxLayout;
  const auto button = [&](const char* text, const char* key, const char* name,
                          StepQuiz::Answer::Kind kind) {
    auto* answer = new QPushButton(text, this);
    answer->setObjectName(name);
    answer->setToolTip(QString("%1 (%2)").arg(text, key));
    answer->setFocusPolicy(Qt::NoFocus);  // the walk's keys stay where they were
    // The kind is captured by value, since the connection outlives this constructor.
    connect(answer, &QPushButton::clicked, this, [this, kind] { emit answered({kind}); });
    answers->addWidget(answer, 0, Qt::AlignTop);
    return answer;
  };
  yes_ = button("Tak", "T", "quiz_yes", StepQuiz::Answer::Kind::Yes);
  no_ = button("Nie", "N", "quiz_no", StepQuiz::Answer::Kind::No);
  nowhere_ = button("Nigdzie — wracamy", "W", "quiz_nowhere", StepQuiz::Answer::Kind::Nowhere);
  typed_ = sentence_label(this, "quiz_typed");
  // The stretch gives the typed text the rest of the row, so its length does not push the buttons
  // about.
  answers->addWidget(typed_, 1);
  layout->addLayout(answers);
  feedback_ = sentence_label(this, "quiz_feedback");
  layout->addWidget(feedback_);
  keep_answers_in_place();
  // Hidden to match on_, which starts false; Follow acts only on a difference between on_ and the
  // session.
  setVisible(false);
}

// The answers stay where they were from one question to the next, whether its text takes one
// line or two, so that a click aimed at "Tak" does not land on "Nie".
void QuizPanel::keep_answers_in_place() {
  question_->setMinimumHeight(2 * question_->fontMetrics().lineSpacing());
}

void QuizPanel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) keep_answers_in_place();
  QWidget::changeEvent(event);
}

void QuizPanel::SetOn(bool on) {
  setVisible(on);
  feedback_->clear();
}

void QuizPanel::ShowQuestion(const StepQuiz& quiz, bool at_end) {
  const QString score = QString::fromStdString(quiz.score_text());
  if (score_->text() != score) {
    say(score_, score);
    score_->setToolTip(QString::fromStdString(quiz.summary_text()));
    score_->setAccessibleDescription(score_->toolTip());
  }
  // Null when no question waits; the answer buttons and the typed text are then hidden.
  const StepQuiz::Question* question = quiz.waiting() ? &quiz.question() : nullptr;
  // The number typed is a row's or a column's, as the question asks.
  number_ = question && question->kind == StepQuiz::Kind::NextQueen  ? "numer kolumny"
            : question && question->kind == StepQuiz::Kind::Attacker ? "numer jej wiersza"
                                                                     : "numer wiersza";
  const QString text = question ? QString::fromStdString(question->text) : QString();
  // A question is heard once, when it comes.
  if (text != shown_text_ || !question) {
    shown_text_ = text;
    say(question_, question ? text
                   : at_end ? QString("Przeszukiwanie jest zakończone: pytań już nie będzie.")
                            : QString("Naciśnij „Naprzód”, aby zobaczyć pytanie."));
  }
  // The null test comes first, so the quiz is asked what it takes only while a question waits.
  const auto takes = [&](StepQuiz::Answer::Kind kind) { return question && quiz.Takes(kind); };
  yes_->setVisible(takes(StepQuiz::Answer::Kind::Yes));
  no_->setVisible(takes(StepQuiz::Answer::Kind::No));
  nowhere_->setVisible(takes(StepQuiz::Answer::Kind::Nowhere));
  typed_->setVisible(takes(StepQuiz::Answer::Kind::Number));
}

void QuizPanel::ShowTyped(const QString& typed) {
  // For a next-queen question the hint reads "Kliknij pole albo wpisz numer kolumny i naciśnij
  // Enter".
  typed_->setText(typed.isEmpty()
                      ? QString("Kliknij pole albo wpisz %1 i naciśnij Enter").arg(number_)
                      : "Twoja odpowiedź: " + typed);
}

void QuizPanel::ShowFeedback(const QString& feedback) {
  say(feedback_, feedback);
}

bool QuizPanel::Follow(const StepModel& model) {
  const StepSession& session = model.Session();
  const bool turned = session.quiz_on() != on_;
  if (turned) {
    on_ = session.quiz_on();
    SetOn(on_);
    // SetOn has emptied the label, so the remembered text is emptied too. Otherwise feedback equal
    // to the last one would be taken as already shown.
    feedback_shown_.clear();
  }
  ShowQuestion(session.quiz(), session.at_end());
  ShowTyped(model.Typed());
  if (model.Feedback() != feedback_shown_) {
    feedback_shown_ = model.Feedback();
    ShowFeedback(QString::fromStdString(feedback_shown_));
  }
  return turned;
}
