#pragma once

#include <cstdint>
#include <vector>

// The project's own artwork, drawn from shapes rather than stored: the board's squares and queens
// and the program's icon, each at the size it is used, without a toolkit.

inline constexpr int kPictureSize = 64;

// A square of the board, with or without a queen, `size` x `size` pixels as 0xRRGGBB rows from
// the top. The pictures shipped are drawn at 64; a larger square is drawn anew, so that its
// queen's edges stay sharp.
std::vector<uint32_t> draw_square(bool white, bool queen, int size = kPictureSize);

// The program's icon at `size` x `size` pixels, as 0xAARRGGBB rows from the top: a white rook
// with a black outline on a grey square, drawn anew at each size so that every size is sharp;
// up to 32 x 32 in four colours.
std::vector<uint32_t> draw_icon(int size);
