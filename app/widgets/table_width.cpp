/*
 * Adds up the least width of a table from its contents and sets it as the widget's minimum. A
 * first pass over the visible columns measures headings and cells, adding fixed columns at once
 * and holding the stretched ones back until the widest of them is known. The frame, row heads and
 * scroll bar come on top.
 */
#include "table_width.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <QStyle>
#include <QTableView>
#include <algorithm>

namespace {

// A cell's text within its margins and focus frame.
constexpr int kCellMargins = 12;

// Splits at ordinary spaces only when the table wraps, so a no-break space never parts a figure.
// Empty parts measure 0.
int widest_part(const QFontMetrics& metrics, const QString& text, bool wraps) {
  static const QRegularExpression kBreaks("[ \n]"), kLines("\n");
  int widest = 0;
  for (const QString& part : text.split(wraps ? kBreaks : kLines))
    widest = std::max(widest, metrics.horizontalAdvance(part));
  return widest;
}

}  // namespace

int least_table_width(const QTableView& table, int extra) {
  const QHeaderView* heads = table.horizontalHeader();
  const QAbstractItemModel* model = table.model();
  const QFontMetrics metrics(table.font());
  int width = 2 * table.frameWidth();
  // The stretched columns share their room evenly: each needs as much as the widest of them.
  int stretched = 0, widest_stretched = 0;
  for (int column = 0; column < heads->count(); ++column) {
    if (heads->isSectionHidden(column)) continue;
    int cells = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
      const QString text = model->index(row, column).data().toString();
      if (!text.isEmpty())
        cells =
            std::max(cells, widest_part(metrics, text, table.wordWrap()) + kCellMargins + extra);
    }
    // An empty cell adds no margins, so a column without text falls back to its heading's hint.
    const int needed = std::max(heads->sectionSizeHint(column), cells);
    if (heads->sectionResizeMode(column) == QHeaderView::Stretch) {
      ++stretched;
      widest_stretched = std::max(widest_stretched, needed);
    } else {
      width += needed;
    }
  }
  // Stretched columns needing 40, 70 and 55 take 3 * 70 = 210, not 165: an even share of 165 would
  // give each 55 and cut the second.
  width += stretched * widest_stretched;
  if (!table.verticalHeader()->isHidden()) width += table.verticalHeader()->sizeHint().width();
  if (table.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
    width += table.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  return width;
}

// The width is taken once, from the present rows and font; call again after either changes.
void keep_columns_whole(QTableView& table, int extra) {
  table.setMinimumWidth(least_table_width(table, extra));
}
