#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "background_work.h"

// Runs job(i) for every i of [first, last) on worker threads, each taking the next i in turn.
// A stop lets every worker finish the job it has taken, so the jobs done are always the whole
// range [first, end()) and nothing is left half done. A stop before Start leaves every job undone.
class ParallelJobs : public BackgroundWork {
 public:
  ParallelJobs(size_t first, size_t last, std::function<void(size_t)> job);
  // Stops and waits for the workers.
  ~ParallelJobs() override;
  ParallelJobs(const ParallelJobs&) = delete;
  ParallelJobs& operator=(const ParallelJobs&) = delete;

  // Jobs done over `last`, those before `first` included.
  double Fraction() const override;
  bool WaitFor(std::chrono::milliseconds timeout) override;
  void Stop() override { stop_.store(true, std::memory_order_relaxed); }

  // Starts the workers; once only.
  void Start(unsigned threads);
  // Waits for the workers to end (after the last job or a stop); the jobs done are [first, end).
  size_t Join();

 private:
  void work();

  const size_t last_;
  const std::function<void(size_t)> job_;
  std::atomic<size_t> next_;
  std::atomic<size_t> done_;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::condition_variable ended_;
  unsigned running_ = 0;
  std::vector<std::thread> threads_;
};
