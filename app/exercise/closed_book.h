#pragma once

#include <QObject>
#include <QString>

// While an exercise runs without aids, the program's other answers stay shut: the step window
// does not open and the main window hides its counts. One for the program, since the exercise
// and the windows it shuts are made apart.
class ClosedBook : public QObject {
  Q_OBJECT

 public:
  static ClosedBook& Instance();
  bool Closed() const { return by_ != nullptr; }
  // `exercise` runs; opened again by it, or when it is gone.
  void Close(QObject* exercise);
  void Open(QObject* exercise);
  // Why a window refuses, in Polish.
  static QString Reason();

 signals:
  void changed(bool closed);

 private:
  QObject* by_ = nullptr;
};
