/*
 * Shows how much work the search methods need on one board, as a table with a column for each
 * method. The constructor makes the table's cells once; follow then only rewrites their texts from
 * the rows that comparison_rows prepares, and ends by fitting the table's height. The same fitting
 * runs when the panel's font or width changes, since both can wrap the texts differently. The
 * panel counts nothing itself: its button passes the request on as a signal.
 */
#include "comparison_panel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "shown_text.h"
#include "table_width.h"

namespace {

// A column a method, as the textbooks' table sets them side by side; a row a figure.
// The heads on two lines, so that the table stays narrow in large type.
const char* const kRows[] = {I18N_NOOP("Sprawdzenia"), I18N_NOOP("Do pierwszego\nrozwiązania"),
                             I18N_NOOP("Węzły\nobiecujące"),
                             I18N_NOOP("Czas całego\nprzeszukiwania")};
// kFigures must match the entries of kRows and of the cells in follow, which are indexed up to it.
constexpr int kFigures = 4, kMethods = 3;

}  // namespace

ComparisonPanel::ComparisonPanel(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  title_ = new QLabel(this);
  title_->setObjectName("comparison_title");
  title_->setWordWrap(true);
  layout->addWidget(title_);
  table_ = new QTableWidget(kFigures, kMethods, this);
  table_->setObjectName("comparison");
  table_->setAccessibleName(qi18n("Porównanie metod przeszukiwania"));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->setWordWrap(true);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  table_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Scroll bars can stay off because fit_rows makes the table as high as its contents.
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (int row = 0; row < kFigures; ++row) {
    table_->setVerticalHeaderItem(row, new QTableWidgetItem(translated(kRows[row])));
    // follow writes to these items without a null check, so each cell and head needs one from the
    // start.
    for (int column = 0; column < kMethods; ++column)
      table_->setItem(row, column, new QTableWidgetItem);
  }
  for (int column = 0; column < kMethods; ++column)
    table_->setHorizontalHeaderItem(column, new QTableWidgetItem);
  layout->addWidget(table_);
  pace_ = new QLabel(this);
  pace_->setObjectName("comparison_pace");
  pace_->setWordWrap(true);
  layout->addWidget(pace_);
  count_ = new QPushButton(qi18n("Policz drzewo"), this);
  count_->setObjectName("comparison_count");
  count_->setToolTip(qi18n("Liczy węzły sprawdzane przez algorytm z powrotami na tej szachownicy"));
  // Signal to signal: whoever owns the panel does the counting and calls follow again with the
  // result.
  connect(count_, &QPushButton::clicked, this, &ComparisonPanel::countTree);
  auto* count_row = new QHBoxLayout;
  count_row->addWidget(count_);
  count_row->addStretch(1);
  layout->addLayout(count_row);
  layout->addStretch(1);
}

void ComparisonPanel::follow(const ComparisonView& comparison) {
  const int32_t n = comparison.n;
  const double rate = comparison.rate;
  const bool counted = comparison.counted;
  const std::vector<ComparisonRow> rows = comparison_rows(comparison.rows, rate);
  const QString size = QString::number(n);
  title_->setText(
      qi18n("Ile sprawdzeń wymaga każda metoda na szachownicy %1\u00A0×\u00A0%1", size));
  // Bounded by both the rows given and the columns made. With fewer rows than columns, the columns
  // left over keep their earlier texts.
  for (int column = 0; column < int(rows.size()) && column < kMethods; ++column) {
    const ComparisonRow& texts = rows[size_t(column)];
    QTableWidgetItem* head = table_->horizontalHeaderItem(column);
    // One word to a line keeps the columns narrow, while the accessible text keeps the name in one
    // piece.
    head->setText(QString::fromStdString(texts.method).replace(' ', '\n'));
    head->setData(Qt::AccessibleTextRole, QString::fromStdString(texts.method));
    // In the order of kRows, as the row index picks both the head and the figure.
    const std::string* cells[] = {&texts.checks, &texts.to_first, &texts.promising, &texts.time};
    for (int row = 0; row < kFigures; ++row) {
      QTableWidgetItem* cell = table_->item(row, column);
      cell->setText(QString::fromStdString(*cells[row]));
      // A screen reader hears what a cell holds, not the dash or the break between the forms.
      const QString heard =
          cell->text() == "—" ? qi18n("nie dotyczy") : cell->text().replace('\n', ' ');
      cell->setData(Qt::AccessibleTextRole, heard);
    }
  }
  pace_->setText(
      qi18n("Czas przy tempie tego komputera: %1 (przeszukiwanie węzeł po węźle na "
            "jednym rdzeniu).",
            rate_text(rate)));
  count_->setVisible(!counted);
  // Last, as the new texts may take more or fewer lines than the old.
  fit_rows();
}

void ComparisonPanel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) fit_rows();
  QWidget::changeEvent(event);
}

void ComparisonPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A new width rewraps the words, so the row heights have to be measured again after the resize.
  fit_rows();
}

// Every row whole, so that the table needs no scrolling of its own.
void ComparisonPanel::fit_rows() {
  // Rows are measured before they are summed. With a head of 30, a frame of 1 and four rows of 20
  // the height is 30 + 2 + 80 = 112.
  table_->resizeRowsToContents();
  int height = table_->horizontalHeader()->height() + 2 * table_->frameWidth();
  for (int row = 0; row < table_->rowCount(); ++row) height += table_->rowHeight(row);
  table_->setFixedHeight(height);
  keep_columns_whole(*table_);
}
