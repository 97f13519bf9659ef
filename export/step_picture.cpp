#include "step_picture.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QTextDocument>
#include <algorithm>

#include "step_board_view.h"
#include "step_tree_view.h"

namespace {

constexpr int kGap = 8;

// All of `bytes` or nothing: a short write (a full disk) leaves the file as it was.
bool write_whole_file(const QString& file_name, const QByteArray& bytes) {
  QSaveFile file(file_name);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

// The words under the views, wrapped to the picture's width.
struct Words {
  QTextDocument document;
  Words(const PictureTexts& texts, const QFont& font, int width) {
    document.setDefaultFont(font);
    document.setTextWidth(width);
    document.setHtml("<p><b>" + texts.status.toHtmlEscaped() + "</b></p><p>" +
                     texts.explanation.toHtmlEscaped() + "</p>");
  }
  int height() const { return int(std::ceil(document.size().height())); }
};

QSize layout_size(const StepBoardView& board, const StepTreeView& tree, const Words* words) {
  const int width = board.width() + kGap + tree.width();
  const int height = std::max(board.height(), tree.height());
  return {width, height + (words ? kGap + words->height() : 0)};
}

// The same painting as on screen, through any painter: pixels, SVG or PDF.
void paint(QPainter& painter, StepBoardView& board, StepTreeView& tree, Words* words) {
  const QSize size = layout_size(board, tree, words);
  painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  board.render(&painter, QPoint(0, 0), QRegion(), QWidget::DrawChildren);
  tree.render(&painter, QPoint(board.width() + kGap, 0), QRegion(), QWidget::DrawChildren);
  if (!words) return;
  painter.save();
  painter.translate(0, std::max(board.height(), tree.height()) + kGap);
  words->document.drawContents(&painter);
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

QImage step_picture(StepBoardView& board, StepTreeView& tree, const PictureTexts* texts) {
  std::optional<Words> words;
  if (texts) words.emplace(*texts, board.font(), board.width() + kGap + tree.width());
  const qreal ratio = board.devicePixelRatioF();
  const QSize size = layout_size(board, tree, words ? &*words : nullptr);
  QImage image(size * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  QPainter painter(&image);
  paint(painter, board, tree, words ? &*words : nullptr);
  return image;
}

bool save_step_picture(StepBoardView& board, StepTreeView& tree, const PictureTexts* texts,
                       const QString& file_name, PictureFormat format) {
  // Painted in memory first: the SVG and PDF writers do not look at what their writes gave, so
  // a full disk is found by the one write of the whole file below.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  std::optional<Words> words;
  if (texts) words.emplace(*texts, board.font(), board.width() + kGap + tree.width());
  Words* under = words ? &*words : nullptr;
  const QSize size = layout_size(board, tree, under);
  bool painted = true;
  switch (format) {
    case PictureFormat::Png:
      painted = step_picture(board, tree, texts).save(&buffer, "PNG");
      break;
    case PictureFormat::Jpeg:
      // A slide's photo quality: the squares' edges stay clean.
      painted = step_picture(board, tree, texts).save(&buffer, "JPG", 92);
      break;
    case PictureFormat::Svg: {
      QSvgGenerator svg;
      svg.setOutputDevice(&buffer);
      svg.setSize(size);
      svg.setViewBox(QRect(QPoint(0, 0), size));
      svg.setTitle("Przeszukiwanie krok po kroku");
      QPainter painter(&svg);
      paint(painter, board, tree, under);
      painted = painter.end();
      break;
    }
    case PictureFormat::Pdf: {
      // One page as large as the picture, at the screen's 96 dots an inch.
      QPdfWriter pdf(&buffer);
      pdf.setResolution(96);
      pdf.setPageSize(QPageSize(QSizeF(size) * 72.0 / 96, QPageSize::Point));
      pdf.setPageMargins(QMarginsF());
      pdf.setTitle("Przeszukiwanie krok po kroku");
      QPainter painter(&pdf);
      paint(painter, board, tree, under);
      painted = painter.end();
      break;
    }
  }
  return painted && write_whole_file(file_name, bytes);
}
