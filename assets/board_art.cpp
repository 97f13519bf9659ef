#include "board_art.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kWhiteSquare = 0xEEEEE4;
constexpr uint32_t kGreySquare = 0x9A9AA2;
constexpr uint32_t kQueenBody = 0x1E1E2A;
constexpr uint32_t kQueenEdge = 0xF4F4F4;
constexpr uint32_t kIconGround = 0xC0C0C0;
constexpr uint32_t kRookBody = 0xFFFFFF;
constexpr uint32_t kRookEdge = 0x000000;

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

// The rook, in 64 units: three merlons over a band, a tapering body, a collar above a two-step
// base; `grow` widens every part, for the outline.
bool in_rook(Point p, double grow) {
  const double g = grow;
  const auto in_box = [&](double left, double top, double right, double bottom) {
    return p.x >= left - g && p.x <= right + g && p.y >= top - g && p.y <= bottom + g;
  };
  if (in_box(13, 10, 21, 21) || in_box(28, 10, 36, 21) || in_box(43, 10, 51, 21)) return true;
  if (in_box(13, 19, 51, 25) || in_box(17, 43, 47, 49) || in_box(12, 48, 52, 55)) return true;
  return in_polygon(p, {{21 - g, 25}, {43 + g, 25}, {45 + g, 44}, {19 - g, 44}});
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

std::vector<uint32_t> draw_square(bool white, bool queen, int size) {
  const uint32_t square = white ? kWhiteSquare : kGreySquare;
  std::vector<uint32_t> pixels(size_t(size) * size_t(size), square);
  if (!queen) return pixels;
  const double step = double(kPictureSize) / size;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      pixels[size_t(y) * size_t(size) + size_t(x)] = queen_over(square, {x * step, y * step}, step);
  return pixels;
}

std::vector<uint32_t> draw_icon(int size) {
  // A white rook with a black outline on a grey square, in the 64 units of the pictures. The
  // small sizes are sampled once a pixel, so that they keep to four colours; the larger ones
  // four by four, for smooth edges.
  const int samples = size <= 32 ? 1 : 4;
  const double step = double(kPictureSize) / size;
  std::vector<uint32_t> pixels(size_t(size) * size_t(size));
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      int body = 0, edge = 0;
      for (int sy = 0; sy < samples; ++sy) {
        for (int sx = 0; sx < samples; ++sx) {
          const Point p{(x + (sx + 0.5) / samples) * step, (y + (sy + 0.5) / samples) * step};
          if (in_rook(p, 0)) {
            ++body;
          } else if (in_rook(p, 2.2)) {
            ++edge;
          }
        }
      }
      const double all = samples * samples;
      const uint32_t colour = mix(mix(kIconGround, kRookEdge, edge / all), kRookBody, body / all);
      pixels[size_t(y) * size_t(size) + size_t(x)] = 0xFF000000u | colour;
    }
  }
  return pixels;
}
