#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A decoded picture: opaque 0xFFRRGGBB pixels, rows from the top.
struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

// Larger images are refused, so that no header can make the decoder allocate without bound.
inline constexpr int64_t kMaxBitmapPixels = int64_t{1} << 24;

// Decodes a Windows bitmap file held in memory. Raises EReadError for a file cut short inside its
// headers, EInvalidGraphic "Bitmap image is not valid" without the "BM" signature and an
// EInvalidGraphic with the reason for any other damage. Never reads outside [data, data + size).
DecodedImage decode_bmp(const uint8_t* data, size_t size);

// The pixels at some columns and rows (from the top) of a picture, in their order.
struct Sample {
  std::vector<int> columns;
  std::vector<int> rows;
};

// Decodes only the sampled pixels, as an image of columns x rows: a picture shown smaller than
// it is never needs its full size in memory, and the rows left out need not even be read.
// Raises what decode_bmp raises for the same file.
DecodedImage decode_bmp(const uint8_t* data, size_t size, const Sample& sample);

// Where a file's pixels are, after the checks of its headers that decode_bmp makes. Only the
// headers and the colour table need to be in memory for it.
struct BmpLayout {
  int width = 0;
  int height = 0;
  bool compressed = false;  // run-length rows: decoded only whole
  size_t pixel_offset = 0;
  size_t row_stride = 0;
  bool top_down = false;
};
BmpLayout bmp_layout(const uint8_t* data, size_t size);
