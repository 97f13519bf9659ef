/*
 * Holds the board size, the chosen variant and the node figures counted for it and for the
 * standard search. A change of size, variant or backtracking drops the figures it makes void and
 * ends in show(), which rebuilds the view from all this state and then signals it. The standard
 * figures depend on the size alone, so they outlive a change of variant, and Count() fills in only
 * what is missing.
 */
#include "variant_model.h"

#include "translation.h"
#include "worker_threads.h"

VariantModel::VariantModel(int32_t n, Wait wait, QObject* parent)
    : QObject(parent), n_(n), wait_(std::move(wait)) {
  show();
}

void VariantModel::show() {
  view_ = variant_view(n_, variant_, standard_, counted_, stopped_, backtracking_);
  emit changed();
}

void VariantModel::SetBoardSize(int32_t n) {
  if (n == n_) return;
  n_ = n;
  standard_.reset();
  counted_.reset();
  stopped_ = false;
  show();
}

void VariantModel::SetVariant(const SearchVariant& variant) {
  if (variant == variant_) return;
  variant_ = variant;
  counted_.reset();
  stopped_ = false;
  show();
}

// False means the text could not be read, and the variant stays as it was. Only the fixed queens
// are replaced; the rest of the variant is kept.
bool VariantModel::SetFixedText(const std::string& typed) {
  const std::optional<std::vector<FixedQueen>> queens = fixed_queens_of(typed);
  if (!queens) return false;
  SearchVariant variant = variant_;
  variant.fixed = *queens;
  SetVariant(variant);
  return true;
}

void VariantModel::Count(const Confirm& confirm) {
  if (!view_.refusal.empty()) return;
  const unsigned threads = worker_threads();
  // The standard search adds to the estimate only while its figures are missing, so a second
  // variant on the same board is judged by its own time alone.
  const double seconds = estimated_count_seconds(n_, variant_, threads) +
                         (standard_ ? 0 : estimated_count_seconds(n_, {}, threads));
  if (seconds > kLongestUnaskedCount &&
      !confirm(i18np("Według oszacowania metodą Monte Carlo liczenie potrwa %2 na %1 rdzeniu. "
                     "Liczyć mimo to?",
                     "Według oszacowania metodą Monte Carlo liczenie potrwa %2 na %1 rdzeniach. "
                     "Liczyć mimo to?",
                     threads, rough_duration(seconds))))
    return;
  const std::string size = std::to_string(n_);
  // The count is started first, then the caller's wait runs alongside it, and Join() collects the
  // figures, which also tell whether it was stopped.
  const auto counted = [&](const SearchVariant& variant, const std::string& task) {
    VariantCount count(n_, variant);
    count.Start(threads);
    wait_(count, task);
    return count.Join();
  };
  if (!standard_) {
    VariantFigures figures =
        counted({}, i18n("Liczenie standardowego przeszukiwania szachownicy %1 × %1", size));
    // A stop here ends the whole request, without starting the variant. Once the standard figures
    // are in, they are kept even if the variant's count is stopped, and the next try begins with
    // the variant.
    if (figures.stopped) {
      stopped_ = true;
      show();
      return;
    }
    standard_ = figures;
  }
  VariantFigures figures =
      counted(variant_, i18n("Liczenie wariantu przeszukiwania szachownicy %1 × %1", size));
  stopped_ = figures.stopped;
  if (!stopped_) counted_ = figures;
  show();
}

void VariantModel::SetBacktracking(bool backtracking) {
  if (backtracking == backtracking_) return;
  backtracking_ = backtracking;
  show();
}

void VariantModel::SetPlacing(bool placing) {
  placing_ = placing;
}

void VariantModel::ClickSquare(int32_t row, int32_t column) {
  if (!placing_) return;
  SearchVariant variant = variant_;
  variant.fixed = toggled_queen(variant.fixed, {row, column});
  SetVariant(variant);
}

// Nothing is returned both for a refused variant and for the standard one, so the caller must not
// take an empty result for a refusal.
std::optional<SearchVariant> VariantModel::Walked() const {
  if (!view_.refusal.empty() || variant_.standard()) return std::nullopt;
  return variant_;
}

// The view does not depend on this choice, so it is not rebuilt, and the change has a signal of
// its own.
void VariantModel::SetBeside(StepSession::Beside beside) {
  if (beside == beside_) return;
  beside_ = beside;
  emit besideChanged();
}
