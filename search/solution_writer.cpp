#include "solution_writer.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "solution_keys.h"
#include "subtree_count.h"

namespace {

using Columns = std::array<uint8_t, 32>;  // from 1, by row

// The promising nodes at one depth in the walk's order, one at a time.
class DepthNodes {
 public:
  DepthNodes(int n, int depth) : full_((1u << n) - 1), depth_(depth) { free_[0] = full_; }

  // The next node and the columns of its rows; false after the last.
  bool Next(Placement& node, Columns& columns) {
    for (;;) {
      if (!free_[size_t(row_)]) {
        if (row_ == 0) return false;
        --row_;
        continue;
      }
      const uint32_t bit = free_[size_t(row_)] & (0u - free_[size_t(row_)]);
      free_[size_t(row_)] ^= bit;
      columns_[size_t(row_)] = uint8_t(__builtin_ctz(bit) + 1);
      at_[size_t(row_) + 1] = at_[size_t(row_)].with(bit);
      if (row_ + 1 == depth_) {
        node = at_[size_t(depth_)];
        columns = columns_;
        return true;
      }
      ++row_;
      free_[size_t(row_)] = at_[size_t(row_)].free(full_);
    }
  }

 private:
  uint32_t full_;
  int depth_;
  int row_ = 0;
  std::array<uint32_t, 32> free_{};  // columns still to try, by row
  std::array<Placement, 33> at_{};   // the placement above each row
  Columns columns_{};
};

// The line number as decimal text, counted up in place.
class LineNumber {
 public:
  void Increment() {
    size_t at = kDigits - 1;
    while (digits_[at] == '9') digits_[at--] = '0';
    if (at < first_) first_ = at;
    ++digits_[at];
  }
  char* CopyTo(char* to) const {
    std::memcpy(to, digits_.data() + first_, kDigits - first_);
    return to + (kDigits - first_);
  }

 private:
  static constexpr size_t kDigits = 24;
  std::array<char, kDigits> digits_ = [] {
    std::array<char, kDigits> zeros;
    zeros.fill('0');
    return zeros;
  }();
  size_t first_ = kDigits - 1;
};

// Finds the solutions below each node of the first rows on worker threads, a few nodes ahead of
// the writer, which writes them in the nodes' order: the reader sets the pace, and memory stays
// bounded however long the output.
class SolutionLines {
 public:
  SolutionLines(int n, std::FILE* out)
      : n_(n),
        depth_(n <= 16 ? std::min(4, n - 3) : SolutionKeyLayout::shallowest(n)),
        layout_(n, depth_),
        nodes_(n, depth_),
        out_(out),
        workers_(std::max(1u, std::thread::hardware_concurrency())),
        batches_(4 * workers_) {
    for (uint32_t index = 0; index < 32; ++index) {
      char text[8];
      const int length = std::snprintf(text, sizeof text, " %u", index + 1);
      std::memcpy(&column_text_[index], text, 4);
      column_length_[index] = length;
    }
    buffer_.resize(kBlock + kLongestLine);
  }

  bool Run() {
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < workers_; ++i) threads.emplace_back([this] { Work(); });
    const bool written = WriteAll();
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    room_.notify_all();
    for (std::thread& thread : threads) thread.join();
    return written && Flush() && std::fflush(out_) == 0;
  }

 private:
  static constexpr size_t kBlock = size_t{1} << 16;
  static constexpr size_t kLongestLine = 24 + 1 + 3 * 32 + 1;

  // One node's solutions, sorted.
  struct Batch {
    bool ready = false;
    Columns columns{};
    std::vector<uint64_t> keys;
  };

  void Work() {
    std::vector<uint64_t> keys;
    for (;;) {
      size_t index = 0;
      Placement node;
      Columns columns;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        room_.wait(lock, [&] { return stop_ || taken_ < written_ + batches_.size(); });
        if (stop_ || finished_) return;
        if (!nodes_.Next(node, columns)) {
          finished_ = true;
          lock.unlock();
          ready_.notify_all();
          return;
        }
        index = taken_++;
      }
      keys.clear();
      solutions_below(n_, depth_, node, keys);
      std::sort(keys.begin(), keys.end());
      {
        std::lock_guard<std::mutex> lock(mutex_);
        Batch& batch = batches_[index % batches_.size()];
        batch.columns = columns;
        batch.keys.swap(keys);
        batch.ready = true;
      }
      ready_.notify_all();
    }
  }

  bool WriteAll() {
    for (size_t index = 0;; ++index) {
      Batch& batch = batches_[index % batches_.size()];
      {
        std::unique_lock<std::mutex> lock(mutex_);
        ready_.wait(lock, [&] { return batch.ready || (finished_ && index >= taken_); });
        if (!batch.ready) return true;
      }
      if (!Write(batch)) return false;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        batch.ready = false;
        ++written_;
      }
      room_.notify_all();
    }
  }

  bool Write(const Batch& batch) {
    char prefix[3 * 32];
    size_t prefix_length = 0;
    uint32_t used_above = 0;
    for (int row = 0; row < depth_; ++row) {
      const uint32_t index = batch.columns[size_t(row)] - 1u;
      std::memcpy(prefix + prefix_length, &column_text_[index], 4);
      prefix_length += size_t(column_length_[index]);
      used_above |= 1u << index;
    }
    const uint32_t full = (1u << n_) - 1;
    for (const uint64_t key : batch.keys) {
      number_.Increment();
      char* at = number_.CopyTo(buffer_.data() + size_);
      *at++ = ':';
      std::memcpy(at, prefix, prefix_length);
      at += prefix_length;
      uint32_t used = used_above;
      for (int row = depth_; row < n_ - 2; ++row) {
        const uint32_t index = layout_.index(key, row);
        std::memcpy(at, &column_text_[index], 4);
        at += column_length_[index];
        used |= 1u << index;
      }
      const uint32_t unused = full & ~used;
      uint32_t first = uint32_t(__builtin_ctz(unused)),
               second = uint32_t(31 - __builtin_clz(unused));
      if (layout_.reversed(key)) std::swap(first, second);
      std::memcpy(at, &column_text_[first], 4);
      at += column_length_[first];
      std::memcpy(at, &column_text_[second], 4);
      at += column_length_[second];
      *at++ = '\n';
      size_ = size_t(at - buffer_.data());
      if (size_ >= kBlock && !Flush()) return false;
    }
    return true;
  }

  bool Flush() {
    const bool ok = size_ == 0 || std::fwrite(buffer_.data(), 1, size_, out_) == size_;
    size_ = 0;
    return ok;
  }

  const int n_;
  const int depth_;  // of the nodes whose solutions make one batch
  const SolutionKeyLayout layout_;
  DepthNodes nodes_;
  std::FILE* const out_;
  const unsigned workers_;

  std::mutex mutex_;
  std::condition_variable room_;   // a batch has been written, or the writer has stopped
  std::condition_variable ready_;  // a batch is ready, or the nodes have run out
  std::vector<Batch> batches_;     // node k's in batches_[k % size]
  size_t taken_ = 0;               // nodes taken by the workers
  size_t written_ = 0;             // batches written
  bool finished_ = false;          // no nodes left to take
  bool stop_ = false;

  // The writer's own.
  std::array<uint32_t, 32> column_text_{};  // " c" for each column index, zero-padded to 4 bytes
  std::array<int, 32> column_length_{};
  LineNumber number_;
  std::vector<char> buffer_;
  size_t size_ = 0;
};

}  // namespace

bool write_all_solutions(int n, std::FILE* out) {
  SolutionLines lines(n, out);
  return lines.Run();
}
