#pragma once

#include <QWidget>

class DepthTable;
class EstimatePanel;
class StepPace;
class StepTreeView;

// Beside the board: the state-space tree with its zoom, and under it the nodes at each depth and
// the estimate, each on a tab.
class TreeColumn : public QWidget {
  Q_OBJECT

 public:
  TreeColumn(StepPace& pace, QWidget* parent);

  StepTreeView* Tree() const { return tree_; }
  DepthTable* Depths() const { return depths_; }
  EstimatePanel* Estimate() const { return estimate_; }

 private:
  StepTreeView* tree_ = nullptr;
  DepthTable* depths_ = nullptr;
  EstimatePanel* estimate_ = nullptr;
};
