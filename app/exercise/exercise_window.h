#pragma once

#include <QWidget>
#include <memory>
#include <optional>

#include "exercise.h"
#include "exercise_setup.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class StepBoardView;

// "Ćwiczenie", for a lab: the teacher gives the board, a seed and the number of questions, and
// each student, by name, gets questions of his own, new ones at each attempt, each on a board of
// its own, the walk between them unseen; the right answer shows after each or only in the
// summary. While it runs the program's other answers are shut, unless the teacher allows them.
// At the end a summary with a check code, written to a file only when the student asks
// ("Zapisz wynik…").
class ExerciseWindow : public QWidget {
  Q_OBJECT

 public:
  using Start = ExerciseNumbers;
  // At the start page, its fields filled from `start`.
  ExerciseWindow(QWidget* parent, const Start& start);

  // As "Rozpocznij" does, with the fields as they stand; a name missing or unfit is refused
  // with a message beside it.
  void Begin();
  // As the answer's buttons and field do; an answer outside the question is refused.
  void Answer(const Exercise::Answer& answer);
  // As "Dalej" does: the next question, or the summary after the last.
  void Next();
  const Exercise* Current() const { return exercise_ ? &*exercise_ : nullptr; }
  // Answers given that no file holds.
  bool Unsaved() const;
  QString SummaryText() const;
  // Writes the summary as PDF or text by the name's suffix; false, with a message, where that
  // fails.
  bool SaveSummary(const QString& file_name);

 protected:
  // Closing with answers given and not saved asks first.
  void closeEvent(QCloseEvent* event) override;
  // T and N answer a yes-or-no question, as they do in "Sprawdź się".
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* start_page();
  QWidget* question_page();
  QWidget* summary_page();
  void show_question();
  void show_summary();
  void answer_typed();
  void ask_for_file();
  ExerciseSetup typed_setup() const;
  void show_next_attempt();

  QStackedWidget* pages_ = nullptr;
  QSpinBox* size_ = nullptr;
  QSpinBox* seed_ = nullptr;
  QSpinBox* count_ = nullptr;
  QLineEdit* student_ = nullptr;
  QLabel* student_refusal_ = nullptr;  // why the name typed is none
  QLabel* attempt_ = nullptr;
  QCheckBox* results_at_end_ = nullptr;
  QCheckBox* with_aids_ = nullptr;
  StepBoardView* board_ = nullptr;
  QLabel* progress_ = nullptr;
  QLabel* question_ = nullptr;
  QPushButton* yes_ = nullptr;
  QPushButton* no_ = nullptr;
  QLineEdit* typed_ = nullptr;
  QPushButton* give_ = nullptr;
  QLabel* feedback_ = nullptr;
  QPushButton* next_ = nullptr;
  QPlainTextEdit* summary_ = nullptr;
  QLabel* saved_ = nullptr;
  std::optional<Exercise> exercise_;
  bool graded_ = false;  // the question shown has its verdict
  QString ended_;
  bool saved_ok_ = false;  // the summary is in a file
};
