// Draws the board's four pictures into a folder:
//   draw_pictures FOLDER
// writes pole_biale.bmp, pole_szare.bmp, krolowa_biala.bmp and krolowa_szara.bmp there.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bmp_encoder.h"

namespace {

constexpr int kSize = 64;
constexpr uint32_t kWhiteSquare = 0xEEEEE4;
constexpr uint32_t kGreySquare = 0x9A9AA2;
constexpr uint32_t kQueenBody = 0x1E1E2A;
constexpr uint32_t kQueenEdge = 0xF4F4F4;

struct Point {
  double x, y;
};

// Inside a convex polygon given clockwise in screen coordinates.
bool in_polygon(Point p, const std::vector<Point>& polygon) {
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < 0) return false;
  }
  return true;
}

bool in_circle(Point p, Point centre, double radius) {
  return std::hypot(p.x - centre.x, p.y - centre.y) <= radius;
}

// The queen: a crown of five points with balls, a tapering body and a two-step base.
bool in_queen(Point p, double grow) {
  const double g = grow;
  const std::vector<std::vector<Point>> parts = {
      {{13 - g, 50 - g}, {51 + g, 50 - g}, {51 + g, 57 + g}, {13 - g, 57 + g}},
      {{17 - g, 44 - g}, {47 + g, 44 - g}, {47 + g, 50 + g}, {17 - g, 50 + g}},
      {{19 - g, 30 - g}, {45 + g, 30 - g}, {42 + g, 45 + g}, {22 - g, 45 + g}},
      {{12 - g, 16 - g}, {26 + g, 30 + g}, {16 - g, 32 + g}},
      {{22 - g, 13 - g}, {30 + g, 30 + g}, {22 - g, 31 + g}},
      {{32, 10 - g}, {36 + g, 31 + g}, {28 - g, 31 + g}},
      {{42 + g, 13 - g}, {42 + g, 31 + g}, {34 - g, 30 + g}},
      {{52 + g, 16 - g}, {48 + g, 32 + g}, {38 - g, 30 + g}},
  };
  for (const auto& part : parts) {
    if (in_polygon(p, part)) return true;
  }
  for (Point ball : {Point{12, 14}, Point{22, 11}, Point{32, 8}, Point{42, 11}, Point{52, 14}}) {
    if (in_circle(p, ball, 3.2 + g)) return true;
  }
  return false;
}

uint32_t mix(uint32_t a, uint32_t b, double t) {
  uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
    out |= uint32_t(std::lround(ca + (cb - ca) * t)) << shift;
  }
  return out;
}

// Each pixel is the average of 4 x 4 samples, for smooth edges.
std::vector<uint32_t> draw(uint32_t square, bool queen) {
  std::vector<uint32_t> pixels(kSize * kSize, square);
  if (!queen) return pixels;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      int body = 0, edge = 0;
      for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
          const Point p{x + (sx + 0.5) / 4, y + (sy + 0.5) / 4};
          if (in_queen(p, 0)) {
            ++body;
          } else if (in_queen(p, 1.6)) {
            ++edge;
          }
        }
      }
      uint32_t colour = mix(square, kQueenEdge, edge / 16.0);
      colour = mix(colour, kQueenBody, body / 16.0);
      pixels[size_t(y) * kSize + size_t(x)] = colour;
    }
  }
  return pixels;
}

bool write(const std::string& path, const std::vector<uint32_t>& pixels) {
  const std::vector<uint8_t> bytes = encode_bmp24(kSize, kSize, pixels);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_pictures FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  const bool ok = write(folder + "/pole_biale.bmp", draw(kWhiteSquare, false)) &&
                  write(folder + "/pole_szare.bmp", draw(kGreySquare, false)) &&
                  write(folder + "/krolowa_biala.bmp", draw(kWhiteSquare, true)) &&
                  write(folder + "/krolowa_szara.bmp", draw(kGreySquare, true));
  if (!ok) std::fprintf(stderr, "draw_pictures: cannot write into %s\n", folder.c_str());
  return ok ? 0 : 1;
}
