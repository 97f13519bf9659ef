/*
 * Paints the board view, the tree view and optional words into one picture and writes it as PNG,
 * JPEG, SVG or PDF. A PictureLayout says where each part goes: views_layout takes the views as
 * they are, slide_layout divides a given size. After slide_layout the views must go through
 * fit_views, since painting uses only the top left corners of the board's and the tree's places,
 * not their sizes. One paint function serves all four formats, which differ only in the device
 * under the painter.
 */
#include "step_picture.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <memory>

#include "shown_text.h"
#include "step_board_view.h"
#include "step_tree_view.h"
#include "whole_file.h"

namespace {

constexpr int kGap = 8;

// The words under the views, wrapped to `width`.
std::unique_ptr<QTextDocument> words_document(const PictureTexts& texts, const QFont& font,
                                              int width) {
  auto document = std::make_unique<QTextDocument>();
  document->setDocumentMargin(0);
  document->setDefaultFont(font);
  document->setTextWidth(width);
  // Escaped because the texts are plain: a less-than sign in them would otherwise be read as
  // markup.
  document->setHtml("<p><b>" + texts.status.toHtmlEscaped() + "</b></p><p>" +
                    texts.explanation.toHtmlEscaped() + "</p>");
  return document;
}

int height_of(const QTextDocument& document) {
  return int(std::ceil(document.size().height()));
}

// The same painting as on screen, through any painter: pixels, SVG or PDF.
void paint(QPainter& painter, StepBoardView& board, StepTreeView& tree, const PictureTexts* texts,
           const PictureLayout& layout) {
  // A new QImage holds arbitrary pixels, and the views are rendered without their window
  // background, so the white must be laid first.
  painter.fillRect(QRect(QPoint(0, 0), layout.size), Qt::white);
  board.render(&painter, layout.board.topLeft(), QRegion(), QWidget::DrawChildren);
  if (!layout.tree.isEmpty())
    tree.render(&painter, layout.tree.topLeft(), QRegion(), QWidget::DrawChildren);
  if (!texts || layout.words.isEmpty()) return;
  painter.save();
  painter.translate(layout.words.topLeft());
  // Laid out anew with the layout's font and width, so the lines wrap as they did when
  // views_layout measured them.
  words_document(*texts, layout.font, layout.words.width())->drawContents(&painter);
  painter.restore();
}

}  // namespace

std::optional<PictureFormat> picture_format(const QString& file_name) {
  const QString suffix = QFileInfo(file_name).suffix().toLower();
  if (suffix == "png") return PictureFormat::Png;
  if (suffix == "jpg" || suffix == "jpeg") return PictureFormat::Jpeg;
  if (suffix == "svg") return PictureFormat::Svg;
  if (suffix == "pdf") return PictureFormat::Pdf;
  return std::nullopt;
}

PictureLayout views_layout(const StepBoardView& board, const StepTreeView& tree,
                           const PictureTexts* texts) {
  PictureLayout layout;
  layout.font = board.font();
  layout.board = board.rect();
  layout.tree = QRect(QPoint(board.width() + kGap, 0), tree.size());
  const int width = board.width() + kGap + tree.width();
  const int views = std::max(board.height(), tree.height());
  layout.size = {width, views};
  if (texts) {
    // Two views of 480 by 480 give a width of 968; words 40 high then stand at (4, 488), 960 wide,
    // and the picture grows to 480 + 8 + 40 + 4 = 532.
    const int words = height_of(*words_document(*texts, layout.font, width - kGap));
    layout.words = QRect(kGap / 2, views + kGap, width - kGap, words);
    layout.size.rheight() += kGap + words + kGap / 2;
  }
  return layout;
}

