/*
 * Turns the current node of a variant's walk into Polish sentences and counter labels. The
 * functions read the walk and never move it, so each text describes the node the walk stands on,
 * with that node already included in the counters. The verdict picks the wording; after a refused
 * square or a solution, the explanation also tells which rows are used up and where the walk
 * returns. Variants without the full test get extra words that separate their own solutions from
 * true ones.
 */
#include "variant_texts.h"

#include <bit>

#include "translation.h"
#include "variant_board.h"
#include "variant_pseudocode.h"

namespace {

using Verdict = VariantStepWalk::Verdict;

// The row the walk fills after a promising node, and why that one, as a sentence ends:
// "przechodzimy do wiersza 3 (najmniej wolnych pól: 2)."
std::string next_row_sentence(const VariantStepWalk& walk, bool root) {
  // Asks the rules for the row just as Forward does when it opens a level, so the sentence names
  // the row the walk really fills next. The place must still have an unfilled row.
  const int32_t next = walk.rules().next_row(walk.place());
  if (!walk.variant().fewest_free_first)
    return root ? i18n("Szukamy miejsca dla królowej w wierszu %1.", next)
                : i18n("stawiamy tu królową i przechodzimy do wiersza %1.", next);
  // A row's free squares are the set bits of its mask: a mask with two bits set gives "najmniej
  // wolnych pól: 2".
  const int free = std::popcount(walk.place().free[size_t(next)]);
  return root ? i18n("Szukamy miejsca dla królowej w wierszu %1 (najmniej wolnych pól: %2).", next,
                     free)
              : i18n("stawiamy tu królową i przechodzimy do wiersza %1 (najmniej wolnych pól: %2).",
                     next, free);
}

// Why the square checked is refused.
std::string refusal_words(const VariantStepWalk& walk) {
  // Rows count from 1, so 0 means that forward checking emptied no row and the refusal comes from
  // an attack by a standing queen.
  if (const int32_t emptied = walk.emptied_row())
    return i18n(
        "Królowa na polu w wierszu %1 i kolumnie %2 skreśliłaby ostatnie wolne pole wiersza %3: "
        "ślepy zaułek.",
        walk.row(), walk.column(), emptied);
  // After a refusal the walk's place is the one before the queen, so the attacker is looked for
  // among the queens already standing.
  const int32_t by = variant_attacker(walk.variant(), walk.place(), walk.row(), walk.column());
  // Sharing a column counts as the reason only where the variant tests columns; otherwise the
  // refusal is put down to a diagonal.
  const bool column = walk.variant().same_column && walk.place().at[size_t(by)] == walk.column();
  return column ? i18n(
                      "Pole w wierszu %1 i kolumnie %2 leży w tej samej kolumnie co królowa z "
                      "wiersza %3, więc węzeł jest nieobiecujący.",
                      walk.row(), walk.column(), by)
                : i18n(
                      "Pole w wierszu %1 i kolumnie %2 leży na tej samej przekątnej co królowa "
                      "z wiersza %3, więc węzeł jest nieobiecujący.",
                      walk.row(), walk.column(), by);
}

// The rows of the levels that end, as a range where they follow one another, with what the
// walk does next: "W wierszach 3–5 nie ma już pól do sprawdzenia: wracamy do wiersza 2."
std::string rows_sentence(const VariantStepWalk& walk, int32_t from, int32_t to, int32_t back) {
  // Holds only where each level's row is one more than the row above it: rows 3, 4, 5 make a
  // range, while 3, 5, 4 are listed in the order they were filled.
  bool consecutive = true;
  for (int32_t d = from + 1; d <= to; ++d)
    consecutive &= walk.level(d).row == walk.level(d - 1).row + 1;
  // A `back` of 0 means that no row is left to return to. Otherwise `back` is passed last, so in
  // each returning text it takes the highest placeholder: %2 after one value, %3 after two.
  const auto sentence = [back](const char* done, const char* returning, auto... values) {
    return back ? i18n(returning, values..., back) : i18n(done, values...);
  };
  if (from == to)
    return sentence(I18N_NOOP("W wierszu %1 nie ma już pól do sprawdzenia: drzewo przeszukane w "
                              "całości."),
                    I18N_NOOP("W wierszu %1 nie ma już pól do sprawdzenia: wracamy do wiersza %2."),
                    walk.level(from).row);
  if (consecutive)
    return sentence(I18N_NOOP("W wierszach %1–%2 nie ma już pól do sprawdzenia: drzewo przeszukane "
                              "w całości."),
                    I18N_NOOP("W wierszach %1–%2 nie ma już pól do sprawdzenia: wracamy do wiersza "
                              "%3."),
                    walk.level(from).row, walk.level(to).row);
  // Rows filled out of order, a few named, more counted: the sentence keeps to its lines.
  if (to - from >= 3)
    return sentence(I18N_NOOP("W %1 ostatnio wypełnionych wierszach nie ma już pól do sprawdzenia: "
                              "drzewo przeszukane w całości."),
                    I18N_NOOP("W %1 ostatnio wypełnionych wierszach nie ma już pól do sprawdzenia: "
                              "wracamy do wiersza %2."),
                    to - from + 1);
  // Two or three rows get here. Levels with rows 3, 5, 4 give "3, 5, 4"; each round wraps the list
  // so far as %1 of a translated pattern, so a language can change the separator.
  std::string rows = std::to_string(walk.level(from).row);
  for (int32_t d = from + 1; d <= to; ++d) rows = i18n("%1, %2", rows, walk.level(d).row);
  return sentence(I18N_NOOP("W wierszach %1 nie ma już pól do sprawdzenia: drzewo przeszukane w "
                            "całości."),
                  I18N_NOOP("W wierszach %1 nie ma już pól do sprawdzenia: wracamy do wiersza %2."),
                  rows);
}

// A sentence and, after a leaf, where the loops end: the rows with no square left, and the row
// the walk goes back to.
std::string with_return(const VariantStepWalk& walk, const std::string& text) {
  // The number of levels, counted from the deepest, that have no square left to check after this
  // node.
  const int32_t done = variant_levels_done(walk);
  if (done == 0) return text;
  // At depth 5 with 2 levels done, the rows of levels 4 and 5 end and the walk goes back to the
  // row of level 3.
  const int32_t from = walk.depth() - done + 1;
  // Level 1 has no level above it, so when it ends too, 0 selects the wording for a finished tree.
  const int32_t back = from == 1 ? 0 : walk.level(from - 1).row;
  return i18n("%1 %2", text, rows_sentence(walk, from, walk.depth(), back));
}

}  // namespace

