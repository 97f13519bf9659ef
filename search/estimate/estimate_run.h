#pragma once

#include <cstdint>
#include <vector>

#include "tree_estimate.h"

// The estimate as the step-by-step window runs it: the first probe a step at a time, so that it
// can be watched, then the others many at a time, with the running means kept at points of a
// curve; and, on request, one more probe a step at a time. The probes and their figures are
// those of `krolowe-cli N --oszacuj P --ziarno S`, P counting every probe taken.
class EstimateRun {
 public:
  // `first_by_hand`: the first probe's squares are chosen by hand.
  EstimateRun(int n, uint64_t probes, uint64_t seed, bool first_by_hand = false);

  int n() const { return probe_.n(); }
  uint64_t seed() const { return seed_; }
  uint64_t probes() const { return probes_; }
  // The probe shown step by step, until it ends.
  const TreeProbe& shown() const { return probe_; }
  bool watching() const { return !probe_.done() && !dropped_; }
  // A step of the probe shown: it looks at the children of its node, or goes into one. A probe
  // by hand goes on by itself only where its node has one promising child.
  void Step();
  // The probe shown is by hand and waits for its next square.
  bool waiting_for_hand() const;
  // Goes into the k-th promising child from the left (from 0) of the probe by hand that waits;
  // false where none waits or there is no such child.
  bool ChooseByHand(uint32_t k);
  // Up to `count` more probes after the one shown. A probe by hand still going is dropped: no
  // random choice finishes it.
  void Run(uint64_t count);
  // One more probe after those taken so far, shown a step at a time: the run now asks for those
  // and this one. The probe shown before it is taken first.
  void WatchAnother(bool by_hand = false);
  bool done() const { return estimate_.checked.count() == probes_; }
  const TreeEstimate& estimate() const { return estimate_; }

  // The first probes taken, for a class to check by hand: where each ended, its way down and
  // what it adds.
  struct Taken {
    int depth;
    double weight;
    ProbeEstimate figures;
    std::vector<ProbeStep> path;
    bool by_hand = false;
  };
  static constexpr size_t kKeptProbes = 200;
  const std::vector<Taken>& taken() const { return taken_; }

  enum class Figure { Checked, Promising, Solutions };
  struct Point {
    uint64_t probes;
    double mean, error;
  };
  // The mean of one figure and its standard error after 1 probe, after a few more, and so on, at
  // most a few hundred points however many the probes.
  const std::vector<Point>& curve(Figure figure) const { return curves_[int(figure)]; }

 private:
  void add(const TreeProbe& probe);

  uint64_t probes_;
  uint64_t seed_;
  ProbeRandom random_;
  TreeProbe probe_;
  TreeEstimate estimate_;
  std::vector<Point> curves_[3];
  std::vector<Taken> taken_;
  uint64_t next_point_ = 1;
  bool dropped_ = false;  // the probe shown was by hand, and was stopped before its end
};