PictureLayout slide_layout(QSize size, int32_t n, bool tree, const PictureTexts* texts,
                           const QFont& font) {
  PictureLayout layout;
  layout.size = size;
  layout.font = font;
  int words = 0;
  if (texts) {
    // At a slide's size, unless a long explanation would then take more than a third of it.
    const int width = size.width() - 2 * slide_margin(size.height());
    // Each try takes a tenth off, rounded down: 20, 18, 16, 14, 12, 10. The stop at 10 ends the
    // loop even where the words still exceed a third of the height.
    for (int pixels = slide_text_pixels(size.height());; pixels = pixels * 9 / 10) {
      layout.font.setPixelSize(pixels);
      words = height_of(*words_document(*texts, layout.font, width));
      if (words <= size.height() / 3 || pixels <= 10) break;
    }
  }
  const SlideLayout places = lay_out_slide(size.width(), size.height(), n, tree, words);
  layout.board = rect_of(places.board);
  layout.tree = rect_of(places.tree);
  layout.words = rect_of(places.words);
  return layout;
}

void fit_views(const PictureLayout& layout, StepBoardView& board, StepTreeView& tree) {
  board.resize(layout.board.size());
  if (layout.tree.isEmpty()) return;
  tree.resize(layout.tree.size());
  // The tree's font as large as the words: its labels are a fifth smaller.
  QFont labels = tree.font();
  // Pixels become points by the tree's own resolution: 20 pixels at 96 dots an inch are 15 points.
  // The size follows the picture's height alone, not the shrinking in slide_layout.
  labels.setPointSizeF(slide_text_pixels(layout.size.height()) * 72.0 /
                       std::max(1, tree.logicalDpiY()));
  tree.setFont(labels);
}

QImage step_picture(StepBoardView& board, StepTreeView& tree, const PictureTexts* texts,
                    const PictureLayout& layout) {
  const qreal ratio = board.devicePixelRatioF();
  // At a ratio of 2 a layout of 968 by 480 gets 1936 by 960 pixels, while the painter still works
  // in the layout's units.
  QImage image(layout.size * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  QPainter painter(&image);
  paint(painter, board, tree, texts, layout);
  return image;
}

std::optional<std::string> save_step_picture(StepBoardView& board, StepTreeView& tree,
                                             const PictureTexts* texts, const PictureLayout& layout,
                                             const QString& file_name, PictureFormat format) {
  // Painted in memory first: the SVG and PDF writers do not look at what their writes gave, so
  // a full disk is found by the one write of the whole file below.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const QSize size = layout.size;
  bool painted = true;
  switch (format) {
    case PictureFormat::Png:
      painted = step_picture(board, tree, texts, layout).save(&buffer, "PNG");
      break;
    case PictureFormat::Jpeg:
      // A slide's photo quality: the squares' edges stay clean.
      painted = step_picture(board, tree, texts, layout).save(&buffer, "JPG", 92);
      break;
    case PictureFormat::Svg: {
      QSvgGenerator svg;
      svg.setOutputDevice(&buffer);
      svg.setSize(size);
      svg.setViewBox(QRect(QPoint(0, 0), size));
      svg.setTitle(qi18n("Przeszukiwanie krok po kroku"));
      QPainter painter(&svg);
      paint(painter, board, tree, texts, layout);
      // Ending the painter completes the SVG in the buffer; the bytes are whole only after it.
      painted = painter.end();
      break;
    }
    case PictureFormat::Pdf: {
      // One page as large as the picture, at the screen's 96 dots an inch.
      QPdfWriter pdf(&buffer);
      pdf.setResolution(96);
      // A width of 960 becomes 720 points, which at 96 dots an inch is 960 painter units again, so
      // the layout fits the page unscaled.
      pdf.setPageSize(QPageSize(QSizeF(size) * 72.0 / 96, QPageSize::Point));
      pdf.setPageMargins(QMarginsF());
      pdf.setTitle(qi18n("Przeszukiwanie krok po kroku"));
      QPainter painter(&pdf);
      paint(painter, board, tree, texts, layout);
      painted = painter.end();
      break;
    }
  }
  if (!painted) return i18n("nie udało się namalować obrazu");
  return write_whole_file(file_name, bytes);
}
