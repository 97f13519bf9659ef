#pragma once

#include <QWidget>

#include "exhaustive_walk.h"

class ComparisonPanel;
class DepthTable;
class QLabel;
class QTabWidget;
class EstimatePanel;
class StepPace;
class StepTreeView;

// Beside the board: the state-space tree with its zoom, and under it the nodes at each depth, the
// estimate and the comparison of the methods, each on a tab.
class TreeColumn : public QWidget {
  Q_OBJECT

 public:
  TreeColumn(StepPace& pace, QWidget* parent);

  StepTreeView* Tree() const { return tree_; }
  DepthTable* Depths() const { return depths_; }
  EstimatePanel* Estimate() const { return estimate_; }
  ComparisonPanel* Comparison() const { return comparison_; }
  // The tree's title and key for the method shown; the depths are the walk's alone.
  void ShowMethod(SearchMethod method);

 private:
  QLabel* title_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  StepTreeView* tree_ = nullptr;
  DepthTable* depths_ = nullptr;
  EstimatePanel* estimate_ = nullptr;
  ComparisonPanel* comparison_ = nullptr;
};
