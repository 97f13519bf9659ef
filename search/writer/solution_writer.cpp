#include "solution_writer.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "solution_keys.h"
#include "subtree_count.h"
#include "worker_threads.h"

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

// Sorts keys by their highest 12 bits first, into buckets that are small enough to sort at once.
void sort_keys(std::vector<uint64_t>& keys, std::vector<uint64_t>& spare) {
  constexpr int kShift = 52;
  if (keys.size() < 64) {
    std::sort(keys.begin(), keys.end());
    return;
  }
  std::array<uint32_t, (1u << (64 - kShift)) + 1> ends{};
  for (const uint64_t key : keys) ++ends[size_t(key >> kShift) + 1];
  for (size_t d = 1; d < ends.size(); ++d) ends[d] += ends[d - 1];
  spare.resize(keys.size());
  for (const uint64_t key : keys) spare[ends[size_t(key >> kShift)]++] = key;
  // Each bucket now ends where the next begins.
  for (size_t d = 0, begin = 0; d + 1 < ends.size(); begin = ends[d++])
    if (ends[d] - begin > 1) std::sort(spare.begin() + long(begin), spare.begin() + ends[d]);
  keys.swap(spare);
}

// The line number as decimal text, counted up in place.
class LineNumber {
 public:
  static constexpr size_t kBlock = 24;  // bytes copied at once, more than the longest number

  void Increment() {
    size_t at = kDigits - 1;
    while (digits_[at] == '9') digits_[at--] = '0';
    if (at < first_) first_ = at;
    ++digits_[at];
  }
  char* CopyTo(char* to) const {
    std::memcpy(to, digits_.data() + first_, kBlock);
    return to + (kDigits - first_);
  }

 private:
  static constexpr size_t kDigits = 24;  // the number ends here; the rest is slack for CopyTo
  std::array<char, kDigits + kBlock> digits_ = [] {
    std::array<char, kDigits + kBlock> zeros{};
    std::fill(zeros.begin(), zeros.begin() + kDigits, '0');
    return zeros;
  }();
  size_t first_ = kDigits - 1;
};

// Finds the solutions below each node of the first rows on worker threads, a few nodes ahead of
// the writer, which writes them in the nodes' order: the reader sets the pace, and memory stays
// bounded however long the output.
class SolutionLines {
 public:
  SolutionLines(int n, std::FILE* out, const volatile std::sig_atomic_t* stop)
      : n_(n),
        depth_(std::max(std::min(2, n - 3), n - 13)),
        layout_(n, depth_),
        nodes_(n, depth_),
        out_(out),
        stop_asked_(stop),
        workers_(worker_threads()),
        batches_(4 * workers_) {
    for (uint32_t index = 0; index < 32; ++index) {
      char text[8];
      const int length = std::snprintf(text, sizeof text, " %u", index + 1);
      std::memcpy(&column_text_[index], text, 4);
      column_length_[index] = length;
    }
    for (int row = depth_; row <= n - 2; ++row)
      for (int bit = 0; bit < layout_.bits; ++bit)
        row_of_bit_[size_t(layout_.position[size_t(row)]) + size_t(bit)] = int8_t(row);
    line_[0] = ':';
    buffer_.resize(kBlock + LineNumber::kBlock + kLineBlock);
  }

