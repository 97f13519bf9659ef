/*
 * Sends simulated mouse and key events to the form's widgets and reads the board back only as
 * pixels of the grabbed client area, placed by board_geometry.
 */
#include "window_driver.h"

#include <QImage>
#include <QTest>

#include "board_geometry.h"
#include "picture_folder.h"
#include "unit1.h"

void WindowDriver::click(TButton* button) {
  QTest::mouseClick(button->Widget(), Qt::LeftButton);
}

void WindowDriver::slider_to(int n) {
  QTest::keyClick(form_.suwak->Widget(), Qt::Key_Home);
  // Counting starts at 4, the value Home is taken to give, so n = 6 sends two Right presses and n
  // <= 4 none.
  for (int k = 4; k < n; ++k) QTest::keyClick(form_.suwak->Widget(), Qt::Key_Right);
}

void WindowDriver::draw(int n) {
  slider_to(n);
  click(form_.button_start);
}

void WindowDriver::solve() {
  click(form_.button_metoda1);
}

void WindowDriver::type(const std::string& text) {
  for (char c : text) QTest::keyClick(form_.lista_rozw->Edit(), c);
}

QRgb WindowDriver::cell_pixel(int n, int i, int j, int dx, int dy) {
  // The mask drops the alpha byte, leaving plain 0xRRGGBB to compare.
  return form_.ClientWidget()->grab().toImage().pixel(board_geometry::cell_left(n, j) + dx,
                                                      board_geometry::cell_top(n, i) + dy) &
         0xFFFFFF;
}

std::vector<int> WindowDriver::queens(int n) {
  // One grab serves all n * n cells, so every row comes from the same painting.
  const QImage shown = form_.ClientWidget()->grab().toImage();
  std::vector<int> columns;
  for (int i = 1; i <= n; ++i) {
    int found = 0;
    for (int j = 1; j <= n; ++j) {
      const QRgb p =
          shown.pixel(board_geometry::cell_left(n, j) + 2, board_geometry::cell_top(n, i) + 2) &
          0xFFFFFF;
      // A later match overwrites an earlier one: queens in columns 2 and 5 of a row give 5.
      if (p == PictureFolder::kWhiteQueen || p == PictureFolder::kGreyQueen) found = j;
    }
    columns.push_back(found);
  }
  return columns;
}
