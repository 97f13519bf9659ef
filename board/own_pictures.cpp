/*
 * Decides whether a picture file is byte for byte the one the program ships, and if so supplies
 * the same picture drawn at the requested size. shipped_bytes encodes the four reference files
 * once; own_picture_at compares against them and then draws with the same white and queen flags.
 * The references and the drawn images both stay in function statics for later calls.
 */
#include "own_pictures.h"

#include <QFile>
#include <array>
#include <map>
#include <utility>

#include "bmp_encoder.h"
#include "board_art.h"

namespace {

bool white(OwnPicture picture) {
  return picture == OwnPicture::WhiteSquare || picture == OwnPicture::WhiteQueen;
}

bool queen(OwnPicture picture) {
  return picture == OwnPicture::WhiteQueen || picture == OwnPicture::GreyQueen;
}

// The bytes of the file the program ships, as its drawing tool writes it.
const QByteArray& shipped_bytes(OwnPicture picture) {
  static const std::array<QByteArray, 4> files = [] {
    std::array<QByteArray, 4> bytes;
    for (int k = 0; k < 4; ++k) {
      const auto drawn = OwnPicture(k);
      const std::vector<uint8_t> encoded =
          encode_bmp24(kPictureSize, kPictureSize, draw_square(white(drawn), queen(drawn)));
      bytes[size_t(k)] =
          QByteArray(reinterpret_cast<const char*>(encoded.data()), qsizetype(encoded.size()));
    }
    return bytes;
  }();
  return files[size_t(picture)];
}

}  // namespace

std::optional<QImage> own_picture_at(const std::string& file_name, OwnPicture picture, int side) {
  if (side <= 0) return std::nullopt;
  const QByteArray& shipped = shipped_bytes(picture);
  QFile file(QString::fromStdString(file_name));
  // The size check spares reading a file that cannot match. The comparison comes before the lookup
  // of a drawn image, so a picture replaced on disk is noticed even when its size is cached.
  if (!file.open(QIODevice::ReadOnly) || file.size() != shipped.size() || file.readAll() != shipped)
    return std::nullopt;
  // A board's resizing asks for the same few sizes again and again.
  static std::map<std::pair<int, int>, QImage> drawn;
  QImage& image = drawn[{int(picture), side}];
  if (image.isNull()) {
    const std::vector<uint32_t> pixels = draw_square(white(picture), queen(picture), side);
    // QImage only borrows the pixel buffer, which ends with this block, hence the copy. A row
    // takes side * 4 bytes, 240 for side 60.
    image = QImage(reinterpret_cast<const uchar*>(pixels.data()), side, side, side * 4,
                   QImage::Format_RGB32)
                .copy();
  }
  return image;
}
