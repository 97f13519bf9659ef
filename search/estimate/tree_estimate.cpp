/*
 * Walks random probes down the n-queens tree and keeps running means of their figures. Look and a
 * choice alternate: Look records the promising children or ends the probe, and the choice descends
 * and scales the weight the next Look uses.
 */
#include "tree_estimate.h"

#include <cmath>

namespace {

// Uniform on [0, m), exactly: draws above the largest multiple of m are drawn again.
uint32_t uniform_below(uint32_t m, ProbeRandom& random) {
  // m must not be zero, so Choose needs a node with a promising child.
  const uint64_t limit = ProbeRandom::max() - ProbeRandom::max() % m;
  uint64_t r = 0;
  do {
    r = random();
  } while (r >= limit);
  return uint32_t(r % m);
}

}  // namespace

void TreeProbe::Choose(ProbeRandom& random) {
  ChooseNth(uniform_below(uint32_t(__builtin_popcount(children_)), random));
}

bool TreeProbe::ChooseNth(uint32_t k) {
  uint32_t free = children_;
  const auto m = uint32_t(__builtin_popcount(free));
  // After a move children_ still holds the parent's mask, so looked_ must block a second choice.
  if (!looked_ || done_ || k >= m) return false;
  // The chosen promising child: the k-th set bit of the free columns.
  for (; k > 0; --k) free &= free - 1;
  const uint32_t bit = free & (0u - free);
  node_ = node_.with(bit);
  kol_[++depth_] = __builtin_ctz(bit) + 1;
  w_ *= m;
  looked_ = false;
  return true;
}

std::vector<ProbeStep> probe_path(const TreeProbe& probe) {
  std::vector<ProbeStep> path;
  for (int row = 1; row <= probe.depth(); ++row)
    path.push_back({probe.columns()[row], probe.promising_at(row - 1)});
  // Ending above row n means a dead end, not a solution.
  if (probe.done() && probe.depth() < probe.n()) path.push_back({0, 0});
  return path;
}

TreeProbe finished_probe(int n, ProbeRandom& random) {
  TreeProbe probe(n);
  for (;;) {
    probe.Look();
    if (probe.done()) return probe;
    probe.Choose(random);
  }
}

ProbeEstimate probe_tree(int n, ProbeRandom& random) {
  return finished_probe(n, random).estimate();
}

void RunningMean::Add(double value) {
  ++count_;
  const double delta = value - mean_;
  mean_ += delta / double(count_);
  // One factor uses the old mean, the other the new: values 2 and 4 give mean 3 and squares_ 2 * 1
  // = 2.
  squares_ += delta * (value - mean_);
}

double RunningMean::standard_error() const {
  if (count_ < 2) return 0;
  return std::sqrt(squares_ / double(count_ - 1) / double(count_));
}
