#include "solution_writer.h"

#include <vector>

namespace {

class LineWriter {
 public:
  LineWriter(int n, std::FILE* out) : n_(n), out_(out) { buffer_.reserve(kBlock + 256); }

  // Walks the promising nodes only, with bit masks, columns from the left.
  bool Walk(int row, uint32_t columns, uint32_t left, uint32_t right) {
    if (row == n_) return Line();
    for (uint32_t free = ~(columns | left | right) & ((1u << n_) - 1); free; free &= free - 1) {
      const uint32_t bit = free & (0u - free);
      column_[row] = __builtin_ctz(bit) + 1;
      if (!Walk(row + 1, columns | bit, (left | bit) << 1, (right | bit) >> 1)) return false;
    }
    return true;
  }
  bool Flush() {
    const bool ok =
        buffer_.empty() || std::fwrite(buffer_.data(), 1, buffer_.size(), out_) == buffer_.size();
    buffer_.clear();
    return ok && std::fflush(out_) == 0;
  }

 private:
  static constexpr size_t kBlock = size_t{1} << 16;

  void Number(uint64_t value) {
    char digits[20];
    int count = 0;
    do {
      digits[count++] = char('0' + value % 10);
      value /= 10;
    } while (value);
    while (count) buffer_.push_back(digits[--count]);
  }
  bool Line() {
    Number(++number_);
    buffer_.push_back(':');
    for (int r = 0; r < n_; ++r) {
      buffer_.push_back(' ');
      Number(uint64_t(column_[r]));
    }
    buffer_.push_back('\n');
    return buffer_.size() < kBlock || Flush();
  }

  int n_;
  std::FILE* out_;
  std::vector<char> buffer_;
  int column_[20] = {};
  uint64_t number_ = 0;
};

}  // namespace

bool write_all_solutions(int n, std::FILE* out) {
  LineWriter writer(n, out);
  return writer.Walk(0, 0, 0, 0) && writer.Flush();
}
