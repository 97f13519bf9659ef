#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "pseudocode_panel.h"
#include "walk_kinds.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class SectionStack;
class StepModel;
struct CounterTexts;
struct SymmetryView;
enum class SearchMethod;

// The step window's side: the board's size and the method of search, the counters, and on pages
// of their own the pseudocode, the solution's symmetry and the fields that go to a node or a
// solution; the message line, save and close. It follows the model.
class SideColumn : public QWidget {
  Q_OBJECT

 public:
  SideColumn(StepModel& model, QWidget* parent);

  // The player's settings, under the size and the method.
  void TakeWalkSettings(QWidget* settings);
  // A page of its own among the listing's, the symmetry's and the jumps'.
  void AddPage(QWidget* page, const QString& title);

 signals:
  void sizeChosen(int n);
  // Enter in a field (the size, a node's or a solution's number): the walk's keys go back to
  // the board.
  void entered();
  void saveImage();
  void saveAnimation();
  void openExercise();
  void closeWindow();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* symmetry_box();
  QWidget* jumps_box();
  // The row's label.
  QLabel* add_jump_row(QFormLayout* form, const QString& label, const char* name,
                       const std::function<void(const QString&)>& typed);
  void follow();
  // The size and the method shown, without telling of a choice. "Sprawdź się" is the walk's
  // alone: another method switches it off.
  void show_method(const WalkKind& kind);
  void show_counters(const CounterTexts& texts, bool announce);
  // The walk's counters greyed while a probe is shown, which does not change them.
  void dim_counters(bool dimmed);
  void show_symmetry(const SymmetryView& symmetry);
  void show_message();

  StepModel& model_;
  const WalkKind* kind_ = nullptr;  // the method shown
  int32_t n_ = 0;                   // the size shown
  QSpinBox* size_ = nullptr;
  QComboBox* method_chooser_ = nullptr;
  QCheckBox* quiz_ = nullptr;
  QLabel* checked_ = nullptr;
  QLabel* promising_ = nullptr;
  QLabel* non_promising_ = nullptr;
  QLabel* solutions_ = nullptr;
  QLabel* depth_ = nullptr;
  QLabel* call_ = nullptr;
  QLabel* test_ = nullptr;
  QGroupBox* figures_ = nullptr;
  QLabel* fundamental_ = nullptr;
  QPushButton* count_ = nullptr;
  QLabel* class_ = nullptr;
  QComboBox* images_ = nullptr;
  std::vector<uint64_t> listed_;  // the class the chooser lists
  PseudocodePanel* pseudocode_ = nullptr;
  QLabel* message_ = nullptr;
  QLabel* node_label_ = nullptr;
  SectionStack* sections_ = nullptr;
};
