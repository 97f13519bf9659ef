#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "board_path.h"
#include "subtree_count.h"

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

// One probe, a node at a time, so that it can be shown as it goes: at each node it first looks
// at the children, then goes into one of them. The same random numbers give the same probe.
class TreeProbe {
 public:
  explicit TreeProbe(int n) : n_(n), full_((1u << n) - 1) {}

  int n() const { return n_; }
  // The probe's node: the queens of rows 1 to depth() at columns()[1..].
  int depth() const { return depth_; }
  const int32_t* columns() const { return kol_.data(); }
  // Whether the children of the node have been looked at, and the promising ones among them,
  // column c at bit c - 1.
  bool looked() const { return looked_; }
  uint32_t promising_children() const { return children_; }
  // The product of the promising children's counts above the node.
  double weight() const { return w_; }
  // m, the number of promising children, of the node at `depth` (0 for the root) once looked at.
  int promising_at(int depth) const { return m_[size_t(depth)]; }
  bool done() const { return done_; }
  const ProbeEstimate& estimate() const { return estimate_; }
  // A probe whose squares a hand chooses, as a class does on the blackboard: its words say so.
  void LeaveChoicesToHand() { by_hand_ = true; }
  bool by_hand() const { return by_hand_; }

  // Looks at the children of the node and adds them to the estimate; a solution or a node without
  // a promising child ends the probe.
  void Look() {
    looked_ = true;
    if (depth_ == n_) {
      estimate_.solutions = w_;
      done_ = true;
      return;
    }
    children_ = node_.free(full_);
    const auto m = uint32_t(__builtin_popcount(children_));
    m_[size_t(depth_)] = uint8_t(m);
    estimate_.checked += w_ * n_;
    estimate_.promising += w_ * m;
    done_ = m == 0;
  }
  // Goes into one of the promising children, each as likely.
  void Choose(ProbeRandom& random);
  // Goes into the promising child that is the k-th from the left (from 0), as a hand chooses it;
  // false, going nowhere, where the node has no such child.
  bool ChooseNth(uint32_t k);

 private:
  int n_;
  uint32_t full_;
  int depth_ = 0;
  BoardPath kol_{};
  Placement node_;
  uint32_t children_ = 0;
  std::array<uint8_t, 20> m_{};
  bool looked_ = false;
  bool done_ = false;
  bool by_hand_ = false;
  double w_ = 1;
  ProbeEstimate estimate_{1, 1, 0};
};

// A probe's way down, for a class to redo by hand: at each row the column chosen and m, the
// number of promising squares the row had; where a finished probe ended with no promising
// square, that row last, with column 0 and m = 0.
struct ProbeStep {
  int column;
  int promising;
};
std::vector<ProbeStep> probe_path(const TreeProbe& probe);

// One probe walked to its end: a solution or a node without a promising child.
TreeProbe finished_probe(int n, ProbeRandom& random);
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
