/*
 * Hands a table's rows to a spreadsheet through two buttons, one for the clipboard and one for a
 * file. The rows come from a callback run at each export, so what leaves is the table's data at
 * that moment, and only the separator passed to it differs. The outcome of a save, good or bad,
 * goes out through a signal that the owner has to connect to show it; copying reports nothing.
 */
#include "table_export.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPushButton>

#include "shown_text.h"
#include "whole_file.h"
#include "write_target.h"

TableExport::TableExport(const QString& what, const QString& file_name,
                         std::function<std::string(char)> rows, QWidget* parent)
    : QWidget(parent), file_name_(file_name), rows_(std::move(rows)) {
  // The object names are built from the file name, "glebokosci" giving "glebokosci_copy" and
  // "glebokosci_save", so two exports in one window need different file names to be told apart.
  setObjectName(file_name + "_export");
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* copy = new QPushButton(qi18n("Kopiuj"), this);
  copy->setObjectName(file_name + "_copy");
  copy->setToolTip(qi18n("Kopiuje %1 do schowka, do wklejenia w arkuszu", what));
  auto* save = new QPushButton(qi18n("Zapisz CSV…"), this);
  save->setObjectName(file_name + "_save");
  save->setToolTip(qi18n("Zapisuje %1 w pliku CSV", what));
  layout->addWidget(copy);
  layout->addWidget(save);
  layout->addStretch(1);
  connect(copy, &QPushButton::clicked, this, [this] { Copy(); });
  connect(save, &QPushButton::clicked, this, [this] {
    const QString path = QFileDialog::getSaveFileName(this, qi18n("Zapisz CSV"),
                                                      QDir::current().filePath(file_name_ + ".csv"),
                                                      qi18n("CSV (*.csv)"));
    if (!path.isEmpty()) SaveTo(path);
  });
}

void TableExport::Copy() const {
  QApplication::clipboard()->setText(QString::fromStdString(rows_('\t')));
}

bool TableExport::SaveTo(const QString& path) {
  // The target is judged before the rows are made, so a refused path costs no work and gets its
  // own message.
  if (const std::optional<std::string> refusal = write_target_refusal(path.toStdString())) {
    emit said(QString::fromStdString(as_sentence(*refusal)));
    return false;
  }
  const std::optional<std::string> failure =
      write_whole_file(path, QByteArray::fromStdString(rows_(',')));
  emit said(!failure ? qi18n("Zapisano %1.", QDir::toNativeSeparators(path))
                     : qi18n("Nie udało się zapisać pliku %1: %2.", QDir::toNativeSeparators(path),
                             QString::fromStdString(*failure)));
  return !failure;
}
