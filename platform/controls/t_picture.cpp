#include "t_picture.h"

#include <algorithm>
#include <cctype>

#include "bmp_decoder.h"
#include "exceptions.h"
#include "file_reader.h"

namespace {

// No valid bitmap within the pixel limit comes near this size.
constexpr size_t kMaxBitmapFileSize = size_t{1} << 28;

std::string lower_extension(const std::string& file_name) {
  const size_t slash = file_name.find_last_of('/');
  const size_t dot = file_name.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string extension = file_name.substr(dot);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

}  // namespace

void TBitmap::LoadFromFile(const std::string& file_name) {
  const std::vector<uint8_t> bytes = read_regular_file(file_name, kMaxBitmapFileSize);
  if (bytes.empty()) {
    image_ = QImage();
    return;
  }
  DecodedImage decoded = decode_bmp(bytes.data(), bytes.size());
  QImage image(decoded.width, decoded.height, QImage::Format_RGB32);
  for (int y = 0; y < decoded.height; ++y) {
    std::copy_n(decoded.pixels.begin() + static_cast<ptrdiff_t>(size_t(y) * size_t(decoded.width)),
                decoded.width, reinterpret_cast<uint32_t*>(image.scanLine(y)));
  }
  image_ = std::move(image);
}

void TPicture::LoadFromFile(const std::string& file_name) {
  const std::string extension = lower_extension(file_name);
  if (extension != ".bmp") {
    throw EInvalidGraphic("Unknown picture file extension (" + extension + ")");
  }
  TBitmap loaded;
  loaded.LoadFromFile(file_name);
  bitmap_ = std::move(loaded);
}
