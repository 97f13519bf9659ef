#pragma once

#include <cstdint>
#include <optional>

// krolowe --obraz N K PLIK [--metoda M]: the picture of node K of board N (or check K of a method
// without backtracking, named as krolowe-cli names it), the board with its marks and the
// tree beside it, written as PNG, SVG or PDF by PLIK's suffix, with no window on screen (Qt's
// offscreen platform), from the working directory's pictures. The exit code: 0, 1 for a picture
// that cannot be read or a file that cannot be written, 2 for wrong arguments; none where the
// arguments ask for something else.
std::optional<int> picture_command(int argc, char** argv);

// krolowe --animacja N K L PLIK.gif [--metoda M]: the L steps of one node (or check) of board N
// from node K as an animated GIF, two steps a second, up to the walk's end, the frames as --obraz
// draws them; the same exit codes.
std::optional<int> animation_command(int argc, char** argv);
