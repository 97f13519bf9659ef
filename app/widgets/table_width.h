#pragma once

class QTableView;

// The least width at which every column of `table` holds its heading and its cells whole: each
// cell's longest line, or where the table wraps its words, its longest word (a no-break space
// keeps a figure together), with `extra` more for what a cell draws beside its text, stretched
// columns each as wide as the widest of them, as they share their room evenly; and room
// for the row heads, the frame and a vertical scroll bar where one may show. Set as the table's
// least width, it keeps the layout from cutting or eliding a figure.
int least_table_width(const QTableView& table, int extra = 0);
void keep_columns_whole(QTableView& table, int extra = 0);
