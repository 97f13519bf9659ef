// Pictures at a slide's size: the board's squares where the layout puts them, no band left
// empty, and the program's own queens as sharp as drawn at the square's size.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>

#include "bmp_encoder.h"
#include "board_art.h"
#include "fast_search.h"
#include "picture_folder.h"
#include "slide_layout.h"
#include "step_session.h"
#include "walk_frames.h"

namespace {

class QuietSearch : public FastSearch {
 protected:
  void postaw_krolowa(int32_t, int32_t) override {}
  void dopisz_do_listy(int64_t, int64_t) override {}
};

// The largest difference of a channel between a part of `frame` and `drawn`.
int largest_difference(const QImage& frame, QPoint at, const std::vector<uint32_t>& drawn,
                       int side) {
  int largest = 0;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const QRgb seen = frame.pixel(at + QPoint(x, y));
      const uint32_t expected = drawn[size_t(y) * size_t(side) + size_t(x)];
      largest = std::max({largest, std::abs(qRed(seen) - int(expected >> 16 & 0xFF)),
                          std::abs(qGreen(seen) - int(expected >> 8 & 0xFF)),
                          std::abs(qBlue(seen) - int(expected & 0xFF))});
    }
  return largest;
}

// The frame of 4 x 4's first solution at 1920 x 1080, from the pictures in the folder.
QImage first_solution(WalkFrames& frames) {
  QuietSearch tables;
  StepSession session(
      tables, [](int32_t) { return nullptr; }, 4);
  session.Play(26);
  frames.Load(4);
  QRect changed;
  return frames.Frame(session, changed);
}

void write_own(const PictureFolder& folder, const char* name, bool white, bool queen) {
  folder.write(name, encode_bmp24(kPictureSize, kPictureSize, draw_square(white, queen)));
}

}  // namespace

TEST(SlidePictures, TheProgramsOwnQueenIsDrawnAtTheSquaresSize) {
  PictureFolder folder;
  write_own(folder, "pole_biale.bmp", true, false);
  write_own(folder, "pole_szare.bmp", false, false);
  write_own(folder, "krolowa_biala.bmp", true, true);
  write_own(folder, "krolowa_szara.bmp", false, true);
  WalkFrames frames({.tree = true, .status = true, .size = {1920, 1080}});
  const QImage frame = first_solution(frames);
  ASSERT_EQ(frame.size(), QSize(1920, 1080));
  const int side = frames.board().CellSide();
  EXPECT_GE(side, 200) << "a square of a slide is larger than the 64 pixels shipped";
  // Row 1 holds a white queen in column 2, row 3 a grey one in column 1; neither is marked.
  const QPoint white = frames.BoardAt() + frames.board().CellRect(1, 2).topLeft();
  const QPoint grey = frames.BoardAt() + frames.board().CellRect(3, 1).topLeft();
  EXPECT_LE(largest_difference(frame, white, draw_square(true, true, side), side), 2);
  EXPECT_LE(largest_difference(frame, grey, draw_square(false, true, side), side), 2);

  // A picture of the user's, though it differs from the program's by one pixel, is enlarged:
  // its edges are soft beside the drawing at the square's size.
  std::vector<uint32_t> changed = draw_square(true, true);
  changed[0] ^= 0x010101;
  folder.write("krolowa_biala.bmp", encode_bmp24(kPictureSize, kPictureSize, changed));
  WalkFrames enlarged({.tree = true, .status = true, .size = {1920, 1080}});
  const QImage soft = first_solution(enlarged);
  EXPECT_GT(largest_difference(soft, white, draw_square(true, true, side), side), 60);
}

TEST(SlidePictures, AtASlidesSizeTheSquaresFillTheRoom) {
  PictureFolder folder;
  for (const QSize size : {QSize(1280, 720), QSize(1920, 1080)}) {
    WalkFrames frames({.tree = true, .status = false, .size = size});
    const QImage frame = first_solution(frames);
    ASSERT_EQ(frame.size(), size);
    const int n = 4, side = frames.board().CellSide(), margin = slide_margin(size.height());
    // Every square in its place, of its size: its colour at its centre and its corners.
    for (int r = 1; r <= n; ++r)
      for (int c = 1; c <= n; ++c) {
        const QRect cell = frames.board().CellRect(r, c).translated(frames.BoardAt());
        EXPECT_EQ(cell.size(), QSize(side, side));
        const bool queen = (std::vector<int>{2, 4, 1, 3})[size_t(r - 1)] == c;
        const uint32_t colour =
            (r + c) % 2 ? (queen ? PictureFolder::kWhiteQueen : PictureFolder::kWhiteSquare)
                        : (queen ? PictureFolder::kGreyQueen : PictureFolder::kGreySquare);
        for (const QPoint at : {cell.topLeft() + QPoint(2, 2), cell.bottomRight() - QPoint(2, 2)})
          EXPECT_EQ(frame.pixel(at) & 0xFFFFFF, colour) << r << ", " << c;
      }
    // No band left empty: the board as high as the picture less its margins, or as wide as it
    // may be beside the tree, less a row's remainder, and centred; the tree's region reaches the
    // right margin.
    const QRect board(frames.BoardAt(), QSize(side * n, side * n));
    const int room = std::min(size.height() - 2 * margin, (size.width() - 3 * margin) * 11 / 20);
    EXPECT_GE(board.height(), room - n);
    EXPECT_LE(std::abs(board.top() - (size.height() - 1 - board.bottom())), 1);
    EXPECT_EQ(frames.tree().width() + board.right() + 1 + margin, size.width() - margin);
  }
}
