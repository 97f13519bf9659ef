#include "estimate_run.h"

#include <algorithm>

EstimateRun::EstimateRun(int n, uint64_t probes, uint64_t seed)
    : probes_(probes), seed_(seed), random_(seed), probe_(n) {}

void EstimateRun::Step() {
  if (!watching()) return;
  if (probe_.looked()) {
    probe_.Choose(random_);
  } else {
    probe_.Look();
    if (probe_.done()) add(probe_);
  }
}

void EstimateRun::Run(uint64_t count) {
  while (watching()) Step();
  for (; count > 0 && !done(); --count) add(finished_probe(n(), random_));
}

void EstimateRun::WatchAnother() {
  Run(0);
  probe_ = TreeProbe(n());
  probes_ = estimate_.checked.count() + 1;
}

void EstimateRun::add(const TreeProbe& probe) {
  const ProbeEstimate& figures = probe.estimate();
  if (taken_.size() < kKeptProbes)
    taken_.push_back({probe.depth(), probe.weight(), figures, probe_path(probe)});
  estimate_.Add(figures);
  const uint64_t count = estimate_.checked.count();
  if (count < next_point_ && count != probes_) return;
  const RunningMean* means[] = {&estimate_.checked, &estimate_.promising, &estimate_.solutions};
  for (int f = 0; f < 3; ++f)
    curves_[f].push_back({count, means[f]->mean(), means[f]->standard_error()});
  // Points evenly spaced on a logarithmic scale of the probes.
  next_point_ = std::max(count + 1, uint64_t(double(count) * 1.03));
}
