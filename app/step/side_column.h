#pragma once

#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "pseudocode_panel.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
struct CounterTexts;
struct PseudocodeStep;
enum class SearchMethod;

// The step window's side: the board's size and the method of search, the counters, the solution's
// symmetry, the pseudocode, the fields that go to a node or a solution, the message line, save and
// close.
class SideColumn : public QWidget {
  Q_OBJECT

 public:
  explicit SideColumn(QWidget* parent);

  // The size shown, without telling of a choice.
  void SetSize(int32_t n);
  // The method shown, without telling of a choice. "Sprawdź się" is the walk's alone: another
  // method switches it off.
  void SetMethod(SearchMethod method);
  void ShowCounters(const CounterTexts& texts, bool announce);
  // The walk's counters greyed while a probe is shown, which does not change them.
  void DimCounters(bool dimmed);
  // The listing of the walk or of a probe, the lines of the step lit and the last one current,
  // with the variables of a probe under it.
  using Listing = PseudocodePanel::Listing;
  void ShowPseudocode(Listing listing, const PseudocodeStep& step, const QString& variables);
  // `fundamental`: none until counted; `images`: the class of the solution shown, empty where
  // the node is none or the size is not counted.
  void ShowSymmetry(std::optional<uint64_t> fundamental, bool solution,
                    const std::vector<uint64_t>& images, uint64_t shown);
  void ShowMessage(const QString& text);
  // Whether a picture saved holds the state in words too.
  bool SaveTexts() const;

 signals:
  void sizeChosen(int n);
  void methodChosen(SearchMethod method);
  void quizToggled(bool on);
  // Enter in the size field: the walk's keys go back to the board.
  void sizeEntered();
  void countTree();
  void imageChosen(int index);
  void nodeTyped(const QString& text);
  void solutionTyped(const QString& text);
  void saveImage();
  void saveAnimation();
  void closeWindow();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* symmetry_box();
  QWidget* jumps_box();
  // The row's label.
  QLabel* add_jump_row(QFormLayout* form, const char* label, const char* name,
                       void (SideColumn::*typed)(const QString&));

  QSpinBox* size_ = nullptr;
  QComboBox* method_ = nullptr;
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
  QCheckBox* save_texts_ = nullptr;
};
