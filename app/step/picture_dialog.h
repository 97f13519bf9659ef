#pragma once

#include <QDialog>

#include "step_picture.h"

class QCheckBox;
class QComboBox;

// The choices of "Zapisz obraz…": the picture's size and whether the step's words go under it.
class PictureDialog : public QDialog {
 public:
  // `own`: the window's picture's size.
  PictureDialog(QWidget* parent, QSize own, const PictureChoice& initial);
  PictureChoice Choice() const;

 private:
  QComboBox* size_;
  QCheckBox* texts_;
};
