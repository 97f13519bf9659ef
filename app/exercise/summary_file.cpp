#include "summary_file.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include "shown_text.h"
#include "summary_check.h"
#include "whole_file.h"

namespace {

QByteArray pdf_of(const QString& summary) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&buffer);
  pdf.setTitle(qi18n("Ćwiczenie: problem n królowych"));
  // The text again in the metadata, where krolowe-cli --sprawdz reads it without the pages.
  pdf.setDocumentXmpMetadata(
      QByteArray::fromStdString(summary_pdf_metadata(summary.toStdString())));
  pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
  QTextDocument document;
  QFont font;
  font.setPointSize(11);
  document.setDefaultFont(font);
  document.setPlainText(summary);
  // The document's pages are the writer's: print() breaks the text at their size.
  document.print(&pdf);
  return bytes;
}

}  // namespace

std::optional<std::string> save_summary(const QString& summary, const QString& file_name) {
  const QByteArray bytes =
      file_name.endsWith(".pdf", Qt::CaseInsensitive) ? pdf_of(summary) : summary.toUtf8();
  return write_whole_file(file_name, bytes);
}
