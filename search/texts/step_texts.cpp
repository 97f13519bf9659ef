/*
 * Puts the walk's current position into Polish phrases, from the short line for a node to the
 * sentences that explain its verdict. Each text is built from the walk's depth, columns, verdict
 * and counters as they stand at the call, so texts meant to appear together must be taken before
 * the walk moves on.
 */
#include "step_texts.h"

#include "number_texts.h"

std::string node_text(const StepWalk& walk, std::optional<uint64_t> total, Digits digits) {
  const auto number = [digits](uint64_t value) { return whole_text(value, digits); };
  std::string text =
      "Węzeł " + number(walk.node()) + " z " + (total ? number(*total) : std::string("…")) + ": ";
  // The root has no square, so it returns before columns() is read.
  if (walk.depth() == 0) return text + "korzeń";
  text += "wiersz " + std::to_string(walk.depth()) + ", kolumna " +
          std::to_string(walk.columns()[walk.depth()]) + ", ";
  switch (walk.verdict()) {
    case StepWalk::Verdict::Promising:
      return text + "obiecujący";
    case StepWalk::Verdict::NonPromising:
      return text + "nieobiecujący";
    case StepWalk::Verdict::Solution:
      break;
  }
  return text + "rozwiązanie nr " + number(walk.solutions());
}

std::string explanation_text(const StepWalk& walk) {
  const int32_t row = walk.depth();
  if (row == 0)
    return "Korzeń drzewa: szachownica jest jeszcze pusta. Szukamy miejsca dla królowej w "
           "wierszu 1.";
  const std::string square = "Pole w wierszu " + std::to_string(row) + " i kolumnie " +
                             std::to_string(walk.columns()[row]);
  std::string text;
  switch (walk.verdict()) {
    case StepWalk::Verdict::Promising:
      return square + " nie jest atakowane, więc węzeł jest obiecujący: stawiamy tu królową i " +
             "przechodzimy do wiersza " + std::to_string(row + 1) + ".";
    case StepWalk::Verdict::Solution:
      text = square + " nie jest atakowane: stawiamy tu ostatnią królową. Znaleźliśmy " +
             "rozwiązanie nr " + grouped(walk.solutions()) + ".";
      break;
    case StepWalk::Verdict::NonPromising: {
      const int32_t by = walk.attacker();
      // An attacker in another column must share a diagonal, as the queens stand in different
      // rows.
      const bool column = walk.columns()[by] == walk.columns()[row];
      text = square + (column ? " leży w tej samej kolumnie" : " leży na tej samej przekątnej") +
             " co królowa z wiersza " + std::to_string(by) + ", więc węzeł jest nieobiecujący.";
      break;
    }
  }
  // Here `next` is the row where the walk goes on. If it equals `row`, that row has columns left
  // and nothing is added. If it is lower, rows next + 1 to `row` are used up: from row 4 with
  // `next` 2, the text names rows 3–4 and the return to row 2. A promising node has already
  // returned above.
  const int32_t next = walk.next_row();
  if (next == row) return text;
  const std::string rows =
      next + 1 == row ? "W wierszu " + std::to_string(row)
                      : "W wierszach " + std::to_string(next + 1) + "–" + std::to_string(row);
  if (next == 0)
    return text + " " + rows +
           " nie zostało już kolumn do sprawdzenia: drzewo zostało przeszukane w całości.";
  return text + " " + rows + " nie zostało już kolumn do sprawdzenia, więc wracamy do wiersza " +
         std::to_string(next) + ".";
}

std::string queens_text(const StepWalk& walk) {
  return queens_text(walk.columns(), walk.depth());
}

// Rows index `columns` directly, so it needs depth + 1 elements, and element 0 is not read.
std::string queens_text(const int32_t* columns, int32_t depth) {
  if (depth == 0) return "Królowe: brak";
  std::string text = "Królowe:";
  for (int32_t r = 1; r <= depth; ++r) text += " " + std::to_string(columns[r]);
  return text;
}

// The node's number doubles as the count of checked nodes.
std::string counters_text(const StepWalk& walk) {
  return "Sprawdzone: " + std::to_string(walk.node()) +
         ", obiecujące: " + std::to_string(walk.promising()) +
         ", nieobiecujące: " + std::to_string(walk.non_promising()) +
         ", rozwiązania: " + std::to_string(walk.solutions());
}
