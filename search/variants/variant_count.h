#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "background_work.h"
#include "board_path.h"
#include "depth_profile.h"
#include "search_variant.h"

// The exact figures of a variant's whole walk. A level is the number of queens placed, which is
// the row only where the rows are filled from the top.
struct VariantFigures {
  uint64_t checked = 0, promising = 0;
  // Arrangements of n queens the variant's test lets through, and those of them no two queens of
  // which attack each other: fewer where a part of the test is off.
  uint64_t solutions = 0, true_solutions = 0;
  uint64_t checked_to_first_solution = 0;  // 0 where there is none
  BoardPath first_solution{};              // its column in each row
  std::vector<DepthFigures> levels;        // 0 (the root) to n
  bool stopped = false;                    // `stop` was set: the figures are partial
};

class ParallelJobs;

// A count of a variant's whole tree of board n (one variant_refusal takes) under way: its first
// two levels walked as it is made, the subtrees below them shared out to worker threads; watched
// and stopped as any long work, `also_stop` stopping it too.
class VariantCount : public BackgroundWork {
 public:
  VariantCount(int32_t n, const SearchVariant& variant,
               const std::atomic<bool>* also_stop = nullptr);
  ~VariantCount() override;
  VariantCount(const VariantCount&) = delete;
  VariantCount& operator=(const VariantCount&) = delete;

  void Start(unsigned threads);
  double Fraction() const override;
  bool WaitFor(std::chrono::milliseconds timeout) override;
  void Stop() override;
  // Waits for the workers; the figures, partial (and so marked) where stopped.
  VariantFigures Join();

 private:
  struct Tasks;
  int32_t n_;
  const std::atomic<bool>* also_stop_;
  std::atomic<bool> stop_{false};
  std::unique_ptr<Tasks> tasks_;
  std::unique_ptr<ParallelJobs> jobs_;
};

// The same from start to end, on `threads` threads; `stop`, where given, ends it early.
VariantFigures count_variant(int32_t n, const SearchVariant& variant, unsigned threads,
                             const std::atomic<bool>* stop = nullptr);

// Knuth's estimate of the nodes the variant's walk checks: the mean of `probes` random paths from
// the root, each weighing the nodes it sees by the product of the promising choices above them.
// Milliseconds, where the count may take hours.
double estimate_variant_checked(int32_t n, const SearchVariant& variant, uint64_t probes,
                                uint64_t seed);

// A count the estimate puts past this many seconds is asked about first.
inline constexpr double kLongestUnaskedCount = 180;
// The nodes a second of one core the estimate reckons with: on the slow side of what the
// benchmark measures, so that a count let go without asking is quick.
inline constexpr double kReckonedNodesPerSecond = 30e6;
// The seconds a count of the variant may take on `threads` threads, from the estimate.
double estimated_count_seconds(int32_t n, const SearchVariant& variant, unsigned threads);
