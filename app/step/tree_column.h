#pragma once

#include <QWidget>
#include <optional>
#include <utility>
#include <vector>

#include "place_view.h"

class ComparisonPanel;
class DepthTable;
class QLabel;
class SectionStack;
class EstimatePanel;
class StepModel;
class StepTreeView;
class VariantModel;

// Beside the board: the state-space tree with its zoom, and under it the nodes at each depth, the
// estimate, the comparison of the methods and the variant of the algorithm, each a page of its
// own; all of them follow the model, the variant its own.
class TreeColumn : public QWidget {
  Q_OBJECT

 public:
  TreeColumn(StepModel& model, VariantModel& variants, QWidget* parent);

  StepTreeView* Tree() const { return tree_; }
  // Whether the model's room for the tree is this column's: not while the presentation, whose
  // tree is larger, is shown.
  void SetRoomFollowed(bool followed);
  DepthTable* Depths() const { return depths_; }
  EstimatePanel* Estimate() const { return estimate_; }
  ComparisonPanel* Comparison() const { return comparison_; }
  // The window's side as the last of the pages under the tree, shown, where the window is too
  // narrow for it beside the tree; and taken out again.
  void TakeSide(QWidget* side);
  void GiveBackSide(QWidget* side);
  // The least width its parts take, the side's page left out.
  int LeastWidth() const;

 signals:
  // "Prezentacja": the walk on the whole screen.
  void present();

 private:
  void follow();
  // The tree's title and key for the method shown; the depths are the walk's alone.
  void show_method(const WalkKind& kind, bool depths);
  // The standard search's tree beside a variant's, where the student asked for it.
  void show_beside(const PlaceView& view);
  // Made again only when the size or its count changes: the table does not follow the steps.
  void show_comparison(const ComparisonView& comparison);

  StepModel& model_;
  bool room_followed_ = true;
  const WalkKind* kind_ = nullptr;          // the method the title is of
  std::optional<ComparisonView> compared_;  // what the comparison shows, for its CSV too
  std::optional<DepthsView> depths_shown_;  // the depths of the last place, for their CSV
  QLabel* title_ = nullptr;
  SectionStack* tabs_ = nullptr;
  QWidget* depths_page_ = nullptr;
  QWidget* comparison_page_ = nullptr;
  QWidget* side_ = nullptr;  // the window's side, while it is a page here
  StepTreeView* tree_ = nullptr;
  QWidget* standard_ = nullptr;
  QLabel* standard_status_ = nullptr;
  StepTreeView* standard_tree_ = nullptr;
  QLabel* standard_counters_ = nullptr;
  QLabel* variant_status_ = nullptr;
  QLabel* variant_counters_ = nullptr;
  DepthTable* depths_ = nullptr;
  EstimatePanel* estimate_ = nullptr;
  ComparisonPanel* comparison_ = nullptr;
};
