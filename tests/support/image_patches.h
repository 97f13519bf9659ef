/*
 * Counts patches by flood fill: the scan starts a new patch at each matching pixel not yet seen,
 * then marks all that is joined to it. Pixels join through their sides only, so two that touch at
 * a corner count as two patches.
 */
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <vector>

// The connected patches of exactly one colour within `area` of an image: marks counted as they
// are painted, wherever the painting puts them.
inline int patches_of(const QImage& image, const QRect& area, uint32_t colour) {
  std::vector<bool> seen(size_t(area.width() * area.height()), false);
  // The bounds test must come first, since neighbours may lie outside the area, where the index
  // into seen would be wrong.
  const auto at = [&](int x, int y) {
    return area.contains(x, y) && (image.pixel(x, y) & 0xFFFFFF) == colour &&
           !seen[size_t((y - area.top()) * area.width() + x - area.left())];
  };
  int patches = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      if (!at(x, y)) continue;
      ++patches;
      std::vector<QPoint> todo = {{x, y}};
      seen[size_t((y - area.top()) * area.width() + x - area.left())] = true;
      while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
          const QPoint q = p + d;
          if (!at(q.x(), q.y())) continue;
          // Marked when pushed, not when popped, so no pixel enters the list twice.
          seen[size_t((q.y() - area.top()) * area.width() + q.x() - area.left())] = true;
          todo.push_back(q);
        }
      }
    }
  return patches;
}
