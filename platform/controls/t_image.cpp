/*
 * Loads a picture, works out the rectangle it fills in the control, and paints it there.
 * DrawRectFor serves both loading and painting, so the size the pixels are reduced to follows the
 * rectangle they are drawn in. A load that throws skips the repaint and the announcement.
 */
#include "t_image.h"

#include <QPainter>
#include <QWidget>
#include <cmath>

void TImage::LoadPicture(const std::string& file_name) {
  // Of a large picture only as many pixels are kept as the cell shows, in device pixels.
  const double scale = parent_ ? parent_->Widget()->devicePixelRatioF() : 1.0;
  picture_.LoadFromFile(file_name, [this, scale](QSize picture) {
    const QRect drawn = DrawRectFor(picture);
    // Rounded up, so 101 units at a scale of 1.25 keep 127 pixels, not 126.
    return QSize(static_cast<int>(std::ceil(drawn.width() * scale)),
                 static_cast<int>(std::ceil(drawn.height() * scale)));
  });
  Invalidate();
  AnnounceChange();
}

void TImage::ClearPicture() {
  picture_.Clear();
  Invalidate();
  AnnounceChange();
}

QRect TImage::DrawRectFor(QSize picture) const {
  const int w = picture.width(), h = picture.height();
  if (!Stretch) {
    return Center ? QRect((Width() - w) / 2, (Height() - h) / 2, w, h) : QRect(0, 0, w, h);
  }
  if (w <= 0 || h <= 0 || !Proportional) return QRect(0, 0, Width(), Height());
  const double aspect = static_cast<double>(w) / h;
  int drawn_w = Width(), drawn_h = Height();
  // A 200 x 100 picture in an 80 x 80 control has aspect 2 and is drawn 80 x 40.
  if (w > h) {
    drawn_h = static_cast<int>(Width() / aspect);
  } else {
    drawn_w = static_cast<int>(Height() * aspect);
  }
  if (!Center) return QRect(0, 0, drawn_w, drawn_h);
  return QRect((Width() - drawn_w) / 2, (Height() - drawn_h) / 2, drawn_w, drawn_h);
}

void TImage::Paint(QPainter& painter) {
  if (picture_.Empty()) return;  // an empty picture paints nothing: what lies beneath shows
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(DrawRect(), picture_.Bitmap().Image());
}
