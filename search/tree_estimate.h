#pragma once

#include <cstdint>
#include <random>

// Knuth's estimate of the size of the backtracking tree by random probes. A probe walks from the
// root down as the search would, but at each promising node it looks at all n children, counts
// the promising ones (m) and goes on into one of them chosen at random; it ends at a node without
// a promising child or at a solution. With w the product of the m's above a node, it estimates
//   checked   = 1 + the sum of w * n over the promising nodes of its path above depth n,
//   promising = 1 + the sum of w * m over them,
//   solutions = w at a solution, else 0,
// and the mean over many probes converges on the exact counts: the estimate is unbiased.

struct ProbeEstimate {
  double checked = 0;
  double promising = 0;
  double solutions = 0;
};

// Random numbers that are the same for the same seed on every machine.
using ProbeRandom = std::mt19937_64;

ProbeEstimate probe_tree(int n, ProbeRandom& random);

// The running mean of one figure over the probes and its standard error.
class RunningMean {
 public:
  void Add(double value);
  uint64_t count() const { return count_; }
  double mean() const { return mean_; }
  // The sample's standard deviation over the square root of the count; 0 below two values.
  double standard_error() const;

 private:
  uint64_t count_ = 0;
  double mean_ = 0;
  double squares_ = 0;  // the sum of squared differences from the mean (Welford)
};

// The three figures' running means.
struct TreeEstimate {
  RunningMean checked, promising, solutions;
  void Add(const ProbeEstimate& probe) {
    checked.Add(probe.checked);
    promising.Add(probe.promising);
    solutions.Add(probe.solutions);
  }
};
