#pragma once

#include <QWidget>

#include "step_quiz.h"

class QLabel;
class StepModel;
class QPushButton;

// "Sprawdź się" under the board, with the state in words: the score, the question waiting with
// the answers it takes, the number typed so far and the feedback on the last answer. A screen
// reader hears the question, the feedback and the score as they change.
class QuizPanel : public QWidget {
  Q_OBJECT

 public:
  explicit QuizPanel(QWidget* parent);

  // Shown while the mode is on; each turn starts without feedback.
  void SetOn(bool on);
  // The question waiting, or none; `at_end`: the walk is over, and no question is left.
  void ShowQuestion(const StepQuiz& quiz, bool at_end);
  // The number typed so far as the answer to the question shown.
  void ShowTyped(const QString& typed);
  void ShowFeedback(const QString& feedback);
  // All of the above as the model stands: on or off, the question, the number typed and the
  // feedback. True where the mode was turned on or off, and the panel's height changed.
  bool Follow(const StepModel& model);

 signals:
  void answered(StepQuiz::Answer answer);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  QLabel* score_ = nullptr;
  QLabel* question_ = nullptr;
  QPushButton* yes_ = nullptr;
  QPushButton* no_ = nullptr;
  QPushButton* nowhere_ = nullptr;
  QLabel* typed_ = nullptr;
  QLabel* feedback_ = nullptr;
  void keep_answers_in_place();
  QString shown_text_;
  QString number_;  // what the number typed stands for
  bool on_ = false;
  std::string feedback_shown_;
};
