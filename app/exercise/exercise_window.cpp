/*
 * Runs an exercise through three stacked pages: the fields, the questions and the summary. Begin
 * turns the fields into an Exercise and counts the attempt; then show_question, Answer and Next
 * take turns until the exercise is over. Answer grades and Next moves the screen on, with graded_
 * between them, so that a question takes one verdict and cannot be skipped. ClosedBook is shut
 * from Begin to the last verdict unless aids are allowed.
 */
#include "exercise_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "board_marks.h"
#include "closed_book.h"
#include "exceptions.h"
#include "exercise_attempts.h"
#include "form_rows.h"
#include "shown_text.h"
#include "step_board_accessible.h"
#include "step_board_view.h"
#include "summary_check.h"
#include "t_application.h"

namespace {

QSpinBox* number_box(QWidget* parent, const char* name, int low, int high, int value) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(name);
  // The range comes before the value, since a spin box clamps what it is given to the range it has
  // then.
  box->setRange(low, high);
  box->setValue(value);
  return box;
}

// Times as the summary writes them, in the lab's own clock.
QString now_text(const char* format) {
  return QLocale(QLocale::Polish).toString(QDateTime::currentDateTime(), format);
}

}  // namespace

ExerciseWindow::ExerciseWindow(QWidget* parent, const Start& start) : QWidget(parent, Qt::Window) {
  // Its board is read cell by cell, as the step window's is, also where that one never opened.
  InstallStepBoardAccessibility();
  // Closing destroys the window, and its destroyed signal opens ClosedBook again if an exercise
  // was left halfway.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("exercise_window");
  setWindowTitle(qi18n("Ćwiczenie — problem n królowych"));
  auto* layout = new QVBoxLayout(this);
  pages_ = new QStackedWidget(this);
  // The order gives the page numbers used elsewhere: 0 for the start, 1 for the question, 2 for
  // the summary. The pages are built before the fields are filled, because building them creates
  // the fields.
  pages_->addWidget(start_page());
  pages_->addWidget(question_page());
  pages_->addWidget(summary_page());
  layout->addWidget(pages_);
  size_->setValue(start.n);
  seed_->setValue(int(start.seed));
  count_->setValue(start.count);
  results_at_end_->setChecked(start.results_at_end);
  with_aids_->setChecked(start.with_aids);
  // Called outright as well: a value equal to the one a box already holds emits no signal, and the
  // attempt line would stay empty.
  show_next_attempt();
  resize(760, 520);
  // Escape closes it, as it does the step window; answers not saved are asked about first.
  auto* escape = new QShortcut(Qt::Key_Escape, this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
}

QWidget* ExerciseWindow::start_page() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  auto* intro = sentence_label(page, "exercise_intro");
  say(intro,
      qi18n(
          "Nauczyciel podaje rozmiar szachownicy, ziarno i liczbę pytań. Pytania zależą od tych "
          "liczb, od imienia i nazwiska ucznia i od numeru próby, więc każdy uczeń dostaje własne, "
          "a w każdej próbie nowe. Na końcu jest podsumowanie z kodem kontrolnym, które można "
          "zapisać i oddać."));
  layout->addWidget(intro);
  auto* form = new QFormLayout;
  size_ = number_box(page, "exercise_size", kSmallestExerciseBoard, kLargestExerciseBoard, 8);
  form->addRow(qi18n("&Rozmiar szachownicy:"), size_);
  seed_ = number_box(page, "exercise_seed", 1, int(kLargestExerciseSeed), 1);
  form->addRow(qi18n("&Ziarno:"), seed_);
  count_ = number_box(page, "exercise_count", 1, kMostExerciseQuestions, 10);
  form->addRow(qi18n("&Liczba pytań:"), count_);
  student_ = new QLineEdit(page);
  student_->setObjectName("exercise_student");
  student_->setPlaceholderText(qi18n("wymagane: pytania są przypisane do ucznia"));
  // The field counts UTF-16 units, while the name is passed on as UTF-8, where a letter such as ł
  // takes two bytes. A name of such letters alone, at half the limit in length, still comes to no
  // more than the limit in bytes.
  student_->setMaxLength(int(kLongestStudentName) / 2);
  form->addRow(qi18n("&Imię i nazwisko:"), student_);
  student_refusal_ = message_line(page, "exercise_student_refusal", 1);
  form->addRow(student_refusal_);
  attempt_ = sentence_label(page, "exercise_attempt");
  form->addRow(qi18n("Próba:"), attempt_);
  results_at_end_ = new QCheckBox(qi18n("&Wyniki dopiero w podsumowaniu (sprawdzian)"), page);
  results_at_end_->setObjectName("exercise_results_at_end");
  form->addRow(results_at_end_);
  with_aids_ =
      new QCheckBox(qi18n("Wolno korzystać z okna krok po kroku i &wyników wyszukiwania"), page);
  with_aids_->setObjectName("exercise_with_aids");
  form->addRow(with_aids_);
  layout->addLayout(form);
  // Connected only once all the fields exist, since the slot reads every one of them through
  // typed_setup. The check boxes are not connected, as the attempt number does not depend on them.
  for (QSpinBox* number : {size_, seed_, count_})
    connect(number, &QSpinBox::valueChanged, this, &ExerciseWindow::show_next_attempt);
  connect(student_, &QLineEdit::textChanged, this, &ExerciseWindow::show_next_attempt);
  auto* begin = new QPushButton(qi18n("R&ozpocznij"), page);
  begin->setObjectName("exercise_begin");
  begin->setDefault(true);
  connect(begin, &QPushButton::clicked, this, &ExerciseWindow::Begin);
  connect(student_, &QLineEdit::returnPressed, this, &ExerciseWindow::Begin);
  layout->addWidget(begin, 0, Qt::AlignLeft);
  layout->addStretch(1);
  return page;
}

