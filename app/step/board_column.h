#pragma once

#include <QString>
#include <QWidget>

#include "step_session.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSlider;
class QuizPanel;
class StepBoard;
class StepBoardView;

// The step window's board with the state in words under it and a player's controls: the
// steps, their size, the speed and the attacked squares; and the quiz on the steps.
class BoardColumn : public QWidget {
  Q_OBJECT

 public:
  explicit BoardColumn(QWidget* parent);

  StepBoardView* Board() const { return board_; }
  QSlider* Speed() const { return speed_; }
  QuizPanel* Quiz() const { return quiz_; }
  // The question of "Sprawdź się" under the words of the step, or none.
  void ShowQuiz(bool on);
  StepSession::StepSize ChosenStepSize() const;

  // `announce`: a screen reader hears of the change.
  void ShowBoard(const StepBoard& board, bool announce);
  void ShowTexts(const QString& status, const QString& explanation, bool announce);
  QString Status() const;
  QString Explanation() const;
  // Which ends the walk stands at, and whether it plays.
  void ShowPlayer(bool at_start, bool at_end, bool playing);
  // The speed the slider stands for, in words.
  void ShowSpeed(double nodes_a_second);

 signals:
  void toStart();
  void back();
  void playOrPause();
  void forward();
  void toEnd();
  void speedChanged(int position);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void add_controls();
  // The buttons' words, or their icons alone where the column is too narrow for the words.
  void label_buttons();
  void size_texts();

  StepBoardView* board_ = nullptr;
  QLabel* status_ = nullptr;
  QLabel* explanation_ = nullptr;
  QScrollArea* texts_ = nullptr;
  bool playing_ = false;
  QPushButton* start_ = nullptr;
  QPushButton* back_ = nullptr;
  QPushButton* play_ = nullptr;
  QPushButton* forward_ = nullptr;
  QPushButton* end_ = nullptr;
  QComboBox* step_size_ = nullptr;
  QSlider* speed_ = nullptr;
  QLabel* speed_label_ = nullptr;
  QCheckBox* attacks_ = nullptr;
  QuizPanel* quiz_ = nullptr;
};
