#pragma once

#include <QWidget>

#include "place_view.h"
#include "step_quiz.h"

class QHBoxLayout;
class QLabel;
class QPushButton;

// "Sprawdź się" under the board, with the state in words: the score, the question waiting with
// the answers it takes, the number typed so far and the feedback on the last answer. A screen
// reader hears the question, the feedback and the score as they change.
class QuizPanel : public QWidget {
  Q_OBJECT

 public:
  explicit QuizPanel(QWidget* parent);

  // The quiz as the view shows it: on or off, the score, the question waiting with its answers,
  // the number typed and the feedback. True where the mode was turned on or off, and the
  // panel's height changed.
  bool follow(const PlaceView& view);
  // Beside a presentation's board: the score in the row of the answers, under the question, in
  // `score_font`.
  void SetCompact();
  void SetScoreFont(const QFont& font);

 signals:
  void answered(StepQuiz::Answer answer);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  QLabel* score_ = nullptr;
  QHBoxLayout* answers_ = nullptr;
  QLabel* question_ = nullptr;
  QPushButton* yes_ = nullptr;
  QPushButton* no_ = nullptr;
  QPushButton* nowhere_ = nullptr;
  QLabel* typed_ = nullptr;
  QLabel* feedback_ = nullptr;
  void keep_answers_in_place();
  void show_question(const QuizView& quiz);
  std::string shown_text_;
  bool on_ = false;
  std::string feedback_shown_;
};
