#pragma once

#include <QWidget>

#include "player_buttons.h"
#include "step_tree.h"

class QCheckBox;
class QLabel;
class QPushButton;
class PseudocodePanel;
class QuizPanel;
class StepBoardView;
class StepModel;
class StepTreeView;

// "Prezentacja": the walk for a class, on the whole screen. The board and the tree side by side
// as large as the screen allows (the tree drawn whole where a board's tree fits at all), the
// status and the explanation under them in large type, the walk's buttons in one slim row, and
// the pseudocode with its lit lines at the teacher's choice. It follows the window's model: the
// window's keys work here too, and leaving it shows the window as it was.
class PresentationView : public QWidget {
  Q_OBJECT

 public:
  PresentationView(StepModel& model, QWidget* parent);

  StepBoardView* Board() const { return board_; }
  StepTreeView* Tree() const { return tree_; }
  // The status and the explanation are this much larger than the window's text.
  static constexpr double kStatusScale = 1.6, kExplanationScale = 1.35;
  // At least this many lines of each would fill the screen's height: 31 and 26 pixels at 768,
  // beyond the window's by their scales up to its text twice enlarged.
  static constexpr double kStatusLinesAScreen = 25, kExplanationLinesAScreen = 30,
                          kControlLinesAScreen = 48;
  // The least share of the screen's height the board takes, and the pixels of a unit of the
  // tree drawn whole: seen from afar on a large screen, denser than in the window.
  static constexpr double kBoardShare = 0.55, kTreeUnit = 14;
  // The least a tree's mark takes, seen from the back of a hall.
  static constexpr double kLeastMark = 12;

  // The listing beside the board, as its box sets it.
  void SetPseudocodeShown(bool shown);
  bool PseudocodeShown() const;
  // A lesson's note at its stop, in the explanation's place; empty for none.
  void SetNote(const QString& note);
  // The button to the lesson's next stop, where it has stops.
  void SetStopsShown(bool shown);

 signals:
  // Escape, F5 or "Zakończ".
  void leave();
  // "Następny przystanek", as Ctrl+Page Down.
  void nextStop();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void follow();
  void show_player();
  void size_fonts();
  void lay_out();
  // The width beside the board at its least.
  int column_width() const;
  int quiz_height() const;
  void fit_pseudocode(int width, int height);
  // The variant's words, cut to the room the controls leave them.
  void show_variant();
  // The note in the explanation's type, smaller only where its lines would not fit.
  void fit_note(int width, int height);

  StepModel& model_;
  StepBoardView* board_ = nullptr;
  StepTreeView* tree_ = nullptr;
  PseudocodePanel* pseudocode_ = nullptr;
  QuizPanel* quiz_ = nullptr;
  QLabel* status_ = nullptr;
  QLabel* explanation_ = nullptr;
  QLabel* note_ = nullptr;
  QWidget* controls_ = nullptr;
  PlayerButtons player_;
  QCheckBox* code_ = nullptr;
  QPushButton* next_stop_ = nullptr;
  // Which variant of the search the class sees walked; empty for the standard one.
  QLabel* variant_ = nullptr;
  QString variant_words_;
  TreeScenes measure_;  // keeps the whole tree's width of the last size asked about
  int32_t shown_n_ = 0;
  bool variables_shown_ = false;  // under the listing
  int laid_quiz_height_ = 0;      // the question's, as last laid out
  const std::vector<std::string>* listing_laid_ =
      nullptr;  // the size whose pictures the board has read
};
