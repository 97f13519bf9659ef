#include "program_icon.h"

#include <QImage>
#include <QPixmap>

#include "board_art.h"

QIcon program_icon() {
  // Drawn once; the sizes a window's icon is shown at, larger ones scaled from the largest.
  static const QIcon icon = [] {
    QIcon drawn;
    for (int size : {16, 24, 32, 48, 64}) {
      const std::vector<uint32_t> pixels = draw_icon(size);
      const QImage image(reinterpret_cast<const uchar*>(pixels.data()), size, size, size * 4,
                         QImage::Format_ARGB32);
      drawn.addPixmap(QPixmap::fromImage(image.copy()));
    }
    return drawn;
  }();
  return icon;
}
