/*
 * Measures a caption with its own or its parent's font, sets the control's size from that, and
 * paints it in the same font.
 */
#include "t_label.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include "colors.h"

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner), color_(clWindowText) {}

void TLabel::SetParent(TWinControl* parent) {
  TGraphicControl::SetParent(parent);
  // A caption or font set before there was a parent could not be measured, so the size is worked
  // out now.
  AutoSize();
}

void TLabel::SetCaption(const std::string& caption) {
  caption_ = caption;
  AutoSize();
  Invalidate();
  AnnounceChange();
}

void TLabel::SetFont(const QFont& font, const QColor& color) {
  own_font_ = true;
  font_ = font;
  color_ = color;
  AutoSize();
}

void TLabel::AutoSize() {
  if (!parent_ || !parent_->Widget()) return;
  const QFont font = own_font_ ? font_ : parent_->Widget()->font();
  const QFontMetrics metrics(font);
  const QString text = QString::fromStdString(caption_);
  // The position stays; only width and height follow the text.
  SetBounds(Left(), Top(), metrics.horizontalAdvance(text), metrics.height());
}

void TLabel::Paint(QPainter& painter) {
  painter.setFont(own_font_ || !parent_ ? font_ : parent_->Widget()->font());
  painter.setPen(enabled_ ? color_ : clBtnShadow);
  painter.drawText(QRect(0, 0, Width(), Height()),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   QString::fromStdString(caption_));
}
