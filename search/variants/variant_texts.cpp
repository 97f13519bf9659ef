#include "variant_texts.h"

#include <bit>

#include "variant_board.h"
#include "variant_pseudocode.h"

namespace {

using Verdict = VariantStepWalk::Verdict;

std::string square_words(int32_t row, int32_t column) {
  return "Pole w wierszu " + std::to_string(row) + " i kolumnie " + std::to_string(column);
}

// The row the walk fills after a promising node, and why that one.
std::string next_row_words(const VariantStepWalk& walk) {
  const int32_t next = walk.rules().next_row(walk.place());
  std::string text = "wiersza " + std::to_string(next);
  if (walk.variant().fewest_free_first)
    text += " (najmniej wolnych pól: " +
            std::to_string(std::popcount(walk.place().free[size_t(next)])) + ")";
  return text;
}

// Why the square checked is refused.
std::string refusal_words(const VariantStepWalk& walk) {
  if (const int32_t emptied = walk.emptied_row())
    return "Królowa na polu w wierszu " + std::to_string(walk.row()) + " i kolumnie " +
           std::to_string(walk.column()) + " skreśliłaby ostatnie wolne pole wiersza " +
           std::to_string(emptied) + ": ślepy zaułek.";
  const int32_t by = variant_attacker(walk.variant(), walk.place(), walk.row(), walk.column());
  const bool column = walk.variant().same_column && walk.place().at[size_t(by)] == walk.column();
  return square_words(walk.row(), walk.column()) +
         (column ? " leży w tej samej kolumnie" : " leży na tej samej przekątnej") +
         " co królowa z wiersza " + std::to_string(by) + ", więc węzeł jest nieobiecujący.";
}

// The rows of the levels that end, as a range where they follow one another.
std::string rows_words(const VariantStepWalk& walk, int32_t from, int32_t to) {
  bool consecutive = true;
  for (int32_t d = from + 1; d <= to; ++d)
    consecutive &= walk.level(d).row == walk.level(d - 1).row + 1;
  if (from == to) return "W wierszu " + std::to_string(walk.level(from).row);
  if (consecutive)
    return "W wierszach " + std::to_string(walk.level(from).row) + "–" +
           std::to_string(walk.level(to).row);
  // Rows filled out of order, a few named, more counted: the sentence keeps to its lines.
  if (to - from >= 3)
    return "W " + std::to_string(to - from + 1) + " ostatnio wypełnionych wierszach";
  std::string rows;
  for (int32_t d = from; d <= to; ++d)
    rows += (rows.empty() ? "" : ", ") + std::to_string(walk.level(d).row);
  return "W wierszach " + rows;
}

// Where the loops end after a leaf: the rows with no square left, and the row the walk goes
// back to.
std::string return_words(const VariantStepWalk& walk) {
  const int32_t done = variant_levels_done(walk);
  if (done == 0) return "";
  const int32_t from = walk.depth() - done + 1;
  const std::string left =
      " " + rows_words(walk, from, walk.depth()) + " nie ma już pól do sprawdzenia";
  if (from == 1) return left + ": drzewo przeszukane w całości.";
  return left + ": wracamy do wiersza " + std::to_string(walk.level(from - 1).row) + ".";
}

}  // namespace

std::string variant_node_text(const VariantStepWalk& walk, std::optional<uint64_t> total,
                              Digits digits) {
  const auto number = [digits](uint64_t value) { return whole_text(value, digits); };
  std::string text =
      "Węzeł " + number(walk.node()) + " z " + (total ? number(*total) : std::string("…")) + ": ";
  if (walk.verdict() == Verdict::Root) return text + "korzeń";
  text +=
      "wiersz " + std::to_string(walk.row()) + ", kolumna " + std::to_string(walk.column()) + ", ";
  switch (walk.verdict()) {
    case Verdict::Root:
    case Verdict::Promising:
      return text + "obiecujący";
    case Verdict::NonPromising:
      return text + "nieobiecujący";
    case Verdict::Solution:
      break;
  }
  if (walk.variant().full_test()) return text + "rozwiązanie nr " + number(walk.solutions());
  return text + "rozwiązanie wariantu nr " + number(walk.solutions()) +
         (walk.true_solution() ? ", prawdziwe" : ", w którym królowe się atakują");
}

