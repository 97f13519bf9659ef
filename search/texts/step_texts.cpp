/*
 * Puts the current state of a walk into sentences; nothing here moves the walk. The column array
 * is indexed by row from 1, so the entry at the walk's depth is the square just tested, and the
 * root, at depth 0, has to be dealt with before that entry is read. The verdict picks the main
 * sentence, and next_row decides whether a sentence about going back follows it.
 */
#include "step_texts.h"

#include "number_texts.h"
#include "translation.h"

std::string node_text(const StepWalk& walk, std::optional<uint64_t> total, Digits digits) {
  // Node numbers, the total and the solution's number share the chosen digit style; row and column
  // do not go through it.
  const auto number = [digits](uint64_t value) { return whole_text(value, digits); };
  const std::string node = number(walk.node()), all = total ? number(*total) : "…";
  if (walk.depth() == 0) return i18n("Węzeł %1 z %2: korzeń", node, all);
  const int32_t row = walk.depth(), column = walk.columns()[walk.depth()];
  switch (walk.verdict()) {
    case StepWalk::Verdict::Promising:
      return i18n("Węzeł %1 z %2: wiersz %3, kolumna %4, obiecujący", node, all, row, column);
    case StepWalk::Verdict::NonPromising:
      return i18n("Węzeł %1 z %2: wiersz %3, kolumna %4, nieobiecujący", node, all, row, column);
    case StepWalk::Verdict::Solution:
      // The solution's text comes after the switch, so the function ends in a return.
      break;
  }
  return i18n("Węzeł %1 z %2: wiersz %3, kolumna %4, rozwiązanie nr %5", node, all, row, column,
              number(walk.solutions()));
}

std::string explanation_text(const StepWalk& walk) {
  const int32_t row = walk.depth();
  if (row == 0)
    return i18n(
        "Korzeń drzewa: szachownica jest jeszcze pusta. Szukamy miejsca dla królowej w wierszu 1.");
  const int32_t column = walk.columns()[row];
  std::string text;
  switch (walk.verdict()) {
    case StepWalk::Verdict::Promising:
      // Returns at once: from a promising node the walk goes down, so there is nothing to say
      // about going back.
      return i18n(
          "Pole w wierszu %1 i kolumnie %2 nie jest atakowane, więc węzeł jest obiecujący: "
          "stawiamy tu królową i przechodzimy do wiersza %3.",
          row, column, row + 1);
    case StepWalk::Verdict::Solution:
      text = i18n(
          "Pole w wierszu %1 i kolumnie %2 nie jest atakowane: stawiamy tu ostatnią królową. "
          "Znaleźliśmy rozwiązanie nr %3.",
          row, column, grouped(walk.solutions()));
      break;
    case StepWalk::Verdict::NonPromising: {
      const int32_t by = walk.attacker();
      // An attacker in another column must stand on a diagonal. With a queen in row 1, column 2,
      // the square in row 3, column 2 shares its column, and the one in row 2, column 3 its
      // diagonal.
      text = walk.columns()[by] == column
                 ? i18n(
                       "Pole w wierszu %1 i kolumnie %2 leży w tej samej kolumnie co królowa z "
                       "wiersza %3, więc węzeł jest nieobiecujący.",
                       row, column, by)
                 : i18n(
                       "Pole w wierszu %1 i kolumnie %2 leży na tej samej przekątnej co królowa "
                       "z wiersza %3, więc węzeł jest nieobiecujący.",
                       row, column, by);
      break;
    }
  }
  const int32_t next = walk.next_row();
  // The same row still has a column to try, so the walk does not go back and one sentence is
  // enough.
  if (next == row) return text;
  std::string back;
  // The rows used up are next + 1 to row. From row 4 with next = 3 that is row 4 alone; with next
  // = 2 it is rows 3–4, and the walk returns to row 2. A next of 0 means no row has a column left,
  // so the whole tree is done.
  if (next + 1 == row)
    back = next == 0 ? i18n(
                           "W wierszu %1 nie zostało już kolumn do sprawdzenia: drzewo zostało "
                           "przeszukane w całości.",
                           row)
                     : i18n(
                           "W wierszu %1 nie zostało już kolumn do sprawdzenia, więc wracamy do "
                           "wiersza %2.",
                           row, next);
  else
    back = next == 0 ? i18n(
                           "W wierszach %1–%2 nie zostało już kolumn do sprawdzenia: drzewo "
                           "zostało przeszukane w całości.",
                           next + 1, row)
                     : i18n(
                           "W wierszach %1–%2 nie zostało już kolumn do sprawdzenia, więc "
                           "wracamy do wiersza %3.",
                           next + 1, row, next);
  return i18n("%1 %2", text, back);
}

std::string queens_text(const StepWalk& walk) {
  return queens_text(walk.columns(), walk.depth());
}

std::string queens_text(const int32_t* columns, int32_t depth) {
  if (depth == 0) return i18n("Królowe: brak");
  // The first column is written before the loop so that no space leads the list; depth is at least
  // 1 here. Entry 0 of the array is not read.
  std::string list = std::to_string(columns[1]);
  for (int32_t r = 2; r <= depth; ++r) list += " " + std::to_string(columns[r]);
  return i18n("Królowe: %1", list);
}

std::string counters_text(const StepWalk& walk) {
  // The number of the current node serves as the count of nodes checked so far.
  return i18n("Sprawdzone: %1, obiecujące: %2, nieobiecujące: %3, rozwiązania: %4", walk.node(),
              walk.promising(), walk.non_promising(), walk.solutions());
}
