#pragma once

#include <QWidget>

class LessonModel;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class StepModel;

// "Lekcja": the lesson's file, opened and saved, and its stops: added at the node shown, gone
// to, moved, removed, and each one's note edited in place. It follows the lesson's model and
// takes the node from the walk's.
class LessonPanel : public QWidget {
  Q_OBJECT

 public:
  LessonPanel(LessonModel& lesson, StepModel& walk, QWidget* parent);

 signals:
  void open();
  void save();
  void saveAs();
  // Go to stop `index`.
  void goToStop(int index);

 private:
  void follow();
  int selected() const;

  LessonModel& lesson_;
  StepModel& walk_;
  QLabel* file_ = nullptr;
  QListWidget* stops_ = nullptr;
  QPlainTextEdit* note_ = nullptr;
  QLabel* said_ = nullptr;
  QPushButton* remove_ = nullptr;
  QPushButton* up_ = nullptr;
  QPushButton* down_ = nullptr;
  QPushButton* go_ = nullptr;
};
