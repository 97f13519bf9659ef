/*
 * Turns the bytes of a bitmap file into opaque pixels with the top row first, whole or only at
 * sampled columns and rows. Control runs from read_layout, which reads and checks the header and
 * the colour table, to decode_rows for plain pixels or decode_rle for run-length ones. The order
 * matters: palette and pixel code rely on the bit depths and sizes that check_format has let
 * through. Bytes checks header reads itself, while pixel code tests its range first and then uses
 * raw pointers.
 */
#include "bmp_decoder.h"

#include <array>
#include <bit>
#include <string>

#include "exceptions.h"

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr int kMaxDimension = 1 << 16;

enum Compression : uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6 };

[[noreturn]] void damaged(const std::string& reason) {
  throw EInvalidGraphic("Bitmap image is not valid: " + reason);
}

class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  size_t size() const { return size_; }
  const uint8_t* at(size_t offset) const { return data_ + offset; }
  // Header fields: reading past the end is a stream read error.
  uint32_t u16(size_t offset) const {
    return need(offset, 2), data_[offset] | data_[offset + 1] << 8;
  }
  uint32_t u32(size_t offset) const {
    need(offset, 4);
    return uint32_t{data_[offset]} | uint32_t{data_[offset + 1]} << 8 |
           uint32_t{data_[offset + 2]} << 16 | uint32_t{data_[offset + 3]} << 24;
  }
  int32_t i32(size_t offset) const { return static_cast<int32_t>(u32(offset)); }
  void need(size_t offset, size_t count) const {
    // Written as a subtraction because offset + count could wrap around and pass.
    if (offset > size_ || count > size_ - offset) throw EReadError();
  }

 private:
  const uint8_t* data_;
  size_t size_;
};

// One colour channel of a bit-field pixel, scaled to 8 bits.
struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  // 64 bits wide, as a mask of all 32 bits makes the constructor shift 1 by 32.
  uint64_t max = 0;

  explicit Channel(uint32_t m) : mask(m) {
    if (!mask) return;
    // For mask 0x07E0 the shift is 5 and the shifted mask 0x3F, six ones, which gives a max of 63.
    shift = std::countr_zero(mask);
    max = (uint64_t{mask} >> shift);
    // Only the contiguous low run of the mask counts.
    max = (uint64_t{1} << std::countr_one(static_cast<uint32_t>(max))) - 1;
  }
  uint32_t operator()(uint32_t pixel) const {
    if (!max) return 0;
    const uint64_t value = (pixel >> shift) & max;
    // Stretches the range to 0..255: in a 5-bit channel 31 gives 255 and 16 gives 131.
    return static_cast<uint32_t>(value * 255 / max);
  }
};

struct Header {
  int width = 0;
  int height = 0;
  bool top_down = false;
  int bits = 0;
  uint32_t compression = kRgb;
  uint32_t colours_used = 0;
  std::array<uint32_t, 3> masks{};
  size_t palette_offset = 0;
  int palette_entry_size = 4;
};

