/*
 * Checks the arithmetic that shares a slide or a presentation between the board, the tree and the
 * words, and the reading and wording of a slide's size. No picture is drawn: the layout functions
 * take sizes and give boxes, which are compared with each other and with the margin, so that the
 * relations are fixed rather than the coordinates. A part that was not asked for has to come back
 * as an empty box. Text sizes and slide sizes are compared with exact values.
 */
#include "slide_layout.h"

#include <gtest/gtest.h>

namespace {

// A box may touch the right and bottom edges: x + width is one past its last column, so a value
// equal to the width is still inside.
bool inside(const Box& box, int width, int height) {
  return box.x >= 0 && box.y >= 0 && box.x + box.width <= width && box.y + box.height <= height;
}

}  // namespace

TEST(SlideLayout, TheBoardTheTreeAndTheWordsFillASlide) {
  struct Case {
    int width, height, n;
    bool tree;
    int words;
  };
  for (const Case c : {Case{1920, 1080, 8, true, 110}, Case{1280, 720, 4, true, 0},
                       Case{1280, 720, 19, true, 75}, Case{1920, 1080, 5, false, 110},
                       Case{320, 240, 19, true, 40}, Case{800, 1200, 8, true, 0}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " n " +
                 std::to_string(c.n));
    const SlideLayout layout = lay_out_slide(c.width, c.height, c.n, c.tree, c.words);
    const int margin = slide_margin(c.height);
    EXPECT_EQ(layout.board.width, layout.board.height);
    // Only a side divisible by n gives squares of whole pixels, all of one size.
    EXPECT_EQ(layout.board.width % c.n, 0);
    EXPECT_TRUE(inside(layout.board, c.width, c.height));
    EXPECT_EQ(layout.words.height, c.words);
    if (c.words) {
      EXPECT_TRUE(inside(layout.words, c.width, c.height));
      EXPECT_EQ(layout.words.y + layout.words.height, c.height - margin);
    }
    // The views end one margin above the words, or one above the slide's bottom edge when there
    // are none.
    const int views_bottom = c.words ? layout.words.y - margin : c.height - margin;
    if (c.tree) {
      EXPECT_TRUE(inside(layout.tree, c.width, c.height));
      // The tree takes what the board leaves, up to the margins: no band is left empty.
      EXPECT_EQ(layout.tree.x, layout.board.x + layout.board.width + margin);
      EXPECT_EQ(layout.tree.x + layout.tree.width, c.width - margin);
      EXPECT_EQ(layout.tree.y, margin);
      EXPECT_EQ(layout.tree.y + layout.tree.height, views_bottom);
      // Multiplied before the integer division: a board 100 wide asks for 800 / 11, so a tree of
      // at least 72.
      EXPECT_GE(layout.tree.width, layout.board.width * 8 / 11);
    } else {
      EXPECT_EQ(layout.tree, Box{});
    }
    // The board is as high as the room, less a row's remainder, unless the tree beside it
    // would be left narrower than the board.
    const bool whole_height = layout.board.height > views_bottom - margin - c.n;
    // At 800 x 1200 the board shares 800 pixels of width with the tree and cannot fill the height,
    // so that case passes only this way.
    const bool tree_at_least = c.tree && layout.tree.width <= layout.board.width;
    EXPECT_TRUE(whole_height || tree_at_least) << layout.board.height;
  }
}

// A presentation's board keeps its share of the height whatever stands under the tree: the
// question takes its room from the tree's, beside the board, never from the board's.
TEST(SlideLayout, WhatStandsUnderThePresentationsTreeTakesTheTreesRoom) {
  for (const int32_t n : {4, 5, 8, 12, 19}) {
    // The two calls differ only in the last argument, the height wanted under the tree, so any
    // difference between the layouts comes from it.
    const SlideLayout bare = lay_out_presentation(1024, 768, n, 180, 30, 400, 0.55);
    const SlideLayout asked = lay_out_presentation(1024, 768, n, 180, 30, 400, 0.55, 120);
    EXPECT_EQ(asked.board, bare.board) << n;
    // 768 * 0.55 is 422.4, so a board of whole pixels is at least 423 high.
    EXPECT_GE(asked.board.height, 768 * 0.55) << n;
    EXPECT_EQ(bare.under_tree, Box{}) << n;
    EXPECT_EQ(asked.under_tree.height, 120) << n;
    EXPECT_EQ(asked.under_tree.x, asked.tree.x) << n;
    EXPECT_EQ(asked.under_tree.width, asked.tree.width) << n;
    EXPECT_GT(asked.under_tree.y, asked.tree.y + asked.tree.height) << n;
    // Both columns end at the same height, so the tree gives up the 120 pixels and the gap above
    // them.
    EXPECT_EQ(asked.under_tree.y + asked.under_tree.height, bare.tree.y + bare.tree.height) << n;
    EXPECT_LE(asked.under_tree.y + asked.under_tree.height, asked.words.y) << n;
  }
}

TEST(SlideLayout, TextReadsOnASlide) {
  EXPECT_EQ(slide_text_pixels(1080), 27);
  EXPECT_EQ(slide_text_pixels(720), 18);
  // A fortieth of the height would be 6 here, as it is 27 for 1080 and 18 for 720; small slides
  // stop at 12.
  EXPECT_EQ(slide_text_pixels(240), 12);
}

TEST(SlideLayout, ASizeIsReadWithinItsBounds) {
  // Either case of x and the sign × separate the numbers, and the smallest and the largest size
  // are themselves allowed.
  EXPECT_EQ(slide_size_of("1920x1080"), (SlideSize{1920, 1080}));
  EXPECT_EQ(slide_size_of("1280X720"), (SlideSize{1280, 720}));
  EXPECT_EQ(slide_size_of("1024×768"), (SlideSize{1024, 768}));
  EXPECT_EQ(slide_size_of("320x240"), (SlideSize{320, 240}));
  EXPECT_EQ(slide_size_of("7680x4320"), (SlideSize{7680, 4320}));
  for (const char* wrong :
       {"", "1920", "1920x", "x1080", "1920x1080x2", "-1920x1080", "+1920x1080", "1920 x 1080",
        "319x240", "320x239", "7681x4320", "7680x4321", "99999999999x1080", "abcxdef"})
    EXPECT_EQ(slide_size_of(wrong), std::nullopt) << wrong;
  EXPECT_EQ(slide_size_error("12x5"),
            "rozmiar „12x5” nie jest rozmiarem obrazu: podaj SZERxWYS, szerokość od 320 do 7680 "
            "i wysokość od 240 do 4320 pikseli, na przykład 1920x1080");
  EXPECT_EQ(slide_size_text({1920, 1080}), "1920 × 1080");
}
