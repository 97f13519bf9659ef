#include "board_art.h"

#include <algorithm>
#include <cmath>

namespace {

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

// The queen over `square` at point p of the 64-unit picture, from 4 x 4 samples of a pixel of
// `step` units, for smooth edges.
uint32_t queen_over(uint32_t square, Point p, double step) {
  int body = 0, edge = 0;
  for (int sy = 0; sy < 4; ++sy) {
    for (int sx = 0; sx < 4; ++sx) {
      const Point s{p.x + (sx + 0.5) / 4 * step, p.y + (sy + 0.5) / 4 * step};
      if (in_queen(s, 0)) {
        ++body;
      } else if (in_queen(s, 1.6)) {
        ++edge;
      }
    }
  }
  return mix(mix(square, kQueenEdge, edge / 16.0), kQueenBody, body / 16.0);
}

}  // namespace

std::vector<uint32_t> draw_square(bool white, bool queen) {
  const uint32_t square = white ? kWhiteSquare : kGreySquare;
  std::vector<uint32_t> pixels(kPictureSize * kPictureSize, square);
  if (!queen) return pixels;
  for (int y = 0; y < kPictureSize; ++y)
    for (int x = 0; x < kPictureSize; ++x)
      pixels[size_t(y) * kPictureSize + size_t(x)] = queen_over(square, {double(x), double(y)}, 1);
  return pixels;
}

std::vector<uint32_t> draw_icon(int size) {
  // In units of the icon's side: a rounded square of four board squares, the queen over them.
  constexpr double kRadius = 0.16, kFrame = 0.035;
  const uint32_t frame = 0x44444C;
  std::vector<uint32_t> pixels(size_t(size) * size_t(size));
  const double step = 1.0 / size;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      int inside = 0, in_frame = 0;
      for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
          const double u = (x + (sx + 0.5) / 4) * step, v = (y + (sy + 0.5) / 4) * step;
          const double du = std::max({kRadius - u, u - (1 - kRadius), 0.0});
          const double dv = std::max({kRadius - v, v - (1 - kRadius), 0.0});
          const double out = std::hypot(du, dv) - kRadius;  // < 0 inside the rounded square
          if (out > 0) continue;
          ++inside;
          in_frame += out > -kFrame;
        }
      }
      const double u = (x + 0.5) * step, v = (y + 0.5) * step;
      const uint32_t board = (u < 0.5) == (v < 0.5) ? kGreySquare : kWhiteSquare;
      // The queen's 64 units over the middle 84 % of the icon.
      const double scale = 64 / 0.84;
      const Point p{(x * step - 0.08) * scale, (y * step - 0.06) * scale};
      uint32_t colour = mix(queen_over(board, p, step * scale), frame, in_frame / 16.0);
      const uint32_t alpha = uint32_t(std::lround(255.0 * inside / 16));
      pixels[size_t(y) * size_t(size) + size_t(x)] = alpha << 24 | colour;
    }
  }
  return pixels;
}
