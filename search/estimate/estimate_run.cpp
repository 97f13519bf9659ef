/*
 * Takes probes of the tree and folds each finished one into running means. Step moves the shown
 * probe on, while Run finishes or drops it before taking others whole. Random probes draw in turn
 * from one generator, so the order of calls decides their figures.
 */
#include "estimate_run.h"

#include <algorithm>

EstimateRun::EstimateRun(int n, uint64_t probes, uint64_t seed, bool first_by_hand)
    : probes_(probes), seed_(seed), random_(seed), probe_(n) {
  if (first_by_hand) probe_.LeaveChoicesToHand();
}

bool EstimateRun::waiting_for_hand() const {
  return watching() && probe_.by_hand() && probe_.looked() &&
         __builtin_popcount(probe_.promising_children()) > 1;
}

bool EstimateRun::ChooseByHand(uint32_t k) {
  return waiting_for_hand() && probe_.ChooseNth(k);
}

void EstimateRun::Step() {
  if (!watching() || waiting_for_hand()) return;
  if (probe_.looked()) {
    // A hand's only square takes no random number: the random probes stay those of the seed.
    if (probe_.by_hand())
      probe_.ChooseNth(0);
    else
      probe_.Choose(random_);
  } else {
    probe_.Look();
    if (probe_.done()) add(probe_);
  }
}

void EstimateRun::Run(uint64_t count) {
  if (watching() && probe_.by_hand()) {
    dropped_ = true;
    // With the target lowered to the probes already taken, done() holds and the loop below adds
    // none.
    probes_ = estimate_.checked.count();
  }
  while (watching()) Step();
  for (; count > 0 && !done(); --count) add(finished_probe(n(), random_));
}

void EstimateRun::WatchAnother(bool by_hand) {
  // Takes no extra probe but settles the shown one, so a random probe still going is counted
  // before probe_ is overwritten.
  Run(0);
  probe_ = TreeProbe(n());
  dropped_ = false;
  if (by_hand) probe_.LeaveChoicesToHand();
  probes_ = estimate_.checked.count() + 1;
}

void EstimateRun::add(const TreeProbe& probe) {
  const ProbeEstimate& figures = probe.estimate();
  if (taken_.size() < kKeptProbes)
    taken_.push_back({probe.depth(), probe.weight(), figures, probe_path(probe), probe.by_hand()});
  estimate_.Add(figures);
  const uint64_t count = estimate_.checked.count();
  // Points thin out as probes mount: after 1 the next is due at 2, after 150 at 154. The last
  // probe asked for gets a point wherever it falls.
  if (count < next_point_ && count != probes_) return;
  const RunningMean* means[] = {&estimate_.checked, &estimate_.promising, &estimate_.solutions};
  for (int f = 0; f < 3; ++f)
    curves_[f].push_back({count, means[f]->mean(), means[f]->standard_error()});
  // Points evenly spaced on a logarithmic scale of the probes.
  next_point_ = std::max(count + 1, uint64_t(double(count) * 1.03));
}
