#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "method_texts.h"
#include "place_view.h"

class QLabel;
class QPushButton;
class QTableWidget;

// The table of what backtracking saves, for the size shown: each method's checks in all and to
// its first solution, backtracking's promising nodes, and how long each takes at this machine's
// pace; the methods side by side. Backtracking's figures wait for the size to be counted, with a
// button that counts it.
class ComparisonPanel : public QWidget {
  Q_OBJECT

 public:
  explicit ComparisonPanel(QWidget* parent);

  // The methods on the board compared; their times reckoned at the checks a second measured.
  void follow(const ComparisonView& comparison);

 signals:
  void countTree();

 protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void fit_rows();

  QLabel* title_ = nullptr;
  QTableWidget* table_ = nullptr;
  QLabel* pace_ = nullptr;
  QPushButton* count_ = nullptr;
};
