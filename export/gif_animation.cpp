#include "gif_animation.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>

#include "whole_file.h"
#include "write_target.h"

namespace {

// One palette for every frame, so that frames compare by their indices: 64 greys, for the
// squares, queens and text, and a cube of 6 × 6 × 5 colours for the marks.
constexpr int kGreys = 64, kReds = 6, kGreens = 6, kBlues = 5;

std::array<GifColorType, 256> colours() {
  std::array<GifColorType, 256> table{};
  size_t at = 0;
  for (int k = 0; k < kGreys; ++k) {
    const auto grey = GifByteType(k * 255 / (kGreys - 1));
    table[at++] = {grey, grey, grey};
  }
  for (int r = 0; r < kReds; ++r)
    for (int g = 0; g < kGreens; ++g)
      for (int b = 0; b < kBlues; ++b)
        table[at++] = {GifByteType(r * 255 / (kReds - 1)), GifByteType(g * 255 / (kGreens - 1)),
                       GifByteType(b * 255 / (kBlues - 1))};
  return table;
}

const std::array<GifColorType, 256>& palette_colours() {
  static const std::array<GifColorType, 256> table = colours();
  return table;
}

constexpr int kUsed = kGreys + kReds * kGreens * kBlues;

unsigned char nearest(QRgb pixel) {
  int best = 0, best_distance = INT32_MAX;
  for (int k = 0; k < kUsed; ++k) {
    const GifColorType& c = palette_colours()[size_t(k)];
    const int dr = qRed(pixel) - c.Red, dg = qGreen(pixel) - c.Green, db = qBlue(pixel) - c.Blue;
    // Weighed as the eye weighs them.
    const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    if (distance < best_distance) best = k, best_distance = distance;
  }
  return static_cast<unsigned char>(best);
}

ColorMapObject* palette() {
  return GifMakeMapObject(256, palette_colours().data());
}

int write_to(GifFileType* gif, const GifByteType* bytes, int length) {
  auto* file = static_cast<QSaveFile*>(gif->UserData);
  return int(file->write(reinterpret_cast<const char*>(bytes), length));
}

}  // namespace

GifAnimation::GifAnimation(const QString& file_name, QSize size, int delay_cs)
    : file_(file_name), size_(size), delay_cs_(delay_cs) {
  // Nothing but a regular file or a new name is replaced.
  if (std::optional<std::string> refusal = write_target_refusal(file_name.toStdString())) {
    fail(*refusal);
    return;
  }
  // Unbuffered, so that each short write (a full disk) is giflib's error at once.
  errno = 0;
  if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    fail();
    return;
  }
  int error = 0;
  gif_ = EGifOpen(&file_, write_to, &error);
  if (!gif_) return;
  EGifSetGifVersion(gif_, true);
  ColorMapObject* colours = palette();
  const bool opened = EGifPutScreenDesc(gif_, size.width(), size.height(), 8, 0, colours) == GIF_OK;
  GifFreeMapObject(colours);
  // Played again and again, as slides show it.
  static const GifByteType kNetscape[] = "NETSCAPE2.0";
  static const GifByteType kLoop[] = {1, 0, 0};
  if (!opened || EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) != GIF_OK ||
      EGifPutExtensionBlock(gif_, 11, kNetscape) != GIF_OK ||
      EGifPutExtensionBlock(gif_, 3, kLoop) != GIF_OK || EGifPutExtensionTrailer(gif_) != GIF_OK)
    fail();
}

GifAnimation::~GifAnimation() {
  drop();
}

bool GifAnimation::fail(std::string why) {
  if (error_.empty()) error_ = why.empty() ? last_write_error() : std::move(why);
  drop();
  return false;
}

void GifAnimation::drop() {
  if (gif_) {
    int error = 0;
    EGifCloseFile(gif_, &error);
    gif_ = nullptr;
  }
  file_.cancelWriting();
}

bool GifAnimation::Add(const QImage& frame) {
  return Add(frame, QRect(QPoint(0, 0), size_));
}

bool GifAnimation::Add(const QImage& frame, const QRect& changed) {
  if (!gif_) return false;
  const QImage pixels = frame.convertToFormat(QImage::Format_RGB32).scaled(size_);
  const int width = size_.width();
  const QRect looked = first_ ? QRect(QPoint(0, 0), size_) : changed.intersected(pixels.rect());
  if (first_) {
    previous_.assign(size_t(width) * size_t(size_.height()), 0);
    previous_pixels_ = QImage(size_, QImage::Format_RGB32);
  }
  // Only the pixels that differ from the last frame's are converted, in place of its indices,
  // and only their rectangle is written; an unchanged frame is one pixel.
  int left = width, top = size_.height(), right = -1, bottom = -1;
  QRgb last_colour = 0;
  unsigned char last_index = 0;
  bool any_colour = false;
  const size_t span = size_t(looked.width()) * sizeof(QRgb);
  for (int y = looked.top(); y <= looked.bottom(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    auto* before = reinterpret_cast<QRgb*>(previous_pixels_.scanLine(y));
    if (!first_ && std::memcmp(row + looked.left(), before + looked.left(), span) == 0) continue;
    unsigned char* indices = &previous_[size_t(y) * size_t(width)];
    for (int x = looked.left(); x <= looked.right(); ++x) {
      if (!first_ && row[x] == before[x]) continue;
      before[x] = row[x];
      // Neighbours mostly share a colour, and a frame holds a few thousand at most: each is
      // looked up once.
      if (!any_colour || row[x] != last_colour) {
        auto found = nearest_.find(row[x]);
        if (found == nearest_.end()) found = nearest_.emplace(row[x], nearest(row[x])).first;
        last_colour = row[x], last_index = found->second, any_colour = true;
      }
      if (!first_ && indices[x] == last_index) continue;
      indices[x] = last_index;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  if (first_) left = top = 0, right = width - 1, bottom = size_.height() - 1;
  if (right < 0) left = top = right = bottom = 0;
  GraphicsControlBlock control{DISPOSE_DO_NOT, false, delay_cs_, NO_TRANSPARENT_COLOR};
  GifByteType extension[4];
  EGifGCBToExtension(&control, extension);
  // The extension is written as 0x21, 0xF9, its length 4, its packed byte, then the delay.
  last_delay_at_ = file_.pos() + 4;
  bool written = EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK &&
                 EGifPutImageDesc(gif_, left, top, right - left + 1, bottom - top + 1, false,
                                  nullptr) == GIF_OK;
  for (int y = top; written && y <= bottom; ++y)
    written = EGifPutLine(gif_, &previous_[size_t(y) * size_t(width) + size_t(left)],
                          right - left + 1) == GIF_OK;
  if (!written) return fail();
  first_ = false;
  return true;
}

bool GifAnimation::Finish() {
  if (!gif_) return false;
  if (last_delay_at_ >= 0 && delay_cs_ < kHeldCs) {
    const qint64 end = file_.pos();
    const char held[2] = {char(kHeldCs & 0xFF), char(kHeldCs >> 8)};
    if (!file_.seek(last_delay_at_) || file_.write(held, 2) != 2 || !file_.seek(end)) return fail();
  }
  int error = 0;
  errno = 0;
  const bool closed = EGifCloseFile(gif_, &error) == GIF_OK;
  gif_ = nullptr;
  if (!closed) return fail();
  // The name is checked again as the file is put in its place.
  if (std::optional<std::string> refusal = write_target_refusal(file_.fileName().toStdString()))
    return fail(*refusal);
  errno = 0;
  return file_.commit() || fail();
}
