#pragma once

#include <QWidget>
#include <functional>
#include <string>

// "Kopiuj" and "Zapisz CSV…" under a table: its rows for a spreadsheet, tab-separated on the
// clipboard (they paste into cells), comma-separated in a UTF-8 file.
class TableExport : public QWidget {
  Q_OBJECT

 public:
  // `rows(separator)`: the table's header and rows; `file_name`: the file offered first.
  TableExport(const QString& what, const QString& file_name, std::function<std::string(char)> rows,
              QWidget* parent);

  void Copy() const;
  // Writes the rows to `path` whole, or leaves it as it was; the message says which.
  bool SaveTo(const QString& path);

 signals:
  void said(const QString& message);

 private:
  QString file_name_;
  std::function<std::string(char)> rows_;
};
