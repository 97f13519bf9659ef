#pragma once

#include <QWidget>
#include <optional>

#include "estimate_run.h"
#include "step_pace.h"
#include "step_player.h"

class EstimatePlot;
class ProbesTable;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Knuth's estimate of the tree by random probes: the number of probes and the seed, "Oszacuj",
// the running means with their standard errors beside the exact counts, and their curve. The
// first probe is shown a step at a time at the walk's pace, on the window's board and tree; the
// others run many at a time.
class EstimatePanel : public QWidget {
  Q_OBJECT

 public:
  EstimatePanel(StepPace& pace, QWidget* parent = nullptr);

  void SetBoardSize(int32_t n);
  // The whole walk's counts, where the size has been counted.
  struct Exact {
    uint64_t checked, promising, solutions;
    bool operator==(const Exact&) const = default;
  };
  void SetExact(std::optional<Exact> exact);
  bool Running() const { return player_.Running(); }
  // The run shown, if any; its probe is on the board while watching().
  const EstimateRun* Run() const { return run_ ? &*run_ : nullptr; }
  // As "Oszacuj" does: false, with a message, for a number of probes or a seed that is none.
  bool Start();
  void Stop();
  // As "Nowa próba" does: one more probe, shown a step at a time and added to the estimate, after
  // stopping a run still going; the first of a new run where there is none of this size. False,
  // with a message, for a seed that is none.
  bool WatchAnother();
  // The most probes a run takes here.
  static constexpr uint64_t kMaxProbes = 10'000'000;

 signals:
  // Before a run starts, so that the window's walk stops playing.
  void starting();
  // The probe shown stepped, or ended.
  void probeStepped();

 private:
  void tick(uint64_t due);
  void show_figures();
  void show_running(bool running);

  int32_t n_ = 4;
  std::optional<EstimateRun> run_;
  std::optional<Exact> exact_;
  StepPlayer player_;
  QLineEdit* probes_ = nullptr;
  QLineEdit* seed_ = nullptr;
  QPushButton* start_ = nullptr;
  QPushButton* another_ = nullptr;
  ProbesTable* taken_ = nullptr;
  QLabel* figures_ = nullptr;
  QLabel* exact_label_ = nullptr;
  QLabel* message_ = nullptr;
  QComboBox* figure_ = nullptr;  // the figure the plot shows
  EstimatePlot* plot_ = nullptr;
};
