#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <optional>

#include "slide_layout.h"
#include "translation.h"

class StepBoardView;
class StepTreeView;

// The board with its marks and the tree beside it as one picture, for slides: a PNG or JPEG, or
// a vector picture (SVG, PDF) of the same painting, the squares' and queens' pictures as images
// inside it. At the views' own size, or laid out anew for a size asked for.
enum class PictureFormat { Png, Jpeg, Svg, Pdf };

// By the name's suffix (.png, .jpg or .jpeg, .svg, .pdf), in any case; none for another.
std::optional<PictureFormat> picture_format(const QString& file_name);
// The suffixes, as a message that refuses another says them.
inline constexpr const char* kPictureSuffixes = I18N_NOOP(".png, .jpg, .svg lub .pdf");

// The state in words, under the board and the tree where given.
struct PictureTexts {
  QString status;
  QString explanation;
};

// What the window's picture holds: the words too or not, at a size, or the window's own where
// the size is empty.
struct PictureChoice {
  bool texts = false;
  QSize size;
};

// Where a picture's parts go.
struct PictureLayout {
  QSize size;
  QRect board;
  QRect tree;   // empty where there is none
  QRect words;  // empty where there are none
  QFont font;   // the words'
};

inline QRect rect_of(const Box& box) {
  return {box.x, box.y, box.width, box.height};
}

// The views as they stand side by side, the words under them.
PictureLayout views_layout(const StepBoardView& board, const StepTreeView& tree,
                           const PictureTexts* texts);
// A picture of `size` for board n: the words, if any, at a slide's size, as few lines as the
// width gives; the board as large as the room left, the tree beside it where asked for.
PictureLayout slide_layout(QSize size, int32_t n, bool tree, const PictureTexts* texts,
                           const QFont& font);
// The views resized to their places, their text at the layout's size: the tree's labels and
// marks grow with it. Before the views are shown a place, since the tree is laid out for its room.
void fit_views(const PictureLayout& layout, StepBoardView& board, StepTreeView& tree);

// Written whole to a temporary file beside `file_name` and renamed to it, so that a failure
// leaves no half-written file and an existing one as it was. Why it was not written, in Polish,
// or none where it was.
std::optional<std::string> save_step_picture(StepBoardView& board, StepTreeView& tree,
                                             const PictureTexts* texts, const PictureLayout& layout,
                                             const QString& file_name, PictureFormat format);

// The PNG's picture.
QImage step_picture(StepBoardView& board, StepTreeView& tree, const PictureTexts* texts,
                    const PictureLayout& layout);