QWidget* ExerciseWindow::question_page() {
  auto* page = new QWidget(this);
  auto* layout = new QHBoxLayout(page);
  board_ = new StepBoardView(page);
  board_->setObjectName("exercise_board");
  board_->setAccessibleName(qi18n("Szachownica pytania"));
  board_->setMinimumSize(320, 320);
  layout->addWidget(board_, 3);
  auto* side = new QVBoxLayout;
  progress_ = sentence_label(page, "exercise_progress");
  side->addWidget(progress_);
  question_ = sentence_label(page, "exercise_question");
  QFont bold = question_->font();
  bold.setBold(true);
  question_->setFont(bold);
  side->addWidget(question_);
  auto* answers = new QHBoxLayout;
  yes_ = new QPushButton(qi18n("&Tak"), page);
  yes_->setObjectName("exercise_yes");
  no_ = new QPushButton(qi18n("&Nie"), page);
  no_->setObjectName("exercise_no");
  connect(yes_, &QPushButton::clicked, this, [this] { Answer({Exercise::Answer::Kind::Yes}); });
  connect(no_, &QPushButton::clicked, this, [this] { Answer({Exercise::Answer::Kind::No}); });
  typed_ = new QLineEdit(page);
  typed_->setObjectName("exercise_typed");
  typed_->setAccessibleName(qi18n("Odpowiedź"));
  // Twelve characters hold at most 999 999 999 999, far inside the 64-bit number that answer_typed
  // reads.
  typed_->setMaxLength(12);
  connect(typed_, &QLineEdit::returnPressed, this, &ExerciseWindow::answer_typed);
  give_ = new QPushButton(qi18n("&Odpowiedz"), page);
  give_->setObjectName("exercise_give");
  connect(give_, &QPushButton::clicked, this, &ExerciseWindow::answer_typed);
  // Both ways of answering share one row; show_question shows the pair that the question takes and
  // hides the other.
  for (QWidget* answer : {static_cast<QWidget*>(yes_), static_cast<QWidget*>(no_),
                          static_cast<QWidget*>(typed_), static_cast<QWidget*>(give_)})
    answers->addWidget(answer);
  answers->addStretch(1);
  side->addLayout(answers);
  feedback_ = sentence_label(page, "exercise_feedback");
  side->addWidget(feedback_);
  next_ = new QPushButton(qi18n("&Dalej"), page);
  next_->setObjectName("exercise_next");
  connect(next_, &QPushButton::clicked, this, &ExerciseWindow::Next);
  side->addWidget(next_, 0, Qt::AlignLeft);
  side->addStretch(1);
  layout->addLayout(side, 2);
  return page;
}

