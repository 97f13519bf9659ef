#pragma once

#include <QTableWidget>
#include <vector>

#include "estimate_run.h"

// The first probes of the estimate, a row each: where it ended, its weight there and the three
// figures it adds, for a class to check by hand.
class ProbesTable : public QTableWidget {
  Q_OBJECT

 public:
  explicit ProbesTable(QWidget* parent = nullptr);

  // Adds the rows of the probes taken since the last call. A new run starts with none taken,
  // which empties the table.
  void Show(const std::vector<EstimateRun::Taken>& taken);

 protected:
  void changeEvent(QEvent* event) override;
};
