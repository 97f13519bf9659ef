/*
 * Assembles a bitmap in memory from fields that are written much as given, so that a fixture can
 * also describe unusual files. build() first works out where the pixels start, then appends the
 * file header, the info header, masks, palette and pixels in that order. The fields are not
 * checked against each other.
 */
#pragma once

#include <cstdint>
#include <vector>

// Builds Windows bitmap files of any kind byte by byte, for decoder fixtures.
struct BmpBuilder {
  uint32_t header_size = 40;
  int32_t width = 1;
  int32_t height = 1;  // negative: rows from the top
  uint16_t bits = 24;
  uint32_t compression = 0;
  uint32_t colours_used = 0;
  std::vector<uint32_t> palette;  // 0xRRGGBB
  std::vector<uint32_t> masks;    // red, green, blue (and alpha)
  std::vector<uint8_t> pixels;    // the pixel data as stored
  int32_t data_offset = -1;       // -1: right after the colour table

  std::vector<uint8_t> build() const {
    std::vector<uint8_t> out;
    // Writes the lowest byte first, as the format requires: put(0x1234, 2) appends 0x34, then
    // 0x12.
    const auto put = [&](uint32_t value, int bytes) {
      for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
    };
    const bool core = header_size == 12;
    // Only a 40-byte header has its masks after it; longer headers hold them inside, so they add
    // nothing to the offset.
    const size_t masks_after_header = header_size == 40 ? masks.size() * 4 : 0;
    const size_t palette_bytes = palette.size() * (core ? 3 : 4);
    // With a 40-byte header, no masks and two colours this gives 14 + 40 + 8 = 62; with a 12-byte
    // header, 14 + 12 + 6 = 32.
    const uint32_t offset = data_offset >= 0
                                ? uint32_t(data_offset)
                                : uint32_t(14 + header_size + masks_after_header + palette_bytes);
    out = {'B', 'M'};
    put(offset + uint32_t(pixels.size()), 4);
    put(0, 4);
    put(offset, 4);
    put(header_size, 4);
    if (core) {
      put(uint32_t(width), 2);
      put(uint32_t(height), 2);
      put(1, 2);
      put(bits, 2);
    } else {
      put(uint32_t(width), 4);
      put(uint32_t(height), 4);
      put(1, 2);
      put(bits, 2);
      put(compression, 4);
      put(uint32_t(pixels.size()), 4);
      put(2835, 4);
      put(2835, 4);
      put(colours_used, 4);
      put(0, 4);
      std::vector<uint32_t> inside = header_size > 40 ? masks : std::vector<uint32_t>{};
      inside.resize(header_size > 40 ? 4 : 0, 0);
      for (uint32_t m : inside) put(m, 4);
      while (out.size() < 14 + header_size) out.push_back(0);
      if (header_size == 40)
        for (uint32_t m : masks) put(m, 4);
    }
    for (uint32_t colour : palette) {
      put(colour & 0xFF, 1);
      put((colour >> 8) & 0xFF, 1);
      put((colour >> 16) & 0xFF, 1);
      if (!core) put(0, 1);
    }
    // Zeros fill any gap before an explicit data_offset; an offset inside the headers cuts them
    // short instead.
    out.resize(offset, 0);
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
  }
};
