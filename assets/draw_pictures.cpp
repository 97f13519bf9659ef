// Draws the board's four pictures and the program's icons into a folder:
//   draw_pictures FOLDER
// writes pole_biale.bmp, pole_szare.bmp, krolowa_biala.bmp and krolowa_szara.bmp there, and
// icons/SIZExSIZE/krolowe.png for each size of the desktop's icon theme.
#include <QDir>
#include <QImage>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bmp_encoder.h"
#include "board_art.h"

namespace {

// `pixels` must hold kPictureSize x kPictureSize values. A failed open leaves the stream failed
// and makes the write do nothing, so the test at the end catches it.
bool write_bmp(const std::string& path, const std::vector<uint32_t>& pixels) {
  const std::vector<uint8_t> bytes = encode_bmp24(kPictureSize, kPictureSize, pixels);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return bool(out);
}

bool write_icon(const std::string& folder, int size) {
  const std::vector<uint32_t> pixels = draw_icon(size);
  // The image borrows the vector's memory without copying, so `pixels` must outlive it. Each
  // 0xAARRGGBB value is one ARGB32 pixel, hence rows of size * 4 bytes.
  const QImage image(reinterpret_cast<const uchar*>(pixels.data()), size, size, size * 4,
                     QImage::Format_ARGB32);
  // One arg() fills both places: 16 gives icons/16x16.
  const QString dir = QString::fromStdString(folder) + QString("/icons/%1x%1").arg(size);
  // Saving creates no folders, so the path is made first; mkpath also succeeds where it already
  // exists.
  return QDir().mkpath(dir) && image.save(dir + "/krolowe.png", "PNG");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_pictures FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  // FOLDER must exist beforehand, as a file stream does not create it. The first failure skips all
  // later files, icons included, but leaves those already written.
  bool ok = write_bmp(folder + "/pole_biale.bmp", draw_square(true, false)) &&
            write_bmp(folder + "/pole_szare.bmp", draw_square(false, false)) &&
            write_bmp(folder + "/krolowa_biala.bmp", draw_square(true, true)) &&
            write_bmp(folder + "/krolowa_szara.bmp", draw_square(false, true));
  for (int size : {16, 24, 32, 48, 64, 128, 256}) ok = ok && write_icon(folder, size);
  if (!ok) std::fprintf(stderr, "draw_pictures: cannot write into %s\n", folder.c_str());
  return ok ? 0 : 1;
}
