#pragma once

#include <string>

#include "t_control.h"
#include "t_picture.h"

// A picture control painted by its parent. With Stretch and Proportional on, the picture is
// scaled into the control keeping its shape, from the top-left corner, without smoothing.
class TImage : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;

  const TPicture& Picture() const { return picture_; }
  void LoadPicture(const std::string& file_name);
  void ClearPicture();
  // Drawing is always opaque: every pixel of the picture is painted.
  bool Stretch = false;
  bool Proportional = false;
  bool Center = false;
  // Column and row from 1 when the picture is a cell of a board; read as a table's cell.
  QPoint GridCell;

  // The rectangle the picture is drawn into, relative to the control.
  QRect DrawRect() const { return DrawRectFor(QSize(picture_.Width(), picture_.Height())); }
  void Paint(QPainter& painter) override;

 private:
  QRect DrawRectFor(QSize picture) const;
  TPicture picture_;
};
