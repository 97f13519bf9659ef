/*
 * Computes, in whole pixels, where the parts of a picture go, and reads a typed size or writes one
 * out. Both layouts take the margins and the words from the height first, cut the board's side
 * down to a multiple of n, and leave the tree the width that remains. Nothing is kept between
 * calls, and n must be above zero, as the side is divided by it.
 */
#include "slide_layout.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "translation.h"

int slide_text_pixels(int height) {
  // 27 pixels on a 1080-line slide, 18 on a 720-line one.
  return std::max(12, height / 40);
}

// 18 pixels at 1080 lines, 12 at 720, and the floor of 8 below 480.
int slide_margin(int height) {
  return std::max(8, height / 60);
}

SlideLayout lay_out_slide(int width, int height, int32_t n, bool tree, int words_height) {
  const int margin = slide_margin(height);
  SlideLayout layout;
  const int inner_width = width - 2 * margin;
  int views_height = height - 2 * margin;
  if (words_height > 0) {
    layout.words = {margin, height - margin - words_height, inner_width, words_height};
    views_height -= words_height + margin;
  }
  views_height = std::max(views_height, n);
  // The board as high as the room, unless the tree would be left narrower than the board.
  const int room = tree ? (inner_width - margin) * 11 / 20 : inner_width;
  // For 1920 x 1080, n = 8 and a tree without words, the margin is 18, views_height 1044 and room
  // 1026, so the side is 1024 and the tree gets 842 pixels of width.
  const int side = std::max(n, std::min(views_height, room) / n * n);
  const int top = margin + (views_height - side) / 2;
  if (tree) {
    layout.board = {margin, top, side, side};
    const int left = margin + side + margin;
    layout.tree = {left, margin, width - margin - left, views_height};
  } else {
    layout.board = {(width - side) / 2, top, side, side};
  }
  return layout;
}

SlideLayout lay_out_presentation(int width, int height, int32_t n, int words_height,
                                 int controls_height, int tree_wanted, double board_share,
                                 int under_tree_height) {
  const int margin = slide_margin(height);
  SlideLayout layout;
  // The controls get no box: their height is only kept free below the words.
  const int views_height =
      std::max(n, height - 3 * margin - words_height - controls_height - margin);
  const int room_left = width - 3 * margin - tree_wanted;
  const int least = int(std::ceil(height * board_share));
  // With n = 8, least = 756 and a smaller room_left, rounding down gives 752, under the share; one
  // more pixel a square makes 760.
  int side = std::min(views_height, std::max(least, room_left)) / n * n;
  // Whole squares, though not fewer pixels than the share asked for where the room allows.
  if (side < least && side + n <= views_height) side += n;
  side = std::max(side, n);
  layout.board = {margin, margin + (views_height - side) / 2, side, side};
  const int left = margin + side + margin;
  // What stands under the tree takes its height and a margin from the tree's.
  const int under = under_tree_height > 0 ? std::min(under_tree_height + margin, views_height) : 0;
  // 200 pixels under the tree with a margin of 18 shorten the tree by 218.
  layout.tree = {left, margin, width - margin - left, views_height - under};
  if (under > 0)
    layout.under_tree = {left, margin + views_height - under + margin, layout.tree.width,
                         under - margin};
  layout.words = {margin, margin + views_height + margin, width - 2 * margin, words_height};
  return layout;
}

std::optional<SlideSize> slide_size_of(std::string_view typed) {
  static constexpr std::string_view kTimes[] = {"x", "X", "×"};
  for (std::string_view times : kTimes) {
    const size_t at = typed.find(times);
    if (at == std::string_view::npos) continue;
    // × takes more than one byte in UTF-8, so the height starts after the sign's whole length.
    const std::string_view width = typed.substr(0, at), height = typed.substr(at + times.size());
    SlideSize size;
    const auto read = [](std::string_view digits, int& value) {
      // from_chars would take a minus sign, so the first character must be a digit.
      if (digits.empty() || digits.front() < '0' || digits.front() > '9') return false;
      const auto [end, error] =
          std::from_chars(digits.data(), digits.data() + digits.size(), value);
      // Trailing characters, as in 1080p, or a number too large for int refuse the size.
      return error == std::errc() && end == digits.data() + digits.size();
    };
    if (!read(width, size.width) || !read(height, size.height)) return std::nullopt;
    if (size.width < kNarrowestSlide || size.width > kWidestSlide) return std::nullopt;
    if (size.height < kLowestSlide || size.height > kHighestSlide) return std::nullopt;
    return size;
  }
  return std::nullopt;
}

std::string slide_size_error(std::string_view typed) {
  return i18n(
      "rozmiar „%1” nie jest rozmiarem obrazu: podaj SZERxWYS, szerokość od %2 do %3 i "
      "wysokość od %4 do %5 pikseli, na przykład 1920x1080",
      typed, kNarrowestSlide, kWidestSlide, kLowestSlide, kHighestSlide);
}

std::string slide_size_text(SlideSize size) {
  return std::to_string(size.width) + " × " + std::to_string(size.height);
}
