#pragma once

#include <QImage>
#include <QString>
#include <optional>

class StepBoardView;
class StepTreeView;

// The board with its marks and the tree beside it as one picture, for slides: a PNG or JPEG at
// the views' size, or a vector picture (SVG, PDF) of the same painting, the squares' and queens'
// pictures as images inside it.
enum class PictureFormat { Png, Jpeg, Svg, Pdf };

// By the name's suffix (.png, .jpg or .jpeg, .svg, .pdf), in any case; none for another.
std::optional<PictureFormat> picture_format(const QString& file_name);
// The suffixes, as a message that refuses another says them.
inline constexpr const char* kPictureSuffixes = ".png, .jpg, .svg lub .pdf";

// The state in words, under the board and the tree where given.
struct PictureTexts {
  QString status;
  QString explanation;
};

// Written whole to a temporary file beside `file_name` and renamed to it, so that a failure
// leaves no half-written file and an existing one as it was. False where that fails.
bool save_step_picture(StepBoardView& board, StepTreeView& tree, const PictureTexts* texts,
                       const QString& file_name, PictureFormat format);

// The PNG's picture.
QImage step_picture(StepBoardView& board, StepTreeView& tree, const PictureTexts* texts = nullptr);
