#pragma once

#include <QColor>
#include <QFont>
#include <string>

#include "t_control.h"

// A single-line, left-aligned text that sizes itself to its text.
class TLabel : public TGraphicControl {
 public:
  explicit TLabel(TComponent* owner);
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  // A font of its own instead of the parent's.
  void SetFont(const QFont& font, const QColor& color);
  void Paint(QPainter& painter) override;
  void SetParent(TWinControl* parent) override;

 private:
  void AutoSize();

  std::string caption_;
  bool own_font_ = false;
  QFont font_;
  QColor color_;
};
