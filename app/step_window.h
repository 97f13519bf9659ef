#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "step_pace.h"
#include "step_tree.h"
#include "step_walk.h"

class DepthTable;
class EstimatePanel;
class FastSearch;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QSpinBox;
class QVBoxLayout;
class StepBoardView;
class StepTreeView;
class SubtreeSizes;

// The search's walk shown node by node, forwards and backwards: the board with its marks, the
// state-space tree beside it, the state in words, the counters, the nodes at each depth and the
// line of pseudocode, played at a chosen speed or stepped; and the estimate of the tree by random
// probes. Not modal: the main window keeps working beside it.
class StepWindow : public QWidget {
  Q_OBJECT

 public:
  // At the root of board n. `tables` counts and keeps the trees of every size; the main window
  // shares it, so a size counted by either serves both.
  StepWindow(FastSearch& tables, int32_t n, QWidget* parent);

  // The sizes of a step that the chooser offers, in its order.
  enum class StepSize { Node, Queen, Solution };

  const StepWalk& Walk() const { return walk_; }
  bool Playing() const { return timer_.isActive(); }
  // How long a count runs before the progress window shows.
  std::chrono::milliseconds progress_delay{500};

  void SetBoardSize(int32_t n);
  void StepForward();
  void StepBack();
  void ToStart();
  void ToEnd();
  void NextSolution();
  void PreviousSolution();
  void TogglePlay();
  void GoToTypedNode();
  void GoToTypedSolution();
  // To the node drawn at `index` of the tree shown.
  void GoToTreeNode(size_t index);
  // Writes the board with its marks and the tree beside it as a PNG file; false, with a message,
  // where that fails.
  bool SaveImage(const QString& file_name);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* build_board_column();
  void build_controls(QWidget* column, QVBoxLayout* layout);
  QWidget* build_tree_column();
  QWidget* build_side_column();
  void add_keys();
  // A step of the chosen size.
  void step(bool forward);
  void pause();
  void tick();
  // Whether a walk of a few million nodes found a solution and went there, ran out of nodes, or
  // found none as far as it went.
  enum class Nearby { Found, None, TooFar };
  Nearby walk_to_solution(bool forward);
  // Runs `jump` with the subtree sizes of the current board, counting its tree first where
  // that has not been done; a stopped count leaves the node as it was.
  void with_sizes(const std::function<void(const SubtreeSizes&)>& jump);
  std::optional<uint64_t> total() const;
  void show_state();
  // The probe that the estimate shows step by step, in place of the walk.
  void show_probe();
  bool probe_shown() const;
  void show_message(const QString& text);
  // The fundamental solutions of the size and the class of the solution shown, where the tree
  // has been counted.
  void show_symmetry();
  void show_image(int index);
  void set_speed_label();
  void ask_for_image();

  FastSearch& tables_;
  StepWalk walk_;
  StepPace pace_;
  QTimer timer_;
  QElapsedTimer frame_clock_;
  QElapsedTimer announced_;

  QSpinBox* size_ = nullptr;
  StepBoardView* board_ = nullptr;
  StepTreeView* tree_ = nullptr;
  TreeScenes scenes_;
  DepthTable* depths_ = nullptr;
  EstimatePanel* estimate_ = nullptr;
  bool probe_on_board_ = false;  // the estimate's probe shown in place of the walk
  QLabel* status_ = nullptr;
  QLabel* explanation_ = nullptr;
  QLabel* checked_ = nullptr;
  QLabel* promising_ = nullptr;
  QLabel* non_promising_ = nullptr;
  QLabel* solutions_ = nullptr;
  QLabel* depth_ = nullptr;
  QLabel* node_ = nullptr;
  QListWidget* pseudocode_ = nullptr;
  QPushButton* start_ = nullptr;
  QPushButton* back_ = nullptr;
  QPushButton* play_ = nullptr;
  QPushButton* forward_ = nullptr;
  QPushButton* end_ = nullptr;
  QComboBox* step_size_ = nullptr;
  QSlider* speed_ = nullptr;
  QLabel* speed_label_ = nullptr;
  QCheckBox* attacks_ = nullptr;
  QLineEdit* node_field_ = nullptr;
  QLineEdit* solution_field_ = nullptr;
  QLabel* message_ = nullptr;
  QLabel* fundamental_ = nullptr;
  QPushButton* count_ = nullptr;
  QLabel* class_ = nullptr;
  QComboBox* images_ = nullptr;
  std::vector<uint64_t> image_numbers_;  // the class the chooser lists
  std::map<int32_t, uint64_t> fundamental_counts_;
  std::map<int32_t, std::vector<DepthFigures>> whole_depths_;  // of each size counted
};