QWidget* ExerciseWindow::summary_page() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  summary_ = new QPlainTextEdit(page);
  summary_->setObjectName("exercise_summary");
  summary_->setAccessibleName(qi18n("Podsumowanie ćwiczenia"));
  summary_->setReadOnly(true);
  layout->addWidget(summary_);
  saved_ = sentence_label(page, "exercise_saved");
  layout->addWidget(saved_);
  auto* buttons = new QHBoxLayout;
  auto* save = new QPushButton(qi18n("&Zapisz wynik…"), page);
  save->setObjectName("exercise_save");
  connect(save, &QPushButton::clicked, this, &ExerciseWindow::ask_for_file);
  auto* again = new QPushButton(qi18n("Nowe ć&wiczenie"), page);
  again->setObjectName("exercise_again");
  connect(again, &QPushButton::clicked, this, [this] {
    if (Unsaved() &&
        QMessageBox::question(
            this, qi18n("Ćwiczenie"),
            qi18n("Odpowiedzi nie zostały zapisane. Zacząć nowe ćwiczenie mimo to?"),
            QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel) != QMessageBox::Yes)
      return;
    // With the exercise gone Unsaved is false, so closing from the start page asks nothing. The
    // fields keep their values, and the attempt line then shows the number after the one just
    // done.
    exercise_.reset();
    show_next_attempt();
    pages_->setCurrentIndex(0);
  });
  auto* close_button = new QPushButton(qi18n("Zamknij"), page);
  close_button->setObjectName("exercise_close");
  connect(close_button, &QPushButton::clicked, this, &QWidget::close);
  buttons->addWidget(save);
  buttons->addWidget(again);
  buttons->addStretch(1);
  buttons->addWidget(close_button);
  layout->addLayout(buttons);
  return page;
}

bool ExerciseWindow::Unsaved() const {
  // Grade moves the exercise on, so at() above 0 means that an answer has been graded. An exercise
  // begun but not yet answered closes without a question, though its attempt is already counted.
  return exercise_ && exercise_->at() > 0 && !saved_ok_;
}

// Escape and "Zamknij" come here too, through close(). Ignoring the event keeps the window and its
// answers; Cancel is the default, so a stray Enter loses nothing.
void ExerciseWindow::closeEvent(QCloseEvent* event) {
  if (Unsaved() &&
      QMessageBox::question(this, qi18n("Ćwiczenie"),
                            qi18n("Odpowiedzi nie zostały zapisane. Zamknąć ćwiczenie mimo to?"),
                            QMessageBox::Close | QMessageBox::Cancel,
                            QMessageBox::Cancel) != QMessageBox::Close) {
    event->ignore();
    return;
  }
  event->accept();
}

ExerciseSetup ExerciseWindow::typed_setup() const {
  ExerciseSetup setup;
  setup.n = size_->value();
  setup.seed = uint64_t(seed_->value());
  setup.count = count_->value();
  // Tidied here, so that the name check, the attempt count and the questions all work from the
  // same text. The attempt is left for Begin to fill in.
  setup.student = tidy_student_name(student_->text().toStdString());
  setup.results_at_end = results_at_end_->isChecked();
  setup.with_aids = with_aids_->isChecked();
  return setup;
}

void ExerciseWindow::show_next_attempt() {
  const ExerciseSetup setup = typed_setup();
  // Only clears the refusal once the name is fit; Begin is what sets it, so a student still typing
  // is not told off. For an unfit name no attempt is looked up.
  if (!student_name_refusal(setup.student)) say(student_refusal_, {});
  say(attempt_, student_name_refusal(setup.student) ? qi18n("znana po wpisaniu imienia i nazwiska")
                                                    : QString::number(NextAttempt(setup)));
}

void ExerciseWindow::keyPressEvent(QKeyEvent* event) {
  // The button is visible only for a yes-or-no question and enabled only until its verdict, so
  // these two tests keep T and N from acting at other times.
  const bool asked = pages_->currentIndex() == 1 && yes_->isVisible() && yes_->isEnabled();
  // Shift and the keypad flag are let through, so a capital T counts too; Ctrl+T or Alt+T goes on
  // to the base class.
  const bool bare = !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
  if (asked && bare && (event->key() == Qt::Key_T || event->key() == Qt::Key_N)) {
    Answer({event->key() == Qt::Key_T ? Exercise::Answer::Kind::Yes : Exercise::Answer::Kind::No});
    return;
  }
  QWidget::keyPressEvent(event);
}

void ExerciseWindow::Begin() {
  ExerciseSetup setup = typed_setup();
  // The name is checked before anything is counted or shut, so a refused start uses up no attempt.
  if (const std::optional<std::string> refusal = student_name_refusal(setup.student)) {
    say(student_refusal_, QString::fromStdString(*refusal));
    student_->setFocus();
    return;
  }
  say(student_refusal_, {});
  // Counted as it begins, so that leaving an attempt halfway does not give its questions again.
  setup.attempt = BeginAttempt(setup);
  saved_ok_ = false;
  // The setup must hold its attempt number by now, as the questions depend on it.
  exercise_.emplace(setup, now_text("dd.MM.yyyy, HH:mm:ss").toStdString());
  // Answer opens the book after the last question without looking at with_aids; where it was not
  // shut here, that call does nothing.
  if (!setup.with_aids) ClosedBook::Instance().Close(this);
  try {
    board_->SetSize(size_->value());
  } catch (const Exception& error) {
    // The questions say what the board holds in words too: the exercise goes on without it.
    if (Application) Application->ShowException(error);
  }
  pages_->setCurrentIndex(1);
  show_question();
}

