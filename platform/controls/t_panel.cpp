/*
 * Builds two containers, each around a HostWidget that is given a lambda to paint its frame: a
 * bevel for one, an etched line with a caption for the other.
 */
#include "t_panel.h"

#include <QPainter>

#include "colors.h"

TPanel::TPanel(TComponent* owner)
    : TWinControl(owner), widget_(new HostWidget(this, [](QPainter& p, const QRect& r) {
        p.setPen(clBtnHighlight);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(clBtnShadow);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
      })) {
  widget_->setFocusPolicy(Qt::NoFocus);
}

TPanel::~TPanel() {
  // The QPointer turns null if Qt has already deleted the widget, and deleting null does nothing.
  delete widget_;
}

TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner) {
  widget_ = new HostWidget(this, [this](QPainter& p, const QRect& r) {
    const QFontMetrics metrics(widget_->font());
    const int middle = metrics.height() / 2;
    // The frame starts half a text height down, so its top line runs through the middle of the
    // caption.
    const QRect frame = r.adjusted(0, middle, -1, -1);
    p.setPen(clBtnShadow);
    p.drawRect(frame.adjusted(0, 0, -1, -1));
    p.setPen(clBtnHighlight);
    p.drawRect(frame.adjusted(1, 1, 0, 0));
    const QString text = QString::fromStdString(caption_);
    const QRect caption(8, 0, metrics.horizontalAdvance(text) + 4, metrics.height());
    // Filled first to break the frame line behind the text.
    p.fillRect(caption, clBtnFace);
    p.setPen(clWindowText);
    p.drawText(caption, Qt::AlignCenter, text);
  });
  widget_->setFocusPolicy(Qt::NoFocus);
}

TGroupBox::~TGroupBox() {
  delete widget_;
}

void TGroupBox::SetCaption(const std::string& caption) {
  caption_ = caption;
  widget_->update();
}
