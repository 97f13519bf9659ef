#include "table_width.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTableWidget>

namespace {

// At its least width every cell's text fits its column: a short column beside a long one, both
// stretched, the long one's figure kept together by its no-break spaces, a wrapped one at its
// longest word.
TEST(TableWidth, EveryCellFitsItsColumnAtTheLeastWidth) {
  QTableWidget table(2, 3);
  table.verticalHeader()->hide();
  table.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  table.horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  table.setHorizontalHeaderLabels({"Nr", "w", "Sprawdzone"});
  const QString cells[2][3] = {{"1", "2", "9,99\u00A0·\u00A010¹⁷"},
                               {"30*", "121\u00A0645\u00A0100\u00A0408", "znane po policzeniu"}};
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 3; ++column)
      table.setItem(row, column, new QTableWidgetItem(cells[row][column]));
  keep_columns_whole(table);
  table.resize(table.minimumWidth(), 200);
  table.show();
  const QFontMetrics metrics(table.font());
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 3; ++column) {
      const QString text = cells[row][column];
      const int needed = column == 2 && row == 1 ? metrics.horizontalAdvance("policzeniu")
                                                 : metrics.horizontalAdvance(text);
      EXPECT_LE(needed, table.columnWidth(column) - 6) << text.toStdString();
    }
}

}  // namespace
