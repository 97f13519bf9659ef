#pragma once

#include <QString>
#include <QWidget>
#include <string>

#include "player_buttons.h"
#include "step_session.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QuizPanel;
class BoardMarks;
class StepBoardView;
class StepModel;
class VerticalScroller;

// The step window's board with the state in words under it and a player's controls: the
// steps, and apart from them their size, the speed and the attacked squares; and the quiz on the
// steps. It follows
// the model and gives it the steps asked for.
class BoardColumn : public QWidget {
  Q_OBJECT

 public:
  BoardColumn(StepModel& model, QWidget* parent);

  StepBoardView* Board() const { return board_; }
  // The board `side` pixels square, at the column's top.
  void SetBoardSide(int side);
  // The step's size, the speed and the attacked squares, for the window to place.
  QWidget* Settings() const { return settings_; }
  // The height the words and the player under the board take in `font`.
  static int RoomUnderBoard(const QFont& font);
  QSlider* Speed() const { return speed_; }
  QuizPanel* Quiz() const { return quiz_; }

 protected:
 private:
  void add_controls();
  void follow();
  // Which ends the walk stands at, and whether it plays.
  void show_player();
  // The question of "Sprawdź się" under the words of the step while it is on, the number typed
  // and the feedback on the last answer.
  void show_quiz();
  // The speed the slider stands for, in words.
  void show_speed();
  // "Odtwarzaj" or "Wstrzymaj", as it plays.
  void label_play();

  StepModel& model_;
  StepBoardView* board_ = nullptr;
  QLabel* status_ = nullptr;
  QLabel* explanation_ = nullptr;
  VerticalScroller* texts_ = nullptr;
  bool playing_ = false;
  PlayerButtons player_;
  QComboBox* step_size_ = nullptr;
  QSlider* speed_ = nullptr;
  QLabel* speed_label_ = nullptr;
  QCheckBox* attacks_ = nullptr;
  QWidget* settings_ = nullptr;
  QuizPanel* quiz_ = nullptr;
  const WalkKind* kind_ = &walk_kind(kDefaultMethod);  // whose checks the step and speed name
};
