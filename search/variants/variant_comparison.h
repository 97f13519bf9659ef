#pragma once

#include <optional>
#include <string>
#include <vector>

#include "search_variant.h"
#include "variant_count.h"

// What "Zmień algorytm" shows: the variant set, why it is no search where it is none, and its
// figures beside the standard search's once both are counted.
struct VariantView {
  struct Row {
    std::string figure, standard, variant;
  };
  int32_t n = 8;
  SearchVariant variant;
  std::string refusal;    // the variant is no search of this board: why, as a sentence
  std::vector<Row> rows;  // empty until counted
  std::string note;       // what the table shows, or what "Policz" will do
  std::string walk_note;  // what the step window walks
};

// The view of `variant` on board n, with the figures counted for it, if any; `backtracking`:
// the step window walks by backtracking, which the variant changes.
VariantView variant_view(int32_t n, const SearchVariant& variant,
                         const std::optional<VariantFigures>& standard,
                         const std::optional<VariantFigures>& counted, bool stopped,
                         bool backtracking);

// A long time roughly: "około 25 min", "około 3 h", "około 40 dni".
std::string rough_duration(double seconds);
