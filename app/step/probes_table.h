#pragma once

#include <QTableWidget>
#include <vector>

#include "estimate_run.h"

// The first probes of the estimate, a row each: where it ended, its weight there and the three
// figures it adds, and its way down (the column chosen and m at each row) in its tooltip and for
// a screen reader, for a class to check by hand. The probe being stepped has its row too,
// filled as it goes.
class ProbesTable : public QTableWidget {
  Q_OBJECT

 public:
  explicit ProbesTable(QWidget* parent = nullptr);

  // Adds the rows of the probes taken since the last call, and the row of `watched` where it
  // is still being stepped. A new run starts with none taken, which empties the table.
  void ShowProbes(const std::vector<EstimateRun::Taken>& taken, const TreeProbe* watched);
  // "Ścieżka próby 3: 1: 1 z 4 · 2: 4 z 2 · 3: 2 z 1", the path of a row; none past the rows.
  QString Path(int row) const;
  static constexpr int kPathRole = Qt::UserRole + 1;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void set_row(int row, const EstimateRun::Taken& probe);
  bool watched_row_ = false;  // the last row is the probe being stepped
};
