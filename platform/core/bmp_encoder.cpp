/*
 * Builds a bitmap file in memory: a 54-byte header, then the rows from bottom to top, each pixel
 * as blue, green, red with its top byte dropped.
 */
#include "bmp_encoder.h"

namespace {

void put32(std::vector<uint8_t>& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void put16(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

}  // namespace

std::vector<uint8_t> encode_bmp24(int width, int height, const std::vector<uint32_t>& pixels) {
  // 5 pixels take 15 bytes, rounded up to a stride of 16.
  const uint32_t stride = (uint32_t(width) * 3 + 3) / 4 * 4;
  const uint32_t data_size = stride * uint32_t(height);
  std::vector<uint8_t> out = {'B', 'M'};
  put32(out, 54 + data_size);
  put32(out, 0);
  put32(out, 54);
  put32(out, 40);
  put32(out, uint32_t(width));
  put32(out, uint32_t(height));
  put16(out, 1);
  put16(out, 24);
  for (uint32_t field : {0u, data_size, 2835u, 2835u, 0u, 0u}) put32(out, field);
  // The positive height written above means bottom-up rows, so the last row goes first.
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t p = pixels[size_t(y) * size_t(width) + size_t(x)];
      out.push_back(uint8_t(p));
      out.push_back(uint8_t(p >> 8));
      out.push_back(uint8_t(p >> 16));
    }
    out.resize(out.size() + (stride - uint32_t(width) * 3), 0);
  }
  return out;
}
