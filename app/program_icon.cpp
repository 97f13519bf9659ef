/*
 * Draws the icon afresh at each size from 16 to 256 pixels.
 */
#include "program_icon.h"

#include <QImage>
#include <QPixmap>

#include "board_art.h"

QIcon program_icon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    const std::vector<uint32_t> pixels = draw_icon(size);
    const QImage image(reinterpret_cast<const uchar*>(pixels.data()), size, size, size * 4,
                       QImage::Format_ARGB32);
    // The image borrows the vector's memory, which ends with this pass, hence the copy.
    icon.addPixmap(QPixmap::fromImage(image.copy()));
  }
  return icon;
}
