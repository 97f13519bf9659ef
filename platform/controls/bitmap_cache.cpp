#include "bitmap_cache.h"

#include <QPainter>

#include "bmp_decoder.h"

namespace {

// No valid bitmap within the pixel limit comes near this size.
constexpr size_t kMaxBitmapFileSize = size_t{1} << 28;
// The program shows four pictures at a size a board; these bound the rest.
constexpr size_t kMaxFiles = 16;
constexpr size_t kMaxFitsPerFile = 32;

QString key(QSize size) {
  return QString("%1 x %2").arg(size.width()).arg(size.height());
}

// The decoded pixels as an image, without copying them.
QImage image_of(DecodedImage decoded) {
  auto* pixels = new std::vector<uint32_t>(std::move(decoded.pixels));
  return QImage(
      reinterpret_cast<uchar*>(pixels->data()), decoded.width, decoded.height, decoded.width * 4,
      QImage::Format_RGB32, [](void* owned) { delete static_cast<std::vector<uint32_t>*>(owned); },
      pixels);
}

// Exactly the pixels that painting `whole` into `size` without smoothing gives.
QImage reduced(const QImage& whole, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(QRect(QPoint(0, 0), size), whole);
  return image;
}

}  // namespace

BitmapCache& BitmapCache::Instance() {
  static BitmapCache cache;
  return cache;
}

TBitmap BitmapCache::Load(const std::string& file_name, const FitToShown& fit) {
  RegularFile file(file_name, kMaxBitmapFileSize);
  Entry* entry = nullptr;
  if (auto found = entries_.find(file_name); found != entries_.end()) {
    if (found->second.identity == file.Identity()) {
      entry = &found->second;
    } else {
      entries_.erase(found);
    }
  }
  const auto target_of = [&](QSize size) { return fit ? fit(size) : size; };
  const auto fits_whole = [](QSize size, QSize target) {
    return size.width() <= target.width() && size.height() <= target.height();
  };
  if (entry) {
    if (entry->size.isEmpty()) return {};
    const QSize target = target_of(entry->size);
    if (!entry->whole.isNull() && fits_whole(entry->size, target))
      return {entry->whole, entry->size};
    if (const auto fitted = entry->fits.find(key(target)); fitted != entry->fits.end())
      return {fitted->second, entry->size};
  }

  // A file that fails to decode leaves no entry, so it fails the same way next time.
  const std::vector<uint8_t> bytes = file.Read();
  const QImage whole = bytes.empty() ? QImage() : image_of(decode_bmp(bytes.data(), bytes.size()));
  if (!entry) {
    if (entries_.size() >= kMaxFiles) entries_.erase(entries_.begin());
    entry = &entries_[file_name];
    entry->identity = file.Identity();
    entry->size = whole.size();
  }
  if (whole.isNull()) return {};
  const QSize target = target_of(entry->size);
  if (fits_whole(entry->size, target)) {
    entry->whole = whole;
    return {whole, entry->size};
  }
  if (entry->fits.size() >= kMaxFitsPerFile) entry->fits.erase(entry->fits.begin());
  const QImage fitted = reduced(whole, target);
  entry->fits[key(target)] = fitted;
  return {fitted, entry->size};
}
