#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The entries of a list control. A run of consecutive numbers ("1", "2", ...) is stored as one
// segment, so a list of billions of numbers takes no memory per entry.
class ItemList {
 public:
  int64_t Count() const { return count_; }
  void Add(const std::string& text);
  // Appends the numbers first, first + 1, ..., first + count - 1.
  void AddNumbers(int64_t first, int64_t count);
  void Clear();
  std::string operator[](int64_t index) const;
  // The first entry, in list order, that begins with `prefix` regardless of ASCII case; -1 if none.
  int64_t FindPrefix(std::string_view prefix) const;

 private:
  struct Segment {
    int64_t start_index;  // index of the segment's first entry
    int64_t count;
    int64_t first_number;  // for a run of numbers
    std::string text;      // for a single entry of any other text
    bool numbers;
  };
  const Segment& segment_of(int64_t index) const;

  std::vector<Segment> segments_;
  int64_t count_ = 0;
};
