#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

// The main window's board as the screen shows it, for tests of the real program.

// The colours of the test pictures, and the face colour of the window.
constexpr uint32_t kWhiteSquare = 0xFFFF00, kGreySquare = 0x00C0C0;
constexpr uint32_t kWhiteQueen = 0xFF00FF, kGreyQueen = 0x0000FF;
constexpr uint32_t kFace = 0xF0F0F0;

// Writes the board's four pictures, 16 x 16 each, in those colours.
void write_test_pictures(const QString& folder);

// Takes screenshots until one shows what the check expects, for `seconds` at most; the last.
QImage wait_for_screen(const std::function<bool(const QImage&)>& shows, int seconds = 20);

// The middle of cell (i, j) of an n x n board, in the client area's coordinates.
QPoint cell_centre(int n, int i, int j);

// Columns of the queens on an n x n board whose client area starts at `origin`, row by row; 0 for
// a row without one, -1 for a row that `covered` (in the client area's coordinates) hides.
std::vector<int> queens_on(const QImage& image, QPoint origin, int n, const QRect& covered = {});

// The texts of a program's labels, as a screen reader reads them through the accessibility bus.
std::set<QString> labels_of(qint64 pid);

// Presses a key on the main window's slider and waits until it reads `size` x `size`, as a
// person watches the size change before the next press; whether it did.
bool key_to_size(qint64 pid, const char* key, int size);
