#pragma once

#include <QWidget>
#include <optional>

#include "estimate_run.h"
#include "step_model.h"

class EstimatePlot;
class ProbesTable;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Knuth's estimate of the tree by random probes: the number of probes and the seed, "Oszacuj",
// the running means with their standard errors beside the exact counts, and their curve. It
// follows the model's run, whose first probe is shown a step at a time at the walk's pace on the
// window's board and tree, the others many at a time.
class EstimatePanel : public QWidget {
  Q_OBJECT

 public:
  EstimatePanel(StepModel& model, QWidget* parent = nullptr);

  bool Running() const { return model_.Estimating(); }
  const EstimateRun* Run() const { return model_.Estimate(); }
  // As "Oszacuj" does: false, with a message, for a number of probes or a seed that is none.
  bool Start();
  void Stop() { model_.StopEstimate(); }
  // As "Nowa próba" does: false, with a message, for a seed that is none where a new run needs one.
  bool WatchAnother(bool by_hand = false);

 signals:
  // Enter in the number of probes or the seed: the walk's keys go back to the board. (The
  // number of a square of a probe by hand keeps the focus: the next one is typed there too.)
  void entered();

 public:
  // The most probes a run takes here.
  static constexpr uint64_t kMaxProbes = 10'000'000;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // Four lines kept for the figures in the type shown, so that the table under them stays put.
  void size_figures();

  void show_figures();
  void show_exact();
  void show_path();

  StepModel& model_;
  int32_t n_ = 0;  // the size whose message the line shows
  std::optional<StepModel::Exact> exact_;
  QLineEdit* probes_ = nullptr;
  QLineEdit* seed_ = nullptr;
  QPushButton* start_ = nullptr;
  QPushButton* another_ = nullptr;
  ProbesTable* taken_ = nullptr;
  QLabel* figures_ = nullptr;
  QLabel* exact_label_ = nullptr;
  QLabel* message_ = nullptr;
  QLabel* path_ = nullptr;
  QPushButton* hand_ = nullptr;
  QLineEdit* hand_choice_ = nullptr;
  QComboBox* figure_ = nullptr;  // the figure the plot shows
  EstimatePlot* plot_ = nullptr;
};
