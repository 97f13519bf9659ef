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