Header read_header(const Bytes& file) {
  Header h;
  const uint32_t header_size = file.u32(kFileHeaderSize);
  const size_t info = kFileHeaderSize;
  // The 12-byte header has 16-bit sizes and 3-byte palette entries. It returns early, so the
  // defaults stand: uncompressed, bottom-up and a full colour table.
  if (header_size == 12) {
    file.need(info, 12);
    h.width = static_cast<int>(file.u16(info + 4));
    h.height = static_cast<int>(file.u16(info + 6));
    h.bits = static_cast<int>(file.u16(info + 10));
    h.palette_entry_size = 3;
    h.palette_offset = info + 12;
    return h;
  }
  if (header_size != 40 && header_size != 52 && header_size != 56 && header_size != 64 &&
      header_size != 108 && header_size != 124) {
    damaged("unknown header size " + std::to_string(header_size));
  }
  file.need(info, header_size);
  const int32_t width = file.i32(info + 4);
  const int32_t height = file.i32(info + 8);
  // INT32_MIN has no positive counterpart in 32 bits, so it must be refused before height is
  // negated below.
  if (width <= 0 || height == 0 || height == INT32_MIN) damaged("bad size");
  if (width > kMaxDimension || (height < 0 ? -height : height) > kMaxDimension) {
    damaged("image too large");
  }
  h.width = width;
  h.top_down = height < 0;
  h.height = h.top_down ? -height : height;
  h.bits = static_cast<int>(file.u16(info + 14));
  h.compression = file.u32(info + 16);
  h.colours_used = file.u32(info + 32);
  h.palette_offset = info + header_size;
  if (h.compression == kBitFields || h.compression == kAlphaBitFields) {
    // The masks are read from offset 54 in either case. After a 40-byte header they are extra
    // data, so the colour table moves on by 12 or 16 bytes.
    size_t masks = info + 40;
    if (header_size == 40) {
      // The masks follow the short header.
      const size_t count = h.compression == kAlphaBitFields ? 4 : 3;
      file.need(masks, count * 4);
      h.palette_offset += count * 4;
    }
    for (size_t i = 0; i < 3; ++i) h.masks[i] = file.u32(masks + 4 * i);
  }
  return h;
}

void check_format(const Header& h) {
  if (h.width <= 0 || h.height <= 0) damaged("bad size");
  if (int64_t{h.width} * h.height > kMaxBitmapPixels) damaged("image too large");
  switch (h.compression) {
    case kRgb:
      if (h.bits != 1 && h.bits != 4 && h.bits != 8 && h.bits != 16 && h.bits != 24 && h.bits != 32)
        damaged("unsupported bits per pixel " + std::to_string(h.bits));
      break;
    case kRle8:
      if (h.bits != 8) damaged("RLE8 needs 8 bits per pixel");
      break;
    case kRle4:
      if (h.bits != 4) damaged("RLE4 needs 4 bits per pixel");
      break;
    case kBitFields:
    case kAlphaBitFields:
      if (h.bits != 16 && h.bits != 32) damaged("bit fields need 16 or 32 bits per pixel");
      break;
    default:
      damaged("unsupported compression " + std::to_string(h.compression));
  }
  // decode_rle fills the picture from the bottom row up and does not look at top_down.
  if (h.top_down && (h.compression == kRle8 || h.compression == kRle4)) {
    damaged("compressed image stored top-down");
  }
}

std::vector<uint32_t> read_palette(const Bytes& file, const Header& h) {
  if (h.bits > 8) return {};
  const uint32_t capacity = 1u << h.bits;
  // A colours_used of 0, or one of at least the capacity, means the full table: 256 entries at 8
  // bits.
  const uint32_t count = h.colours_used && h.colours_used < capacity ? h.colours_used : capacity;
  // Sized for every index the depth can hold, so a pixel beyond the stored colours reads opaque
  // black and not past the vector.
  std::vector<uint32_t> palette(capacity, 0xFF000000u);
  const size_t bytes = size_t{count} * h.palette_entry_size;
  if (h.palette_offset > file.size() || bytes > file.size() - h.palette_offset) {
    damaged("colour table cut short");
  }
  for (uint32_t i = 0; i < count; ++i) {
    const uint8_t* entry = file.at(h.palette_offset + size_t{i} * h.palette_entry_size);
    palette[i] = 0xFF000000u | uint32_t{entry[2]} << 16 | uint32_t{entry[1]} << 8 | entry[0];
  }
  return palette;
}

uint64_t row_stride(const Header& h) {
  // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, and (120 + 31) / 32 * 4 gives 16
  // bytes.
  return (uint64_t{static_cast<uint32_t>(h.width)} * h.bits + 31) / 32 * 4;
}

