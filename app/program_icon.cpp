#include "program_icon.h"

#include <QImage>

namespace {

// '.' grey square, '#' black outline, 'o' white body.
const char* const kRook[32] = {
    "................................", "................................",
    "................................", "................................",
    ".......####..####..####.........", ".......#oo#..#oo#..#oo#.........",
    ".......#oo####oo####oo#.........", ".......#oooooooooooooo#.........",
    ".......#oooooooooooooo#.........", ".......################.........",
    "........#oooooooooooo#..........", ".........#oooooooooo#...........",
    ".........#oooooooooo#...........", ".........#oooooooooo#...........",
    ".........#oooooooooo#...........", ".........#oooooooooo#...........",
    ".........#oooooooooo#...........", ".........#oooooooooo#...........",
    ".........#oooooooooo#...........", ".........#oooooooooo#...........",
    "........#oooooooooooo#..........", ".......################.........",
    ".......#oooooooooooooo#.........", "......#oooooooooooooooo#........",
    ".....####################.......", ".....#oooooooooooooooooo#.......",
    ".....#oooooooooooooooooo#.......", ".....####################.......",
    "................................", "................................",
    "................................", "................................",
};

}  // namespace

QIcon program_icon() {
  QImage image(32, 32, QImage::Format_RGB32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const char c = kRook[y][x];
      image.setPixel(x, y,
                     c == '#'   ? qRgb(0, 0, 0)
                     : c == 'o' ? qRgb(255, 255, 255)
                                : qRgb(128, 128, 128));
    }
  }
  return QIcon(QPixmap::fromImage(image));
}
