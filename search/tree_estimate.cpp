#include "tree_estimate.h"

#include <cmath>

#include "subtree_count.h"

namespace {

// Uniform on [0, m), exactly: draws above the largest multiple of m are drawn again.
uint32_t uniform_below(uint32_t m, ProbeRandom& random) {
  const uint64_t limit = ProbeRandom::max() - ProbeRandom::max() % m;
  uint64_t r = 0;
  do {
    r = random();
  } while (r >= limit);
  return uint32_t(r % m);
}

}  // namespace

ProbeEstimate probe_tree(int n, ProbeRandom& random) {
  const uint32_t full = (1u << n) - 1;
  ProbeEstimate estimate{1, 1, 0};
  double w = 1;
  Placement node;
  for (int depth = 0;; ++depth) {
    if (depth == n) {
      estimate.solutions = w;
      return estimate;
    }
    uint32_t free = node.free(full);
    const auto m = uint32_t(__builtin_popcount(free));
    estimate.checked += w * n;
    estimate.promising += w * m;
    if (m == 0) return estimate;
    // The chosen promising child: the k-th set bit of the free columns.
    for (uint32_t k = uniform_below(m, random); k > 0; --k) free &= free - 1;
    node = node.with(free & (0u - free));
    w *= m;
  }
}

void RunningMean::Add(double value) {
  ++count_;
  const double delta = value - mean_;
  mean_ += delta / double(count_);
  squares_ += delta * (value - mean_);
}

double RunningMean::standard_error() const {
  if (count_ < 2) return 0;
  return std::sqrt(squares_ / double(count_ - 1) / double(count_));
}
