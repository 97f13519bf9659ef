#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Where the board, the tree and the words go in a picture of a size asked for, a slide's: each
// laid out for that size rather than scaled, so that no band is left empty and the text reads.
struct Box {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Box&) const = default;
};

struct SlideLayout {
  Box board;       // square, its side a whole number of squares
  Box tree;        // empty where the picture has no tree
  Box words;       // empty where it has no words
  Box under_tree;  // a presentation's: what stands under the tree, beside the board
};

// The text's height in pixels on a picture `height` pixels high: read from the back of a room.
int slide_text_pixels(int height);
// The room kept around the picture and between its parts.
int slide_margin(int height);

// `words_height`: the height the words take at the picture's width less its margins; 0 where
// there are none.
SlideLayout lay_out_slide(int width, int height, int32_t n, bool tree, int words_height);

// The walk shown to a class on a screen of `width` x `height`: the board and the tree side by
// side over `words_height` of words and `controls_height` of buttons, and `under_tree_height`
// under the tree, beside the board. The board takes at least `board_share` of the height, and
// more where the tree keeps `tree_wanted` pixels of width.
SlideLayout lay_out_presentation(int width, int height, int32_t n, int words_height,
                                 int controls_height, int tree_wanted, double board_share,
                                 int under_tree_height = 0);

// The sizes a picture may be asked for, from a small window's to a large screen's.
inline constexpr int kNarrowestSlide = 320, kLowestSlide = 240;
inline constexpr int kWidestSlide = 7680, kHighestSlide = 4320;
struct SlideSize {
  int width = 0, height = 0;
  bool operator==(const SlideSize&) const = default;
};
// The slides' usual sizes, offered beside a window's own.
inline constexpr SlideSize kSlideSizes[] = {{1280, 720}, {1920, 1080}};

// "1920x1080" (an x, X or ×); none for anything else or a size out of bounds.
std::optional<SlideSize> slide_size_of(std::string_view typed);
// Why a size typed is none, for a message.
std::string slide_size_error(std::string_view typed);
// "1920 × 1080".
std::string slide_size_text(SlideSize size);
