/*
 * Accepts files by extension and loads them through the shared BitmapCache.
 */
#include "t_picture.h"

#include <algorithm>
#include <cctype>

#include "bitmap_cache.h"
#include "exceptions.h"

namespace {

std::string lower_extension(const std::string& file_name) {
  const size_t slash = file_name.find_last_of('/');
  const size_t dot = file_name.find_last_of('.');
  // A dot before the last slash belongs to a directory: "/a.b/pic" has no extension.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string extension = file_name.substr(dot);
  // tolower needs an unsigned value; a negative char would be undefined behaviour.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

}  // namespace

void TBitmap::LoadFromFile(const std::string& file_name, const FitToShown& fit) {
  *this = BitmapCache::Instance().Load(file_name, fit);
}

void TPicture::LoadFromFile(const std::string& file_name, const FitToShown& fit) {
  const std::string extension = lower_extension(file_name);
  if (extension != ".bmp") {
    throw EInvalidGraphic("Unknown picture file extension (" + extension + ")");
  }
  // Loaded aside first, so an exception leaves bitmap_ as it was.
  TBitmap loaded;
  loaded.LoadFromFile(file_name, fit);
  bitmap_ = std::move(loaded);
}
