#pragma once

#include <QRgb>
#include <string>
#include <vector>

class TButton;
class TForm1;

// Drives the main window in a widget test as a user would: clicks, the slider's keys, typing,
// and reads the board's cells from what the window paints.
class WindowDriver {
 public:
  explicit WindowDriver(TForm1& form) : form_(form) {}

  void click(TButton* button);
  // The slider moved to n with the keyboard, from its minimum.
  void slider_to(int n);
  // "Rysuj szachownicę" at n, then "Ustaw królowe".
  void draw(int n);
  void solve();
  void type(const std::string& text);

  // A pixel of cell (i, j) of an n x n board, (dx, dy) in from its top-left corner.
  QRgb cell_pixel(int n, int i, int j, int dx = 2, int dy = 2);
  // Columns of the queens (of the test pictures' colours) row by row, 0 for a row without one.
  std::vector<int> queens(int n);

 private:
  TForm1& form_;
};