// Every pixel, or only those at `columns` and `rows` (from the top) when these are given.
void decode_rows(const Bytes& file, size_t offset, const Header& h,
                 const std::vector<uint32_t>& palette, const Sample* sample, DecodedImage& image) {
  const uint64_t stride = row_stride(h);
  // This one check covers every row read below, so the loops need none. Sampled columns and rows
  // must lie inside the picture for that to hold.
  if (offset > file.size() || stride * h.height > file.size() - offset) {
    damaged("pixel data cut short");
  }
  std::array<uint32_t, 3> masks = h.masks;
  if (h.compression == kRgb && h.bits == 16) masks = {0x7C00, 0x03E0, 0x001F};
  if (h.compression == kRgb && h.bits == 32) masks = {0xFF0000, 0x00FF00, 0x0000FF};
  const Channel red(masks[0]), green(masks[1]), blue(masks[2]);

  // One loop per depth, so that the choice of depth is made once, not at every pixel.
  const auto rows = [&](auto colour_at) {
    const int height = sample ? int(sample->rows.size()) : h.height;
    const int width = sample ? int(sample->columns.size()) : h.width;
    for (int y = 0; y < height; ++y) {
      const int source = sample ? sample->rows[size_t(y)] : y;
      // In a bottom-up file of 10 rows, row 0 from the top is stored as row 9.
      const int row = h.top_down ? source : h.height - 1 - source;
      const uint8_t* src = file.at(offset + static_cast<size_t>(stride * row));
      uint32_t* dst = image.pixels.data() + size_t{static_cast<uint32_t>(y)} * size_t(width);
      if (sample) {
        for (int x = 0; x < width; ++x)
          dst[x] = 0xFF000000u | colour_at(src, sample->columns[size_t(x)]);
      } else {
        for (int x = 0; x < width; ++x) dst[x] = 0xFF000000u | colour_at(src, x);
      }
    }
  };
  const auto fields = [&](uint32_t value) {
    return red(value) << 16 | green(value) << 8 | blue(value);
  };
  switch (h.bits) {
    case 1:
      // The leftmost pixel is the highest bit: x = 10 is in byte 1, shifted right by 5.
      rows([&](const uint8_t* src, int x) { return palette[(src[x / 8] >> (7 - x % 8)) & 1]; });
      break;
    case 4:
      rows([&](const uint8_t* src, int x) {
        return palette[(src[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F];
      });
      break;
    case 8:
      rows([&](const uint8_t* src, int x) { return palette[src[x]]; });
      break;
    case 24:
      rows([](const uint8_t* src, int x) {
        return uint32_t{src[3 * x + 2]} << 16 | uint32_t{src[3 * x + 1]} << 8 | src[3 * x];
      });
      break;
    case 16:
      rows([&](const uint8_t* src, int x) {
        const uint8_t* p = src + 2 * x;
        return fields(p[0] | uint32_t{p[1]} << 8);
      });
      break;
    case 32:
      rows([&](const uint8_t* src, int x) {
        const uint8_t* p = src + 4 * x;
        return fields(p[0] | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24);
      });
      break;
  }
}

// Run-length encoded pixels; runs and deltas that leave the image are clipped, and the stream
// may end early, as damaged files in the wild do.
void decode_rle(const Bytes& file, size_t offset, const Header& h,
                const std::vector<uint32_t>& palette, DecodedImage& image) {
  if (offset > file.size()) damaged("pixel data cut short");
  // An offset equal to the file size passes: the loop never runs and the picture is all
  // palette[0].
  const uint8_t* p = file.at(offset);
  const uint8_t* end = file.at(file.size());
  const bool four = h.compression == kRle4;
  // Pixels that the stream skips or never reaches keep this colour.
  for (uint32_t& pixel : image.pixels) pixel = palette[0];
  int64_t x = 0, y = 0;  // y counts from the bottom row
  // Past the right edge x still counts but nothing is stored. An index comes from 4 or 8 bits,
  // matching the depth, so it is always inside the palette.
  const auto put = [&](uint32_t index) {
    if (x < h.width && y < h.height) {
      image.pixels[size_t(h.height - 1 - y) * h.width + size_t(x)] = palette[index];
    }
    ++x;
  };
  while (end - p >= 2 && y < h.height) {
    const uint8_t count = p[0], value = p[1];
    p += 2;
    if (count > 0) {
      // A run never wraps to the next row; what passes the right edge is dropped. In RLE4 count 5
      // with value 0x3A gives 3, A, 3, A, 3.
      for (int i = 0; i < count && x < h.width; ++i)
        put(four ? (i % 2 ? value & 0x0F : value >> 4) : value);
      continue;
    }
    // A zero count makes the second byte a command: 0 ends the row, 1 ends the picture, 2 moves
    // right and up, and a larger value announces that many literal pixels.
    if (value == 0) {
      x = 0;
      ++y;
    } else if (value == 1) {
      return;
    } else if (value == 2) {
      if (end - p < 2) return;
      x += p[0];
      y += p[1];
      p += 2;
    } else {
      // Five RLE4 pixels take 3 bytes and are padded to 4, as literals end on an even length.
      const size_t bytes = four ? (value + 1u) / 2 : value;
      const size_t padded = (bytes + 1) & ~size_t{1};
      if (size_t(end - p) < bytes) damaged("pixel data cut short");
      for (int i = 0; i < value; ++i) put(four ? (i % 2 ? p[i / 2] & 0x0F : p[i / 2] >> 4) : p[i]);
      // The last padding byte may be missing, so p stops at end; beyond it, end - p would go
      // negative.
      p += padded < size_t(end - p) ? padded : size_t(end - p);
    }
  }
}

}  // namespace

namespace {

// The checks of every header, in the order the errors are raised; the offset of the pixels.
size_t read_layout(const Bytes& file, Header& h, std::vector<uint32_t>& palette) {
  if (file.size() < kFileHeaderSize) throw EReadError();
  if (file.at(0)[0] != 'B' || file.at(0)[1] != 'M')
    throw EInvalidGraphic("Bitmap image is not valid");
  h = read_header(file);
  check_format(h);
  palette = read_palette(file, h);
  size_t offset = file.u32(10);
  if (offset == 0) offset = h.palette_offset + palette.size() * h.palette_entry_size;
  return offset;
}

DecodedImage decode(const uint8_t* data, size_t size, const Sample* sample) {
  const Bytes file(data, size);
  Header h;
  std::vector<uint32_t> palette;
  const size_t offset = read_layout(file, h, palette);
  DecodedImage image;
  const bool compressed = h.compression == kRle8 || h.compression == kRle4;
  // Runs cannot be entered at a chosen pixel, so a compressed picture is decoded at full size and
  // sampled afterwards.
  image.width = sample && !compressed ? int(sample->columns.size()) : h.width;
  image.height = sample && !compressed ? int(sample->rows.size()) : h.height;
  image.pixels.resize(size_t(image.width) * size_t(image.height));
  if (!compressed) {
    decode_rows(file, offset, h, palette, sample, image);
    return image;
  }
  decode_rle(file, offset, h, palette, image);
  if (!sample) return image;
  DecodedImage sampled{int(sample->columns.size()), int(sample->rows.size()), {}};
  sampled.pixels.reserve(sample->columns.size() * sample->rows.size());
  for (int y : sample->rows)
    for (int x : sample->columns) sampled.pixels.push_back(image.pixels[size_t(y) * h.width + x]);
  return sampled;
}

}  // namespace

BmpLayout bmp_layout(const uint8_t* data, size_t size) {
  const Bytes file(data, size);
  Header h;
  std::vector<uint32_t> palette;
  const size_t offset = read_layout(file, h, palette);
  const bool compressed = h.compression == kRle8 || h.compression == kRle4;
  // A compressed picture has no fixed row length, so its stride is reported as 0.
  return {h.width,   h.height, compressed, offset, compressed ? 0 : size_t(row_stride(h)),
          h.top_down};
}

DecodedImage decode_bmp(const uint8_t* data, size_t size) {
  return decode(data, size, nullptr);
}

DecodedImage decode_bmp(const uint8_t* data, size_t size, const Sample& sample) {
  return decode(data, size, &sample);
}
