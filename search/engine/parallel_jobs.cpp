/*
 * Hands out consecutive job numbers from one atomic counter to a group of threads. The stop flag
 * is read only between jobs, so a job once taken is finished, and the last worker to leave wakes
 * WaitFor.
 */
#include "parallel_jobs.h"

#include <algorithm>

ParallelJobs::ParallelJobs(size_t first, size_t last, std::function<void(size_t)> job)
    : last_(last), job_(std::move(job)), next_(first), done_(first) {}

void ParallelJobs::Start(unsigned threads) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Set before any thread exists, as a worker may end at once and decrement it.
    running_ = threads;
  }
  threads_.reserve(threads);
  for (unsigned t = 0; t < threads; ++t) threads_.emplace_back([this] { work(); });
}

ParallelJobs::~ParallelJobs() {
  Stop();
  Join();
}

void ParallelJobs::work() {
  while (!stop_.load(std::memory_order_relaxed)) {
    const size_t i = next_.fetch_add(1, std::memory_order_relaxed);
    if (i >= last_) break;
    job_(i);
    done_.fetch_add(1, std::memory_order_release);
  }
  const std::lock_guard<std::mutex> lock(mutex_);
  if (--running_ == 0) ended_.notify_all();
}

double ParallelJobs::Fraction() const {
  return double(done_.load(std::memory_order_acquire)) / double(last_);
}

bool ParallelJobs::WaitFor(std::chrono::milliseconds timeout) {
  std::unique_lock<std::mutex> lock(mutex_);
  return ended_.wait_for(lock, timeout, [this] { return running_ == 0; });
}

size_t ParallelJobs::Join() {
  for (std::thread& t : threads_)
    if (t.joinable()) t.join();
  // Workers that run out of jobs push next_ past last_: 4 threads with last_ = 10 can leave it at
  // 14.
  return std::min(next_.load(), last_);
}
