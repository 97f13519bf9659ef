#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A 24-bit bottom-up Windows bitmap file of the given 0xRRGGBB pixels, rows from the top.
std::vector<uint8_t> encode_bmp24(int width, int height, const std::vector<uint32_t>& pixels);
