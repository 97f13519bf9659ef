/*
 * Turns decoded pixels into images and scales them without smoothing. The index map of
 * painted_from() is made by reduced() itself, so both choose the same source pixels.
 */
#include "bitmap_image.h"

#include <QPainter>

QImage image_of(DecodedImage decoded) {
  // QImage does not own a buffer passed to it. The vector therefore lives on the heap until the
  // cleanup function deletes it, when the last image sharing the buffer goes.
  auto* pixels = new std::vector<uint32_t>(std::move(decoded.pixels));
  return QImage(
      reinterpret_cast<uchar*>(pixels->data()), decoded.width, decoded.height, decoded.width * 4,
      QImage::Format_RGB32, [](void* owned) { delete static_cast<std::vector<uint32_t>*>(owned); },
      pixels);
}

QImage reduced(const QImage& whole, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(QRect(QPoint(0, 0), size), whole);
  return image;
}

// A line of pixels numbered by their place, painted and read back.
std::vector<int> painted_from(int source, int target, bool vertical) {
  const auto size = [vertical](int n) { return vertical ? QSize(1, n) : QSize(n, 1); };
  QImage numbered(size(source), QImage::Format_RGB32);
  // Pixel 300 gets the value 300. The format sets the top byte to 0xFF, so the mask below removes
  // it on reading back, leaving 24 bits for the place.
  for (int i = 0; i < source; ++i) numbered.setPixel(vertical ? 0 : i, vertical ? i : 0, uint(i));
  const QImage shown = reduced(numbered, size(target));
  std::vector<int> from(static_cast<size_t>(target));
  for (int i = 0; i < target; ++i)
    from[size_t(i)] = int(shown.pixel(vertical ? 0 : i, vertical ? i : 0) & 0xFFFFFF);
  return from;
}
