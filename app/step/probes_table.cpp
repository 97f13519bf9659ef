/*
 * Fills a six-column table with the first probes of an estimate and, below them, the probe still
 * being stepped. ShowProbes adds only the rows that are new since its last call and hands each to
 * set_row, which turns the figures into short texts and stores the probe's path in the cells. Path
 * reads that text back for a chosen row. The flag watched_row_ carries over from one call to the
 * next whether the last row is provisional, so rows should be added or removed through ShowProbes
 * alone.
 */
#include "probes_table.h"

#include <QEvent>
#include <QHeaderView>
#include <algorithm>
#include <cmath>

#include "number_texts.h"
#include "probe_texts.h"
#include "shown_text.h"
#include "table_width.h"

namespace {
// The loops over heads and cells run to this count, but the list of heads takes its size from its
// entries: raising the count without adding a head would read past the list's end.
constexpr int kColumns = 6;
}

ProbesTable::ProbesTable(QWidget* parent) : QTableWidget(0, kColumns, parent) {
  setObjectName("probes_table");
  setAccessibleName(qi18n("Pierwsze próby oszacowania"));
  // Short heads, so that six columns fit a narrow panel; the tooltips and a screen reader say them
  // whole.
  const std::pair<QString, QString> heads[] = {
      {qi18n("Nr"), qi18n("Numer próby; gwiazdka przy próbie, w której pola wybrano ręcznie")},
      {qi18n("Głęb."), qi18n("Głębokość, na której próba się skończyła")},
      {"w", qi18n("Waga w na końcu próby")},
      {qi18n("Sprawdz."), qi18n("Węzły sprawdzone według tej próby")},
      {qi18n("Obiec."), qi18n("Węzły obiecujące według tej próby")},
      {qi18n("Rozw."), qi18n("Rozwiązania według tej próby")}};
  for (int column = 0; column < kColumns; ++column) {
    auto* head = new QTableWidgetItem(heads[column].first);
    head->setToolTip(heads[column].second);
    head->setData(Qt::AccessibleTextRole, heads[column].second);
    setHorizontalHeaderItem(column, head);
  }
  verticalHeader()->hide();
  // Rows take their height from the font, the text's height and two pixels, and not from their
  // contents.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 2);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // Has to follow the call for all columns, which would otherwise set the first one back to
  // stretching. The number keeps its full width and the other five share the rest.
  horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  // The style's own least width could keep the stretched columns too wide for a narrow panel, and
  // with the scroll bar off the last ones would be out of sight.
  horizontalHeader()->setMinimumSectionSize(1);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // A row chosen shows its probe's path under the table.
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  // The table takes the keyboard's focus by Tab, not by a click; a click still selects a row.
  setFocusPolicy(Qt::TabFocus);
  setToolTip(
      qi18n("Pierwsze %1 prób: głębokość, na której próba się skończyła, waga w i to, co "
            "próba szacuje dla każdej z trzech liczb; ścieżka wybranej próby jest pod "
            "tabelą",
            EstimateRun::kKeptProbes));
}

void ProbesTable::changeEvent(QEvent* event) {
  QTableWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    // The height set in the constructor was measured in the old font.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 2);
    keep_columns_whole(*this);
  }
}

void ProbesTable::ShowProbes(const std::vector<EstimateRun::Taken>& taken,
                             const TreeProbe* watched) {
  // The provisional row goes first, so that row i stands for taken[i] again. With three probes
  // taken and a fourth watched there are four rows; once the fourth is taken, its provisional row
  // is removed and the loop adds the final one in its place.
  if (watched_row_) removeRow(rowCount() - 1);
  watched_row_ = false;
  // Fewer probes than rows means another run, so all rows are made anew. Rows that stay are not
  // compared with `taken`: they are assumed to show the same probes still.
  if (size_t(rowCount()) > taken.size()) setRowCount(0);
  for (auto row = size_t(rowCount()); row < taken.size(); ++row) {
    insertRow(int(row));
    set_row(int(row), taken[row]);
  }
  if (!watched || watched->done()) {
    keep_columns_whole(*this);
    return;
  }
  insertRow(rowCount());
  // Numbered by its row, so the watched probe already bears the number it will have once taken.
  set_row(rowCount() - 1, {watched->depth(), watched->weight(), watched->estimate(),
                           probe_path(*watched), watched->by_hand()});
  watched_row_ = true;
  keep_columns_whole(*this);
}

void ProbesTable::set_row(int row, const EstimateRun::Taken& probe) {
  // Three digits and a power of ten from a million on, so that six columns fit a narrow panel;
  // the spreadsheet's copy has every digit.
  const auto text = [](double value) {
    // Shown as a whole number and never below zero: 12.6 becomes 13, and -0.2 becomes 0.
    return QString::fromStdString(readable_count(BigCount(std::round(std::max(0.0, value)))));
  };
  // A probe by hand is marked where its number stands.
  const QString cells[kColumns] = {QString::number(row + 1) + (probe.by_hand ? "*" : ""),
                                   QString::number(probe.depth),
                                   text(probe.weight),
                                   text(probe.figures.checked),
                                   text(probe.figures.promising),
                                   text(probe.figures.solutions)};
  const QString path = qi18n(
      "Ścieżka próby %1%2: %3", row + 1, probe.by_hand ? qi18n(" (ręcznej)") : "",
      probe.path.empty() ? qi18n("korzeń") : QString::fromStdString(probe_path_text(probe.path)));
  const QString words = QString::fromStdString(probe_path_words(probe.path));
  for (int column = 0; column < kColumns; ++column) {
    auto* item = new QTableWidgetItem(cells[column]);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setToolTip(words);
    item->setData(kPathRole, path);
    if (column == 0) item->setData(Qt::AccessibleDescriptionRole, words);
    // The table owns the item from here on and deletes the one it replaces.
    setItem(row, column, item);
  }
}

// Any row outside the table, such as the -1 of no current row, gives an empty text. The first cell
// is enough to ask, since set_row stores the path in each cell of the row.
QString ProbesTable::Path(int row) const {
  const QTableWidgetItem* first = row >= 0 && row < rowCount() ? item(row, 0) : nullptr;
  return first ? first->data(kPathRole).toString() : QString();
}
