/*
 * Keeps a list as segments in index order and finds an entry by arithmetic inside its segment.
 * Adding extends the last segment when the new number continues it, and otherwise opens a segment
 * that starts at the current count. Lookup by index relies on the start indexes rising without
 * gaps, so whatever adds entries must keep count_ equal to the sum of the segments' counts.
 */
#include "item_list.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace {

// The canonical decimal form of a positive number, or 0.
int64_t as_number(std::string_view text) {
  // A run prints its entries back with to_string, which would turn "007" into "7", so text with a
  // leading zero stays text. Eighteen digits fit an int64_t.
  if (text.empty() || text.size() > 18 || text[0] == '0') return 0;
  int64_t value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() && result.ptr == text.data() + text.size() ? value : 0;
}

bool starts_with_nocase(std::string_view text, std::string_view prefix) {
  if (prefix.size() > text.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) !=
        std::tolower(static_cast<unsigned char>(prefix[i])))
      return false;
  }
  return true;
}

// The smallest number in [low, high] whose decimal text begins with the digits of `prefix`.
int64_t smallest_with_prefix(int64_t low, int64_t high, std::string_view prefix) {
  if (prefix.empty()) return low;
  if (prefix[0] == '0' || prefix.size() > 18 ||
      !std::all_of(prefix.begin(), prefix.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return -1;
  // With low 95, high 130 and prefix "1", the ranges [1, 1] and [10, 19] lie below 95, and [100,
  // 199] is the first to reach it, so the answer is 100.
  int64_t from = as_number(prefix), to = from;
  // Numbers beginning with the prefix form the ranges [p, p], [10p, 10p + 9], [100p, 100p + 99]...,
  // each above the one before.
  while (from <= high) {
    if (to >= low) return std::max(from, low);
    if (from > (INT64_MAX - 9) / 10) break;
    from *= 10;
    to = to * 10 + 9;
  }
  return -1;
}

}  // namespace

void ItemList::Add(const std::string& text) {
  const int64_t number = as_number(text);
  // After "1", "2", "3", adding "4" only raises the run's count, while "7" opens a new run.
  if (number && !segments_.empty() && segments_.back().numbers &&
      segments_.back().first_number + segments_.back().count == number) {
    ++segments_.back().count;
    ++count_;
    return;
  }
  if (number) {
    segments_.push_back({count_, 1, number, {}, true});
  } else {
    segments_.push_back({count_, 1, 0, text, false});
  }
  ++count_;
}

void ItemList::AddNumbers(int64_t first, int64_t count) {
  if (count <= 0) return;
  if (first <= 0) throw std::invalid_argument("numbers of a list run must be positive");
  if (!segments_.empty() && segments_.back().numbers &&
      segments_.back().first_number + segments_.back().count == first) {
    segments_.back().count += count;
  } else {
    segments_.push_back({count_, count, first, {}, true});
  }
  count_ += count;
}

void ItemList::Clear() {
  segments_.clear();
  count_ = 0;
}

const ItemList::Segment& ItemList::segment_of(int64_t index) const {
  if (index < 0 || index >= count_) throw std::out_of_range("list index out of bounds");
  // This finds the first segment that starts after the index, so the one before it holds the
  // entry: with starts 0, 1 and 101, index 50 belongs to the segment starting at 1. The first
  // segment starts at 0, so after the bounds check there is a segment before the one found.
  auto it = std::upper_bound(segments_.begin(), segments_.end(), index,
                             [](int64_t i, const Segment& s) { return i < s.start_index; });
  return *(it - 1);
}

std::string ItemList::operator[](int64_t index) const {
  const Segment& s = segment_of(index);
  return s.numbers ? std::to_string(s.first_number + (index - s.start_index)) : s.text;
}

int64_t ItemList::FindPrefix(std::string_view prefix) const {
  for (const Segment& s : segments_) {
    if (!s.numbers) {
      if (starts_with_nocase(s.text, prefix)) return s.start_index;
      continue;
    }
    // A run ascends, so its smallest match is also its earliest entry, and the first segment with
    // a match ends the search.
    const int64_t found =
        smallest_with_prefix(s.first_number, s.first_number + s.count - 1, prefix);
    if (found >= 0) return s.start_index + (found - s.first_number);
  }
  return -1;
}
