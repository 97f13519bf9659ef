#include "bitmap_cache.h"

#include "bitmap_image.h"
#include "bmp_decoder.h"
#include "sampled_bmp_reader.h"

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

bool fits_whole(QSize size, QSize target) {
  return size.width() <= target.width() && size.height() <= target.height();
}

}  // namespace

std::optional<TBitmap> BitmapCache::Entry::Find(QSize target) const {
  if (size.isEmpty()) return TBitmap();
  if (!whole.isNull() && fits_whole(size, target)) return TBitmap(whole, size);
  if (const auto fitted = fits.find(key(target)); fitted != fits.end())
    return TBitmap(fitted->second, size);
  return std::nullopt;
}

TBitmap BitmapCache::Entry::Keep(const QImage& image, QSize target) {
  if (image.size() == size && fits_whole(size, target)) {
    whole = image;
    return {image, size};
  }
  const QImage shown = image.size() == target ? image : reduced(image, target);
  if (fits.size() >= kMaxFitsPerFile) fits.erase(fits.begin());
  fits[key(target)] = shown;
  return {shown, size};
}

BitmapCache& BitmapCache::Instance() {
  static BitmapCache cache;
  return cache;
}

BitmapCache::Entry* BitmapCache::Current(const std::string& file_name,
                                         const FileIdentity& identity) {
  const auto found = entries_.find(file_name);
  if (found == entries_.end()) return nullptr;
  if (found->second.identity == identity) return &found->second;
  entries_.erase(found);
  return nullptr;
}

BitmapCache::Entry& BitmapCache::Add(const std::string& file_name, const FileIdentity& identity,
                                     QSize size) {
  if (entries_.size() >= kMaxFiles) entries_.erase(entries_.begin());
  Entry& entry = entries_[file_name];
  entry = Entry{identity, size, {}, {}};
  return entry;
}

TBitmap BitmapCache::Load(const std::string& file_name, const FitToShown& fit) {
  RegularFile file(file_name, kMaxBitmapFileSize);
  const auto target_of = [&](QSize size) { return fit ? fit(size) : size; };
  Entry* entry = Current(file_name, file.Identity());
  if (entry) {
    if (std::optional<TBitmap> kept = entry->Find(target_of(entry->size))) return *kept;
  }

  // A large picture shown smaller is read only at the rows and columns painted; any other is
  // read whole. A file that fails to decode leaves no entry, so it fails the same way next time.
  const size_t length = size_t(file.Identity().size);
  QSize size;
  const ChooseSample choose = [&](int width, int height) -> std::optional<Sample> {
    size = QSize(width, height);
    const QSize target = target_of(size);
    if (fits_whole(size, target)) return std::nullopt;
    return Sample{painted_from(width, target.width(), false),
                  painted_from(height, target.height(), true)};
  };
  std::optional<DecodedImage> sampled;
  if (fit && length >= kSparseFrom) sampled = read_sampled_bmp(file, length, choose, kHeadBytes);
  QImage image;
  if (sampled) {
    image = image_of(std::move(*sampled));
  } else {
    const std::vector<uint8_t> bytes = file.Read();
    if (!bytes.empty()) image = image_of(decode_bmp(bytes.data(), bytes.size()));
    size = image.size();
  }
  Entry& kept = entry ? *entry : Add(file_name, file.Identity(), size);
  if (image.isNull()) return {};
  return kept.Keep(image, target_of(kept.size));
}
