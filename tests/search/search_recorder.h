#pragma once

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

// Runs a search engine without a window: records the queens put and the numbers appended, and
// can fail the way a missing queen picture does.
template <class Engine>
class SearchRecorder : public Engine {
 public:
  struct Failure : std::runtime_error {
    Failure() : std::runtime_error("queen picture") {}
  };

  std::vector<std::pair<int, int>> queens;  // every call of the queen hook, the failing one too
  std::vector<std::pair<int64_t, int64_t>> appended;  // (first, count) as the hook got them
  int fail_at_queen = -1;                             // 0-based call that throws

  void full_run(int size) {
    this->prepare_full_run(size);
    this->krolowe(0);
  }

  void re_run(int64_t index) {
    this->prepare_re_run(index);
    this->krolowe(0);
  }

  std::vector<int> queen_columns() const {
    std::vector<int> columns;
    for (auto [row, column] : queens) columns.push_back(column);
    return columns;
  }

  // The entries of the list one by one; checks that the hook got consecutive numbers from 1.
  int64_t entries_in_order() const {
    int64_t next = 1;
    for (auto [first, count] : appended) {
      if (first != next || count <= 0) return -1;
      next += count;
    }
    return next - 1;
  }

 protected:
  void postaw_krolowa(int32_t i, int32_t j) override {
    queens.emplace_back(i, j);
    if (static_cast<int>(queens.size()) == fail_at_queen + 1) throw Failure();
  }
  void dopisz_do_listy(int64_t first, int64_t count) override {
    appended.emplace_back(first, count);
  }
};
