#pragma once

#include <QObject>
#include <functional>
#include <optional>
#include <string>

#include "background_work.h"
#include "step_session.h"
#include "variant_comparison.h"

// "Zmień algorytm": the variant a student sets for the board shown, and its figures beside the
// standard search's once counted. The panel follows it; its count runs behind the window's
// progress window.
class VariantModel : public QObject {
  Q_OBJECT

 public:
  // Waits for a count, showing its progress, with the task in words.
  using Wait = std::function<void(BackgroundWork& count, const std::string& task)>;
  // Whether to go on with a count the estimate puts past a few minutes: the question, asked.
  using Confirm = std::function<bool(const std::string& question)>;

  VariantModel(int32_t n, Wait wait, QObject* parent);

  const VariantView& View() const { return view_; }
  void SetBoardSize(int32_t n);
  void SetVariant(const SearchVariant& variant);
  // The queens placed beforehand, as typed: "W:K, W:K…". False, and nothing changed, where the
  // text is not so written.
  bool SetFixedText(const std::string& typed);
  // Counts the standard search and the variant, asking first where that may take long.
  void Count(const Confirm& confirm);
  // The step window's method: the variant changes backtracking alone.
  void SetBacktracking(bool backtracking);
  // Squares clicked on the board place queens beforehand, or take them off.
  void SetPlacing(bool placing);
  bool placing() const { return placing_; }
  void ClickSquare(int32_t row, int32_t column);
  // Where the standard search stands beside the variant walked.
  void SetBeside(StepSession::Beside beside);
  StepSession::Beside beside() const { return beside_; }
  // What the step window walks: the variant, where it is one of this board; none for the
  // standard search.
  std::optional<SearchVariant> Walked() const;

 signals:
  void changed();
  void besideChanged();

 private:
  void show();

  int32_t n_;
  Wait wait_;
  SearchVariant variant_;
  std::optional<VariantFigures> standard_, counted_;
  bool stopped_ = false;
  bool backtracking_ = true;
  bool placing_ = false;
  StepSession::Beside beside_ = StepSession::Beside::None;
  VariantView view_;
};
