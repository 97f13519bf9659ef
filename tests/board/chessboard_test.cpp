/*
 * Draws chessboards on the real form and checks them through grabbed pixels, the cell controls
 * held in pola, and the slider's state. The fixture's draw() sets granica and paints, while cell()
 * and pixel_in() turn a row and column, both counted from 1, into a place in the window. The
 * pictures come from files that tests rewrite, damage or remove before drawing; their solid
 * colours let one pixel tell what a cell shows. Boards drawn without clearing lie on top of each
 * other, so several tests clear or open a new window between drawings.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTest>
#include <filesystem>
#include <memory>

#include "bmp_builder.h"
#include "bmp_encoder.h"
#include "board_geometry.h"
#include "colors.h"
#include "exceptions.h"
#include "main_window_test.h"
#include "picture_folder.h"
#include "t_image.h"
#include "unit1.h"

namespace {

class Board : public MainWindowTest<> {
 protected:
  // granica is one past the last row and column: draw(4) stores and passes 5, and cells 1 to 4 are
  // filled.
  void draw(int n) {
    form->granica = n + 1;
    form->rysuj_szachownice(form->granica, board_geometry::kTop);
  }

  // Grabs the client widget afresh on each call, so a reading reflects the form as it is at that
  // moment. The mask drops the alpha byte and leaves 0xRRGGBB.
  QRgb pixel(int x, int y) { return form->ClientWidget()->grab().toImage().pixel(x, y) & 0xFFFFFF; }
  int side(int n) const { return board_geometry::side(n); }
  // The default offset lands one pixel inside the cell's top-left corner; 0, 0 is the corner
  // itself and side(n) - 1 the last pixel still inside.
  QPoint cell(int n, int i, int j, int dx = 1, int dy = 1) const {
    return {board_geometry::cell_left(n, j) + dx, board_geometry::cell_top(n, i) + dy};
  }
  QRgb pixel_in(int n, int i, int j, int dx = 1, int dy = 1) {
    const QPoint p = cell(n, i, j, dx, dy);
    return pixel(p.x(), p.y());
  }
  // Looks at every slot of pola, not only those of the current size.
  int cells_in_table() const {
    int count = 0;
    for (auto& row : form->pola)
      for (TImage* c : row) count += c != nullptr;
    return count;
  }

  // Masked as in pixel(), so that the two can be compared.
  const QRgb background = clBtnFace.rgb() & 0xFFFFFF;
};

TEST_F(Board, GeometryOfEverySize) {
  for (int n = 4; n <= 19; ++n) {
    SCOPED_TRACE(n);
    draw(n);
    const int s = side(n);
    // Starts null, so the first union yields the first cell's rectangle alone and not one
    // stretched from 0, 0.
    QRect extent;
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= n; ++j) {
        TImage* c = form->pola[i][j];
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->BoundsRect(), QRect(cell(n, i, j, 0, 0), QSize(s, s)));
        EXPECT_TRUE(c->Stretch && c->Proportional && !c->Center);
        extent |= c->BoundsRect();
      }
    }
    // A QRect made from two points includes both, hence the - 1. With a side of 33 at n = 8, x
    // runs from 43 to 306 and y from 32 to 295.
    EXPECT_EQ(extent, QRect(QPoint(10 + s, 32), QPoint(10 + s * (n + 1) - 1, 32 + s * n - 1)));
    if (n == 8) {
      EXPECT_EQ(form->pola[1][1]->BoundsRect(), QRect(43, 32, 33, 33));
    }
    // Drawing locks the slider and clearing releases it. Without the clearing, the next size would
    // be drawn over this one.
    EXPECT_FALSE(form->suwak->Enabled());
    form->czysc_szachownice();
    EXPECT_TRUE(form->suwak->Enabled());
  }
}

TEST_F(Board, SquaresAndQueensByColour) {
  draw(4);
  EXPECT_EQ(pixel_in(4, 1, 1), PictureFolder::kGreySquare);
  EXPECT_EQ(pixel_in(4, 1, 2), PictureFolder::kWhiteSquare);
  EXPECT_EQ(pixel_in(4, 2, 1), PictureFolder::kWhiteSquare);
  // The side is 37 at n = 4, so column 1 starts at x = 47 and 46 is the last pixel before it.
  EXPECT_EQ(pixel(46, 40), background) << "column 1 begins at x = 10 + side";
  form->postaw_krolowa(1, 2);
  form->postaw_krolowa(2, 4);
  // Offset 36 is the last pixel of a 37-pixel cell, so the picture must reach the far corner.
  // Cells with an even i + j are grey: (1, 2) takes the white queen and (2, 4) the grey one.
  EXPECT_EQ(pixel_in(4, 1, 2, 36, 36), PictureFolder::kWhiteQueen);
  EXPECT_EQ(pixel_in(4, 2, 4), PictureFolder::kGreyQueen);
}

TEST_F(Board, PicturesKeepTheirShape) {
  struct Case {
    int n, width, height;
    QPoint last_painted, first_unpainted;
  };
  const Case cases[] = {
      {4, 40, 20, {36, 17}, {0, 18}},   // 37 x 18 from the top-left, a strip along the bottom
      {4, 20, 40, {17, 36}, {18, 0}},   // 18 x 37, a strip along the right
      {19, 10, 10, {21, 21}, {22, 0}},  // enlarged to fill the whole 22-pixel cell
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " in n=" << c.n);
    pictures.write_solid("pole_szare.bmp", c.width, c.height, PictureFolder::kGreySquare);
    // A board left from the previous case would spoil the strip: the 37 x 18 picture of the first
    // case covers (18, 0), which the second expects bare.
    show_new_window();
    draw(c.n);
    EXPECT_EQ(pixel_in(c.n, 1, 1, 0, 0), PictureFolder::kGreySquare);
    EXPECT_EQ(pixel_in(c.n, 1, 1, c.last_painted.x(), c.last_painted.y()),
              PictureFolder::kGreySquare);
    const QRgb strip = pixel_in(c.n, 1, 1, c.first_unpainted.x(), c.first_unpainted.y());
    // An offset equal to the side is already outside the cell, in (1, 2), which is how the case
    // that fills its cell is told from the two that leave a strip.
    if (c.first_unpainted.x() == side(c.n)) {
      EXPECT_EQ(strip, PictureFolder::kWhiteSquare) << "the next cell";
    } else {
      EXPECT_EQ(strip, background) << "the window shows through";
    }
  }
}

TEST_F(Board, ALargePictureIsKeptAsSmallAsItIsShownAndPaintsTheSame) {
  struct Case {
    int n, width, height;
  };
  // Square, and wider than high, leaving its strip along the bottom.
  for (const Case c : {Case{19, 4000, 4000}, Case{4, 3001, 1500}}) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " in n=" << c.n);
    std::vector<uint32_t> pixels(size_t(c.width) * size_t(c.height));
    // The product is cut to 32 bits and then to three colour bytes: pixel 0 is 0, pixel 1 is
    // 0x3779B1. Neighbours differ widely, so a reduction that picked other source pixels than
    // painting does would show up in the comparison.
    for (size_t k = 0; k < pixels.size(); ++k) pixels[k] = uint32_t(k * 2654435761u) & 0xFFFFFF;
    pictures.write("pole_szare.bmp", encode_bmp24(c.width, c.height, pixels));
    show_new_window();
    draw(c.n);

    const TImage* cell = form->pola[1][1];
    // The picture still reports the size of its file although the stored image is smaller; for
    // 3001 x 1500 at n = 4 that image is 37 x 18.
    EXPECT_EQ(cell->Picture().Width(), c.width);
    EXPECT_EQ(cell->Picture().Height(), c.height);
    const QRect drawn = cell->DrawRect();
    EXPECT_EQ(cell->Picture().Bitmap().Image().size(), drawn.size()) << "only what is shown";
    // What painting the whole picture into the cell shows, over the window's background.
    const QImage whole(reinterpret_cast<const uchar*>(pixels.data()), c.width, c.height,
                       c.width * 4, QImage::Format_RGB32);
    QImage expected(side(c.n), side(c.n), QImage::Format_RGB32);
    expected.fill(clBtnFace);
    QPainter painter(&expected);
    painter.drawImage(drawn, whole);
    // Painting must be finished before expected is read in the comparison below.
    painter.end();
    const QImage shown = form->ClientWidget()->grab().toImage().copy(
        QRect(cell->BoundsRect().topLeft(), expected.size()));
    // A grabbed image may come in another pixel format, so it is converted before the two are
    // compared.
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), expected);
  }
}

TEST_F(Board, AChangedPictureShowsAndAMissingOneFails) {
  draw(4);
  pictures.write_solid("pole_szare.bmp", 8, 8, 0x123456);  // same name, size and place
  form->czysc_szachownice();
  draw(4);
  EXPECT_EQ(pixel_in(4, 1, 1), 0x123456u);
  pictures.write_solid("pole_szare.bmp", 16, 16, 0x654321);
  // Drawn over the uncleared 4 x 4 board, so this also covers a picture that changes in size and
  // is shown at a new cell size.
  draw(5);
  EXPECT_EQ(pixel_in(5, 1, 1), 0x654321u);

  pictures.remove("pole_szare.bmp");
  try {
    draw(4);
    // Reached only if draw() returns normally; a missing file has to end it with the exception.
    ADD_FAILURE() << "drawn without its picture";
  } catch (const EFOpenError& e) {
    EXPECT_EQ(e.Message, "Cannot open file pole_szare.bmp");
  }
}

TEST_F(Board, AReplacedPictureShowsAtEverySizeItWasShownAt) {
  // Small enough to be kept whole, and so large that each cell size keeps its own reduction.
  for (int picture : {8, 64}) {
    SCOPED_TRACE(picture);
    pictures.write_solid("pole_szare.bmp", picture, picture, 0x112233);
    for (int n : {4, 5}) {
      draw(n);
      EXPECT_EQ(pixel_in(n, 1, 1), 0x112233u);
      form->czysc_szachownice();
    }
    pictures.write_solid("pole_szare.bmp", picture, picture, 0x445566);
    // By the time n = 5 is drawn, the drawing at n = 4 has already met the new file, so a copy
    // kept for the second size must not survive that.
    for (int n : {4, 5}) {
      draw(n);
      EXPECT_EQ(pixel_in(n, 1, 1), 0x445566u) << "n = " << n;
      form->czysc_szachownice();
    }
  }
}

TEST_F(Board, Panel4CoversTheLastTwoRowsOfTheLargestBoard) {
  // With a side of 22, row 19 covers y = 428 to 449, and the panel hides 448 and 449. Column 17
  // starts at x = 384, so 403 lies inside it.
  draw(19);
  EXPECT_EQ(pixel(40, 447), PictureFolder::kGreySquare);  // row 19, column 1
  EXPECT_NE(pixel(40, 448), PictureFolder::kGreySquare);
  EXPECT_NE(pixel(40, 449), PictureFolder::kGreySquare);
  EXPECT_EQ(pixel(403, 449), PictureFolder::kGreySquare);  // column 17 beyond the panel
}

TEST_F(Board, DrawingsAccumulateAndClearingShowsTheOlderOne) {
  draw(4);
  pictures.write_solid("pole_szare.bmp", 8, 8, 0x123456);
  draw(4);
  EXPECT_EQ(pixel_in(4, 1, 1), 0x123456u);
  form->czysc_szachownice();
  EXPECT_EQ(pixel_in(4, 1, 1), PictureFolder::kGreySquare) << "the first board shows again";
  EXPECT_EQ(form->ile_obiec->Caption(), "0");
  EXPECT_EQ(form->czas_trwania->Caption(), "0");

  // A smaller board after clearing the first shows only itself.
  form->czysc_szachownice();
  form->czysc_szachownice();
  draw(8);
  form->czysc_szachownice();
  draw(4);
  // Cell (8, 8) of the larger board is read at (275, 264), while the 4 x 4 board ends at (194,
  // 179), so only a leftover could colour it.
  EXPECT_EQ(pixel_in(8, 8, 8), background);
  EXPECT_EQ(pixel_in(4, 4, 4), 0x123456u);
}

TEST_F(Board, EmptyCellsNoLongerReferredToAreFreed) {
  const size_t controls = form->ComponentCount();
  for (int k = 0; k < 20; ++k) {
    form->czysc_szachownice();
    draw(19);
  }
  // Twenty boards make 7220 cells, but at most two boards' worth, 722, may remain as components.
  EXPECT_LE(form->ComponentCount(), controls + 2 * 19 * 19);
}

TEST_F(Board, ClearingBeforeAnyDrawing) {
  form->czysc_szachownice();
  EXPECT_TRUE(form->suwak->Enabled());
  EXPECT_EQ(cells_in_table(), 0);
}

// One way of spoiling a picture file, with the error that drawing it must raise; %s stands for the
// file's name.
struct Broken {
  const char* name;
  std::function<void(const PictureFolder&, const std::string&)> spoil;
  const char* message;  // empty: no error
};

const std::vector<Broken> kBroken = {
    {"missing", [](auto& f, auto& name) { f.remove(name); }, "Cannot open file %s"},
    {"empty", [](auto& f, auto& name) { f.write(name, {}); }, ""},
    {"13 bytes", [](auto& f, auto& name) { f.write(name, std::vector<uint8_t>(13, 'B')); },
     "Stream read error"},
    {"14 bytes without BM",
     [](auto& f, auto& name) { f.write(name, std::vector<uint8_t>(14, 'x')); },
     "Bitmap image is not valid"},
    {"damaged inside",
     [](auto& f, auto& name) {
       f.write(name, BmpBuilder{.width = 8, .height = 8, .pixels = {1, 2, 3}}.build());
     },
     "Bitmap image is not valid: pixel data cut short"},
    {"a folder in its place",
     [](auto& f, auto& name) {
       // The file has to go first, since a directory cannot be created under a name that a file
       // holds.
       f.remove(name);
       std::filesystem::create_directory(f.path() + "/" + name);
     },
     "Cannot open file %s"},
};

// Fills in the first %s, giving for example "Cannot open file pole_biale.bmp". A pattern without
// one comes back unchanged, the empty one included.
std::string message_for(const char* pattern, const std::string& name) {
  std::string text = pattern;
  const size_t at = text.find("%s");
  if (at != std::string::npos) text.replace(at, 2, name);
  return text;
}

TEST_F(Board, BrokenSquarePictures) {
  for (const std::string name : {"pole_szare.bmp", "pole_biale.bmp"}) {
    for (const Broken& b : kBroken) {
      SCOPED_TRACE(name + ": " + b.name);
      PictureFolder folder;
      b.spoil(folder, name);
      form = std::make_unique<TForm1>(nullptr);
      // Stays empty when nothing is thrown, which matches the empty message of a case without
      // error.
      std::string raised;
      try {
        draw(4);
      } catch (const Exception& e) {
        raised = e.Message;
      }
      EXPECT_EQ(raised, message_for(b.message, name));
      if (!*b.message) {
        EXPECT_EQ(cells_in_table(), 16);
        EXPECT_FALSE(form->suwak->Enabled());
        continue;
      }
      // Grey (1, 1) fails at once; white first at (1, 2), after (1, 1) is complete.
      const bool grey = name == "pole_szare.bmp";
      // A cell enters pola before its picture is loaded, so the failing cell is counted too and is
      // left with an empty picture.
      EXPECT_EQ(cells_in_table(), grey ? 1 : 2);
      EXPECT_TRUE(form->pola[1][grey ? 1 : 2]->Picture().Empty());
      if (!grey) {
        EXPECT_FALSE(form->pola[1][1]->Picture().Empty());
      }
      // draw() stored 4 + 1 before the failure, and that value stays. The slider remains enabled
      // because the board was not completed.
      EXPECT_EQ(form->granica, 5);
      EXPECT_TRUE(form->suwak->Enabled());
      // Clearing and queens pass over the cells that were never created.
      form->czysc_szachownice();
      form->postaw_krolowa(4, 4);
    }
  }
}

TEST_F(Board, BrokenQueenPictureLeavesItsCellEmpty) {
  for (const Broken& b : kBroken) {
    if (!*b.message) continue;
    SCOPED_TRACE(b.name);
    PictureFolder folder;
    form = std::make_unique<TForm1>(nullptr);
    // Drawn while the pictures are still whole, so that only the queen's picture can fail.
    draw(4);
    b.spoil(folder, "krolowa_biala.bmp");
    try {
      form->postaw_krolowa(1, 2);
      ADD_FAILURE();
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, message_for(b.message, "krolowa_biala.bmp"));
    }
    // The cell showed a white square before; the failed load leaves it empty instead of restoring
    // that.
    EXPECT_TRUE(form->pola[1][2]->Picture().Empty());
  }
}

}  // namespace
