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
  EstimateRun(int n, uint64_t probes, uint64_t seed);

  int n() const { return probe_.n(); }
  uint64_t seed() const { return seed_; }
  uint64_t probes() const { return probes_; }
  // The probe shown step by step, until it ends.
  const TreeProbe& shown() const { return probe_; }
  bool watching() const { return !probe_.done(); }
  // A step of the probe shown: it looks at the children of its node, or goes into one.
  void Step();
  // Up to `count` more probes after the one shown.
  void Run(uint64_t count);
  // One more probe after those taken so far, shown a step at a time: the run now asks for those
  // and this one. The probe shown before it is taken first.
  void WatchAnother();
  bool done() const { return estimate_.checked.count() == probes_; }
  const TreeEstimate& estimate() const { return estimate_; }

  // The first probes taken, for a class to check by hand: where each ended, its way down and
  // what it adds.
  struct Taken {
    int depth;
    double weight;
    ProbeEstimate figures;
    std::vector<ProbeStep> path;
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
};
