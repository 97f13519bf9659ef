#pragma once

#include <QImage>
#include <optional>
#include <string>

// The board's four pictures as the program ships them, told apart from pictures put in their
// place by their bytes, and drawn anew at the size of a square, so that a queen on a large
// square has sharp edges rather than a small picture's enlarged ones.
enum class OwnPicture { WhiteSquare, GreySquare, WhiteQueen, GreyQueen };

// Where `file_name` holds the program's own `picture`, that picture at `side` x `side` pixels;
// none for another picture or a file that cannot be read.
std::optional<QImage> own_picture_at(const std::string& file_name, OwnPicture picture, int side);