std::string variant_node_text(const VariantStepWalk& walk, std::optional<uint64_t> total,
                              Digits digits) {
  const auto number = [digits](uint64_t value) { return whole_text(value, digits); };
  // The total may not be known yet; an ellipsis then stands in its place.
  const std::string node = number(walk.node()), all = total ? number(*total) : "…";
  // The root has no square, so it is answered before row and column are read. Its case in the
  // switch below keeps the verdicts complete.
  if (walk.verdict() == Verdict::Root) return i18n("Węzeł %1 z %2: korzeń", node, all);
  const int32_t row = walk.row(), column = walk.column();
  switch (walk.verdict()) {
    case Verdict::Root:
    case Verdict::Promising:
      return i18n("Węzeł %1 z %2: wiersz %3, kolumna %4, obiecujący", node, all, row, column);
    case Verdict::NonPromising:
      return i18n("Węzeł %1 z %2: wiersz %3, kolumna %4, nieobiecujący", node, all, row, column);
    case Verdict::Solution:
      break;
  }
  // The counter already includes this node, so it is also the solution's own number: the first one
  // found is 1.
  const std::string solutions = number(walk.solutions());
  // With the full test the text needs no remark on whether the solution is true; the other
  // variants say which kind it is.
  if (walk.variant().full_test())
    return i18n("Węzeł %1 z %2: wiersz %3, kolumna %4, rozwiązanie nr %5", node, all, row, column,
                solutions);
  return walk.true_solution()
             ? i18n("Węzeł %1 z %2: wiersz %3, kolumna %4, rozwiązanie wariantu nr %5, prawdziwe",
                    node, all, row, column, solutions)
             : i18n(
                   "Węzeł %1 z %2: wiersz %3, kolumna %4, rozwiązanie wariantu nr %5, w którym "
                   "królowe się atakują",
                   node, all, row, column, solutions);
}