std::string variant_explanation(const VariantStepWalk& walk) {
  const SearchVariant& variant = walk.variant();
  if (walk.verdict() == Verdict::Root)
    return "Korzeń drzewa: szachownica jest jeszcze pusta. Szukamy miejsca dla królowej w " +
           next_row_words(walk) + ".";
  const std::string square = square_words(walk.row(), walk.column());
  const std::string free =
      variant.full_test() ? " nie jest atakowane" : " przechodzi test wariantu";
  switch (walk.verdict()) {
    case Verdict::Root:
    case Verdict::Promising:
      return square + free +
             (variant.forward_checking ? ", a po skreśleniach każdy wolny wiersz ma jeszcze pole"
                                       : "") +
             ": stawiamy tu królową i przechodzimy do " + next_row_words(walk) + ".";
    case Verdict::NonPromising:
      return refusal_words(walk) + return_words(walk);
    case Verdict::Solution:
      break;
  }
  if (walk.true_solution())
    return square + free + ": stawiamy tu ostatnią królową. Znaleźliśmy rozwiązanie nr " +
           grouped(walk.solutions()) + "." + return_words(walk);
  const auto [upper, lower] = first_attacking_pair(walk.n(), walk.place());
  return square + " przechodzi test: to rozwiązanie wariantu nr " + grouped(walk.solutions()) +
         ", ale nie zagadki: królowe z wierszy " + std::to_string(upper) + " i " +
         std::to_string(lower) + " się atakują." + return_words(walk);
}

std::string variant_queens_text(const VariantStepWalk& walk) {
  std::string queens;
  for (int32_t row = 1; row <= walk.n(); ++row)
    if (!(walk.place().unfilled >> row & 1))
      queens += (queens.empty() ? "" : " ") + std::to_string(row) + ":" +
                std::to_string(walk.place().at[size_t(row)]);
  return "Królowe (wiersz:kolumna): " + (queens.empty() ? std::string("brak") : queens);
}

std::string variant_counters_text(const VariantStepWalk& walk) {
  std::string text = "Sprawdzone: " + std::to_string(walk.checked()) +
                     ", obiecujące: " + std::to_string(walk.promising()) +
                     ", nieobiecujące: " + std::to_string(walk.checked() - walk.promising()) +
                     ", rozwiązania: " + std::to_string(walk.solutions());
  if (!walk.variant().full_test())
    text += " (prawdziwe: " + std::to_string(walk.true_solutions()) + ")";
  return text;
}

CounterTexts variant_counter_texts(const VariantStepWalk& walk) {
  const SearchVariant& variant = walk.variant();
  std::string solutions = grouped(walk.solutions());
  if (!variant.full_test()) solutions += " (prawdziwe: " + grouped(walk.true_solutions()) + ")";
  std::string test;
  switch (walk.verdict()) {
    case Verdict::NonPromising:
      test = walk.emptied_row()
                 ? "wiersz " + std::to_string(walk.emptied_row()) + " bez wolnych pól, fałsz"
                 : "atak z wiersza " +
                       std::to_string(
                           variant_attacker(variant, walk.place(), walk.row(), walk.column())) +
                       ", fałsz";
      break;
    case Verdict::Root:
      test = "pusta szachownica, prawda";
      break;
    default:
      test = variant.forward_checking ? "każdy wolny wiersz ma pole, prawda" : "bez ataku, prawda";
  }
  return {"Liczba węzłów sprawdzonych:",
          grouped(walk.checked()),
          grouped(walk.promising()),
          grouped(walk.checked() - walk.promising()),
          solutions,
          std::to_string(walk.depth()),
          variant.forward_checking ? "królowe()" : "królowe(" + std::to_string(walk.depth()) + ")",
          variant.forward_checking ? "Test obiecujący():" : "Test obiecujący(i):",
          test};
}
