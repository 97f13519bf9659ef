#include "probes_table.h"

#include <QEvent>
#include <QHeaderView>

#include "number_texts.h"

ProbesTable::ProbesTable(QWidget* parent) : QTableWidget(0, 6, parent) {
  setObjectName("probes_table");
  setAccessibleName("Pierwsze próby oszacowania");
  // Short heads, so that six columns fit a narrow panel; the tooltips and a screen reader say them
  // whole.
  const std::pair<const char*, const char*> heads[] = {
      {"Nr", "Numer próby"},
      {"Głęb.", "Głębokość, na której próba się skończyła"},
      {"w", "Waga w na końcu próby"},
      {"Sprawdz.", "Węzły sprawdzone według tej próby"},
      {"Obiec.", "Węzły obiecujące według tej próby"},
      {"Rozw.", "Rozwiązania według tej próby"}};
  for (int column = 0; column < 6; ++column) {
    auto* head = new QTableWidgetItem(heads[column].first);
    head->setToolTip(heads[column].second);
    head->setData(Qt::AccessibleTextRole, QString(heads[column].second));
    setHorizontalHeaderItem(column, head);
  }
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 2);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  horizontalHeader()->setMinimumSectionSize(1);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setFocusPolicy(Qt::TabFocus);
  setToolTip(QString("Pierwsze %1 prób: głębokość, na której próba się skończyła, waga w i to, co "
                     "próba szacuje dla każdej z trzech liczb")
                 .arg(EstimateRun::kKeptProbes));
}

void ProbesTable::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange)
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 2);
  QTableWidget::changeEvent(event);
}

void ProbesTable::Show(const std::vector<EstimateRun::Taken>& taken) {
  if (size_t(rowCount()) > taken.size()) setRowCount(0);
  const auto text = [](double value) { return QString::fromStdString(grouped(value)); };
  for (auto row = size_t(rowCount()); row < taken.size(); ++row) {
    const EstimateRun::Taken& probe = taken[row];
    insertRow(int(row));
    const QString cells[] = {
        QString::number(row + 1),    QString::number(probe.depth),  text(probe.weight),
        text(probe.figures.checked), text(probe.figures.promising), text(probe.figures.solutions)};
    for (int column = 0; column < 6; ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      setItem(int(row), column, item);
    }
  }
}