std::string variant_explanation(const VariantStepWalk& walk) {
  const SearchVariant& variant = walk.variant();
  if (walk.verdict() == Verdict::Root)
    return i18n("Korzeń drzewa: szachownica jest jeszcze pusta. %1", next_row_sentence(walk, true));
  const int32_t row = walk.row(), column = walk.column();
  // TRANSLATORS: the square checked passes the test, the standard one or a variant's.
  const std::string free =
      variant.full_test()
          ? i18n("Pole w wierszu %1 i kolumnie %2 nie jest atakowane", row, column)
          : i18n("Pole w wierszu %1 i kolumnie %2 przechodzi test wariantu", row, column);
  // Only refused squares and solutions go through with_return: they are leaves, while after a
  // promising node the walk goes deeper.
  switch (walk.verdict()) {
    case Verdict::Root:
    case Verdict::Promising:
      return variant.forward_checking
                 ? i18n("%1, a po skreśleniach każdy wolny wiersz ma jeszcze pole: %2", free,
                        next_row_sentence(walk, false))
                 : i18n("%1: %2", free, next_row_sentence(walk, false));
    case Verdict::NonPromising:
      return with_return(walk, refusal_words(walk));
    case Verdict::Solution:
      break;
  }
  if (walk.true_solution())
    return with_return(
        walk, i18n("%1: stawiamy tu ostatnią królową. Znaleźliśmy rozwiązanie nr %2.", free,
                   grouped(walk.solutions())));
  // Reached only for a solution that is not a true one, so some two queens attack each other and
  // the pair can be named.
  const auto [upper, lower] = first_attacking_pair(walk.n(), walk.place());
  return with_return(
      walk, i18n("Pole w wierszu %1 i kolumnie %2 przechodzi test: to rozwiązanie wariantu nr %3, "
                 "ale nie zagadki: królowe z wierszy %4 i %5 się atakują.",
                 row, column, grouped(walk.solutions()), upper, lower));
}

std::string variant_queens_text(const VariantStepWalk& walk) {
  // A set bit in unfilled means that the row has no queen, with row r at bit r. For n = 4 and
  // queens in rows 1 and 3, bits 2 and 4 are set and rows 1 and 3 are listed. A refused queen is
  // left out, since the walk's place does not hold it.
  std::string queens;
  for (int32_t row = 1; row <= walk.n(); ++row)
    if (!(walk.place().unfilled >> row & 1))
      queens += (queens.empty() ? "" : " ") + std::to_string(row) + ":" +
                std::to_string(walk.place().at[size_t(row)]);
  return queens.empty() ? i18n("Królowe (wiersz:kolumna): brak")
                        : i18n("Królowe (wiersz:kolumna): %1", queens);
}

std::string variant_counters_text(const VariantStepWalk& walk) {
  // Solutions count as promising too, so the difference is exactly the refused nodes: 10 checked
  // and 4 promising leave 6.
  const uint64_t checked = walk.checked(), promising = walk.promising();
  if (walk.variant().full_test())
    return i18n("Sprawdzone: %1, obiecujące: %2, nieobiecujące: %3, rozwiązania: %4", checked,
                promising, checked - promising, walk.solutions());
  return i18n("Sprawdzone: %1, obiecujące: %2, nieobiecujące: %3, rozwiązania: %4 (prawdziwe: %5)",
              checked, promising, checked - promising, walk.solutions(), walk.true_solutions());
}

CounterTexts variant_counter_texts(const VariantStepWalk& walk) {
  const SearchVariant& variant = walk.variant();
  std::string solutions = grouped(walk.solutions());
  if (!variant.full_test())
    solutions = i18n("%1 (prawdziwe: %2)", solutions, grouped(walk.true_solutions()));
  std::string test;
  // The same order of reasons as in refusal_words: an emptied row first, then the attacker, so
  // that the counters and the explanation agree.
  switch (walk.verdict()) {
    case Verdict::NonPromising:
      test = walk.emptied_row()
                 ? i18n("wiersz %1 bez wolnych pól, fałsz", walk.emptied_row())
                 : i18n("atak z wiersza %1, fałsz",
                        variant_attacker(variant, walk.place(), walk.row(), walk.column()));
      break;
    case Verdict::Root:
      test = i18n("pusta szachownica, prawda");
      break;
    // Promising nodes and solutions both passed the test and share a text.
    default:
      test = variant.forward_checking ? i18n("każdy wolny wiersz ma pole, prawda")
                                      : i18n("bez ataku, prawda");
  }
  // The values fill CounterTexts by position, so their order must follow its fields. With forward
  // checking the call is shown without an argument; otherwise it carries the depth, 0 at the root.
  return {i18n("Liczba węzłów sprawdzonych:"),
          grouped(walk.checked()),
          grouped(walk.promising()),
          grouped(walk.checked() - walk.promising()),
          solutions,
          std::to_string(walk.depth()),
          variant.forward_checking ? i18n("królowe()") : i18n("królowe(%1)", walk.depth()),
          variant.forward_checking ? i18n("Test obiecujący():") : i18n("Test obiecujący(i):"),
          test};
}