void ExerciseWindow::show_question() {
  const ExerciseQuestion& asked = exercise_->question();
  graded_ = false;
  board_->ShowMarks(BoardMarks::QueensOnly(exercise_->n(), asked.columns.data(), asked.queens),
                    false);
  // The asked square is set for every kind, with 0 where there is no row or column to point at, so
  // that the previous question's square does not stay marked.
  switch (asked.kind) {
    case ExerciseKind::Promising:
    case ExerciseKind::Attacker:
      board_->SetAsked(asked.row, asked.column);
      break;
    case ExerciseKind::NextQueen:
      board_->SetAsked(asked.row, 0);
      break;
    default:
      board_->SetAsked(0, 0);
  }
  // at() counts from 0: with 10 questions the first reads "Pytanie 1 z 10", and at 9 the button
  // below is named "Podsumowanie".
  say(progress_,
      qi18n("Pytanie %1 z %2 · %3, próba %4", exercise_->at() + 1, exercise_->questions().size(),
            QString::fromStdString(exercise_->setup().student), exercise_->setup().attempt));
  say(question_, QString::fromStdString(asked.text));
  const bool number = asked.takes_number();
  // Enabled again each time, because Answer disables all four controls after a verdict.
  for (QWidget* answer : {static_cast<QWidget*>(yes_), static_cast<QWidget*>(no_)}) {
    answer->setVisible(!number);
    answer->setEnabled(true);
  }
  for (QWidget* answer : {static_cast<QWidget*>(typed_), static_cast<QWidget*>(give_)}) {
    answer->setVisible(number);
    answer->setEnabled(true);
  }
  typed_->clear();
  say(feedback_, {});
  next_->setEnabled(false);
  next_->setText(exercise_->at() + 1 == exercise_->questions().size() ? qi18n("&Podsumowanie")
                                                                      : qi18n("&Dalej"));
  (number ? static_cast<QWidget*>(typed_) : yes_)->setFocus();
}

void ExerciseWindow::answer_typed() {
  bool read = false;
  const qlonglong number = typed_->text().trimmed().toLongLong(&read);
  // An empty field or "abc" is not graded: the message shows and the student may type again.
  // Whether a number fits the question is left to Grade.
  if (!read) {
    say(feedback_, qi18n("Wpisz liczbę."));
    return;
  }
  Answer({Exercise::Answer::Kind::Number, int64_t(number)});
}

void ExerciseWindow::Answer(const Exercise::Answer& answer) {
  // Each question is graded once: after its verdict only "Dalej" goes on.
  if (!exercise_ || exercise_->over() || graded_) return;
  // From here question() may already be the next one while the screen still shows the one graded,
  // so the question's labels are not rewritten until Next.
  const Exercise::Graded graded = exercise_->Grade(answer, now_text("HH:mm:ss").toStdString());
  say(feedback_, QString::fromStdString(graded.feedback));
  // A refused answer leaves graded_ false and the controls enabled, so the same question can be
  // answered again.
  if (graded.refused) return;
  graded_ = true;
  if (exercise_->over()) {
    // The end is the moment of the last verdict, not of opening the summary, however long the
    // student waits before going on.
    ended_ = now_text("dd.MM.yyyy, HH:mm:ss");
    ClosedBook::Instance().Open(this);
  }
  for (QWidget* control : {static_cast<QWidget*>(yes_), static_cast<QWidget*>(no_),
                           static_cast<QWidget*>(typed_), static_cast<QWidget*>(give_)})
    control->setEnabled(false);
  next_->setEnabled(true);
  next_->setDefault(true);
  // The button is enabled before this, since a disabled widget cannot take the focus.
  next_->setFocus();
}

void ExerciseWindow::Next() {
  // Without a verdict there is nowhere to go; this also covers calls that do not come from the
  // button, which is disabled until then.
  if (!exercise_ || !graded_) return;
  if (exercise_->over()) {
    show_summary();
  } else {
    show_question();
  }
}
