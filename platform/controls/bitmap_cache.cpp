#include "bitmap_cache.h"

#include <QPainter>
#include <memory>
#include <optional>

#include "bmp_decoder.h"

namespace {

// No valid bitmap within the pixel limit comes near this size.
constexpr size_t kMaxBitmapFileSize = size_t{1} << 28;
// The program shows four pictures at a size a board; these bound the rest.
constexpr size_t kMaxFiles = 16;
constexpr size_t kMaxFitsPerFile = 32;
// From this size on a picture is read only where it is shown; all its headers lie in the head.
constexpr size_t kSparseFrom = size_t{1} << 20;
constexpr size_t kHeadBytes = size_t{1} << 16;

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

// Which of `source` pixels painting without smoothing shows at each of `target`, as the
// painting itself maps them: a line of pixels numbered by their place, painted and read back.
// The mapping of each direction depends on that direction's sizes only.
std::vector<int> painted_from(int source, int target, bool vertical) {
  const auto size = [vertical](int n) { return vertical ? QSize(1, n) : QSize(n, 1); };
  QImage numbered(size(source), QImage::Format_RGB32);
  for (int i = 0; i < source; ++i) numbered.setPixel(vertical ? 0 : i, vertical ? i : 0, uint(i));
  const QImage shown = reduced(numbered, size(target));
  std::vector<int> from(static_cast<size_t>(target));
  for (int i = 0; i < target; ++i)
    from[size_t(i)] = int(shown.pixel(vertical ? 0 : i, vertical ? i : 0) & 0xFFFFFF);
  return from;
}

// A large uncompressed picture shown smaller than it is, read and decoded only where it is
// shown: its headers and the rows painted. None for another kind of file, or one that shrank
// while being read; reading it whole then gives the same picture or the same error.
std::optional<QImage> read_shown(RegularFile& file, QSize& size, const FitToShown& fit) {
  const size_t length = size_t(file.Identity().size);
  if (!fit || length < kSparseFrom) return std::nullopt;
  // Left uninitialised, so that the parts never read are never touched.
  const std::unique_ptr<uint8_t[]> bytes(new uint8_t[length]);
  const size_t head = std::min(length, kHeadBytes);
  if (file.ReadAt(0, head, bytes.get()) != head) return std::nullopt;
  const BmpLayout layout = bmp_layout(bytes.get(), length);
  const QSize whole(layout.width, layout.height), target = fit(whole);
  if (layout.compressed || (whole.width() <= target.width() && whole.height() <= target.height()))
    return std::nullopt;
  const Sample sample{painted_from(whole.width(), target.width(), false),
                      painted_from(whole.height(), target.height(), true)};
  const uint64_t stride = layout.row_stride;
  if (layout.pixel_offset <= length &&
      stride * uint64_t(layout.height) <= length - layout.pixel_offset) {
    for (int row : sample.rows) {
      const uint64_t at =
          layout.pixel_offset + stride * uint64_t(layout.top_down ? row : layout.height - 1 - row);
      if (file.ReadAt(at, stride, bytes.get() + at) != stride) return std::nullopt;
    }
  }
  size = whole;
  return image_of(decode_bmp(bytes.get(), length, sample));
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
  const auto remember = [&](QSize size) -> Entry& {
    if (!entry) {
      if (entries_.size() >= kMaxFiles) entries_.erase(entries_.begin());
      entry = &entries_[file_name];
      entry->identity = file.Identity();
      entry->size = size;
    }
    return *entry;
  };
  const auto fitted = [&](const QImage& image) -> TBitmap {
    if (entry->fits.size() >= kMaxFitsPerFile) entry->fits.erase(entry->fits.begin());
    entry->fits[key(target_of(entry->size))] = image;
    return {image, entry->size};
  };
  QSize shown_size;
  if (const std::optional<QImage> shown = read_shown(file, shown_size, fit)) {
    remember(shown_size);
    return fitted(*shown);
  }
  const std::vector<uint8_t> bytes = file.Read();
  const QImage whole = bytes.empty() ? QImage() : image_of(decode_bmp(bytes.data(), bytes.size()));
  Entry& kept = remember(whole.size());
  if (whole.isNull()) return {};
  if (fits_whole(kept.size, target_of(kept.size))) {
    kept.whole = whole;
    return {whole, kept.size};
  }
  return fitted(reduced(whole, target_of(kept.size)));
}