  int Run() {
    // Written past the stream's buffer, a block at a time: what stdio held goes first.
    if (std::fflush(out_) != 0) {
      Failed();
      return error_;
    }
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < workers_; ++i) threads.emplace_back([this] { Work(); });
    const bool written = WriteAll();
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    room_.notify_all();
    for (std::thread& thread : threads) thread.join();
    if (written) Flush();
    return error_;
  }

 private:
  static constexpr size_t kBlock = size_t{1} << 16;
  static constexpr size_t kLineBlock = 64;  // bytes of a line after its number copied at once
  static_assert(kLineBlock >= 1 + 3 * 19 + 1, "':', the columns and the newline");

  // One node's solutions, sorted.
  struct Batch {
    bool ready = false;
    Columns columns{};
    std::vector<uint64_t> keys;
  };

  void Work() {
    std::vector<uint64_t> keys, spare;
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
      sort_keys(keys, spare);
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

  // Consecutive keys share their first rows, so each line rewrites the previous one from the first
  // row that differs.
  bool Write(const Batch& batch) {
    size_t length = 1;
    uint32_t used = 0;
    for (int row = 0; row < depth_; ++row) {
      const uint32_t index = batch.columns[size_t(row)] - 1u;
      std::memcpy(line_.data() + length, &column_text_[index], 4);
      length += size_t(column_length_[index]);
      used |= 1u << index;
    }
    starts_[size_t(depth_)] = length;
    used_[size_t(depth_)] = used;
    const uint32_t full = (1u << n_) - 1;
    uint64_t previous = 0;
    for (size_t k = 0; k < batch.keys.size(); ++k) {
      const uint64_t key = batch.keys[k];
      const int from = k == 0 ? depth_ : row_of_bit_[size_t(63 - __builtin_clzll(key ^ previous))];
      previous = key;
      for (int row = from; row < n_ - 2; ++row) {
        const uint32_t index = layout_.index(key, row);
        std::memcpy(line_.data() + starts_[size_t(row)], &column_text_[index], 4);
        starts_[size_t(row) + 1] = starts_[size_t(row)] + size_t(column_length_[index]);
        used_[size_t(row) + 1] = used_[size_t(row)] | 1u << index;
      }
      const uint32_t unused = full & ~used_[size_t(n_ - 2)];
      uint32_t first = uint32_t(__builtin_ctz(unused)),
               second = uint32_t(31 - __builtin_clz(unused));
      if (layout_.reversed(key)) std::swap(first, second);
      char* end = line_.data() + starts_[size_t(n_ - 2)];
      std::memcpy(end, &column_text_[first], 4);
      end += column_length_[first];
      std::memcpy(end, &column_text_[second], 4);
      end += column_length_[second];
      *end++ = '\n';

      // Whole blocks are copied; the buffer's slack takes what lies past the line's end.
      number_.Increment();
      char* at = number_.CopyTo(buffer_.data() + size_);
      std::memcpy(at, line_.data(), kLineBlock);
      size_ = size_t(at - buffer_.data()) + size_t(end - line_.data());
      if (size_ >= kBlock && (!Flush() || stopped())) return false;
    }
    return true;
  }

  bool stopped() const { return stop_asked_ && *stop_asked_; }

  // The buffer holds whole lines; a write that a signal cuts short goes on with the rest.
  bool Flush() {
    const char* at = buffer_.data();
    size_t left = size_;
    size_ = 0;
    while (left > 0) {
      const ssize_t wrote = ::write(fileno(out_), at, left);
      if (wrote < 0 && errno == EINTR) continue;
      if (wrote <= 0) {
        Failed();
        return false;
      }
      at += wrote;
      left -= size_t(wrote);
    }
    return true;
  }

  // Kept at once: the workers' stopping may touch errno before it is read.
  void Failed() { error_ = errno ? errno : EIO; }

  const int n_;
  const int depth_;  // of the nodes whose solutions make one batch
  const SolutionKeyLayout layout_;
  DepthNodes nodes_;
  std::FILE* const out_;
  const volatile std::sig_atomic_t* const stop_asked_;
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
  // The line after its number: where each row's text starts, and the columns used above it.
  std::array<char, kLineBlock + 4> line_{};
  std::array<size_t, 33> starts_{};
  std::array<uint32_t, 33> used_{};
  std::array<int8_t, 64> row_of_bit_{};  // the row whose slot holds each bit of a key
  std::vector<char> buffer_;
  size_t size_ = 0;
  int error_ = 0;
};

}  // namespace

int write_all_solutions(int n, std::FILE* out, const volatile std::sig_atomic_t* stop) {
  SolutionLines lines(n, out, stop);
  return lines.Run();
}
