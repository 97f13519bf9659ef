/*
 * Writes a variant's search as lines of pseudocode and tells which of them a step of the walk ran.
 * One of two builders makes the listing and notes the indices of the lines that have a role;
 * listing_of keeps the result for later calls. variant_pseudocode_step follows these roles, not
 * the text: from the parent's loop into the call, through the test, then on to the next loop or
 * back out. Index 0 is the procedure's heading, so in the roles that default to it, it also means
 * that the listing has no such line.
 */
#include "variant_pseudocode.h"

#include <map>
#include <mutex>
#include <tuple>

#include "translation.h"

namespace {

// The roles of a listing's lines; the lines of the test's condition are a run.
struct Listing {
  std::vector<std::string> lines;
  // These defaults hold because both builders open with the same six roles in the same order; a
  // change to one opening must keep them in step.
  size_t call = 0, count = 1, test = 2, count_promising = 3, is_solution = 4, solution = 5;
  size_t next_row = 0;  // forward checking's choice of row; 0 for none
  size_t loop = 0, skip = 0, child = 0, loop_end = 0;
  // condition_end is the last line of the run, not one past it.
  size_t test_loop = 0, condition = 0, condition_end = 0, refuse = 0, accept = 0;
};

std::string order_line(int32_t n, ColumnOrder order) {
  switch (order) {
    case ColumnOrder::FromLeft:
      break;
    case ColumnOrder::FromMiddle: {
      std::string columns;
      for (const int32_t column : column_order(n, order))
        columns += (columns.empty() ? "" : ", ") + std::to_string(column);
      // The columns are spelled out while they fit: 1 to 10 take 11 digits and 9 separators of 2,
      // 29 characters in all; 1 to 11 take 33 and get the general phrase.
      return columns.size() <= 30 ? i18n("  dla j := %1:", columns)
                                  : i18n("  dla j od środka ku brzegom:");
    }
    case ColumnOrder::FromRight:
      return i18n("  dla j := n, n − 1, …, 1:");
  }
  return i18n("  dla j := 1, 2, …, n:");
}

// The squares a queen attacks under the test chosen, as a phrase of the line that names them.
std::string parts_phrase(const SearchVariant& variant) {
  // The two diagonals share one word, so at most two parts are left to join.
  std::vector<std::string> parts;
  if (variant.same_column) parts.emplace_back(i18n("kolumnie"));
  if (variant.falling_diagonal && variant.rising_diagonal) {
    parts.emplace_back(i18n("przekątnych"));
  } else if (variant.falling_diagonal) {
    parts.emplace_back(i18n("przekątnej \\"));
  } else if (variant.rising_diagonal) {
    parts.emplace_back(i18n("przekątnej /"));
  }
  if (parts.empty()) return "";
  // TRANSLATORS: the lines a queen attacks along, as the end of "skreśl pola na jej …".
  return parts.size() == 1 ? parts[0] : i18n("%1 i %2", parts[0], parts[1]);
}

Listing backtracking_listing(int32_t n, const SearchVariant& variant) {
  Listing l;
  l.lines = {i18n("królowe(i):"),
             i18n("  sprawdzone := sprawdzone + 1"),
             i18n("  jeżeli nie obiecujący(i): wróć"),
             i18n("  obiecujące := obiecujące + 1"),
             i18n("  jeżeli i = n:"),
             i18n("    rozwiązania := rozwiązania + 1; wróć")};
  l.loop = l.lines.size();
  l.lines.emplace_back(order_line(n, variant.order));
  if (!variant.fixed.empty()) {
    l.skip = l.lines.size();
    l.lines.emplace_back(i18n("    jeżeli z góry kol[i + 1] ≠ j: dalej"));
  }
  l.child = l.lines.size();
  l.lines.emplace_back(i18n("    kol[i + 1] := j; królowe(i + 1)"));
  l.loop_end = l.lines.size();
  l.lines.emplace_back(i18n("  wróć (pętla skończona)"));
  // The blank line between the procedures goes where it would make the listing longer than the
  // standard one, whose rows the panel has.
  if (variant.fixed.empty()) l.lines.emplace_back("");
  l.lines.emplace_back(i18n("obiecujący(i):"));
  std::vector<std::string> condition;
  const bool diagonals = variant.falling_diagonal && variant.rising_diagonal;
  if (variant.same_column) condition.emplace_back(i18n("kol[k] = kol[i]"));
  // The absolute value covers both diagonals. On a falling one alone the column grows with the
  // row: rows 2 and 5 with columns 3 and 6 give 6 − 3 = 5 − 2. On a rising one it shrinks, so the
  // columns change places in the difference.
  if (diagonals) {
    condition.emplace_back(i18n("|kol[i] − kol[k]| = i − k"));
  } else if (variant.falling_diagonal) {
    condition.emplace_back(i18n("kol[i] − kol[k] = i − k"));
  } else if (variant.rising_diagonal) {
    condition.emplace_back(i18n("kol[k] − kol[i] = i − k"));
  }
  // With all parts off, the roles of the test stay 0. place_queen then refuses nothing in this
  // kind of walk, so no step asks for the refusal lines.
  if (!condition.empty()) {
    l.test_loop = l.lines.size();
    l.lines.emplace_back(i18n("  dla k := 1, 2, …, i − 1:"));
    l.condition = l.lines.size();
    if (condition.size() == 1) {
      l.lines.emplace_back(i18n("    jeżeli %1:", condition[0]));
    } else {
      l.lines.emplace_back(i18n("    jeżeli %1 lub", condition[0]));
      l.lines.emplace_back(i18n("        %1:", condition[1]));
    }
    l.condition_end = l.lines.size() - 1;
    l.refuse = l.lines.size();
    l.lines.emplace_back(i18n("      zwróć fałsz"));
  }
  l.accept = l.lines.size();
  l.lines.emplace_back(condition.empty() ? i18n("  zwróć prawdę   ▹ test wyłączony")
                                         : i18n("  zwróć prawdę"));
  return l;
}

Listing forward_listing(int32_t n, const SearchVariant& variant) {
  Listing l;
  l.lines = {i18n("królowe():"),
             i18n("  sprawdzone := sprawdzone + 1"),
             i18n("  jeżeli nie obiecujący(): wróć"),
             i18n("  obiecujące := obiecujące + 1"),
             i18n("  jeżeli wszystkie wiersze zajęte:"),
             i18n("    rozwiązania := rozwiązania + 1; wróć")};
  l.next_row = l.lines.size();
  l.lines.emplace_back(variant.fewest_free_first
                           ? i18n("  i := wolny wiersz z najmniej wolnymi polami")
                           : i18n("  i := pierwszy wolny wiersz"));
  l.loop = l.lines.size();
  l.lines.emplace_back(order_line(n, variant.order));
  // Needed with or without fixed queens: a fixed queen leaves its row a single free square from
  // the root on, so the test for crossed-off squares covers it too.
  l.skip = l.lines.size();
  l.lines.emplace_back(i18n("    jeżeli pole (i, j) skreślone: dalej"));
  l.child = l.lines.size();
  l.lines.emplace_back(i18n("    kol[i] := j; królowe()"));
  l.loop_end = l.lines.size();
  l.lines.emplace_back(i18n("  wróć (pętla skończona)"));
  l.lines.emplace_back(i18n("obiecujący():   ▹ ostatnia królowa: (i, kol[i])"));
  const std::string parts = parts_phrase(variant);
  l.test_loop = l.lines.size();
  if (parts.empty()) {
    l.lines.emplace_back(i18n("  nic nie skreślaj   ▹ test wyłączony"));
  } else {
    l.lines.emplace_back(i18n("  w wolnych wierszach skreśl pola na jej"));
    l.lines.emplace_back("    " + parts);
  }
  // One line is both condition and refusal; the step compares the two indices so as not to list it
  // twice.
  l.condition = l.condition_end = l.refuse = l.lines.size();
  l.lines.emplace_back(i18n("  jeżeli wiersz został bez pól: zwróć fałsz"));
  l.accept = l.lines.size();
  l.lines.emplace_back(i18n("  zwróć prawdę"));
  return l;
}

// The board's size tells listings apart for the order from the middle alone, whose line may name
// the columns. Boards of 8 and 9 with the order from the left share one listing.
const Listing& listing_of(int32_t n, const SearchVariant& variant) {
  // Only what the lines depend on tells listings apart, the language with them: the queens'
  // squares do not.
  const auto key = std::make_tuple(
      program_language(), variant.same_column, variant.falling_diagonal, variant.rising_diagonal,
      variant.forward_checking, variant.fewest_free_first, variant.order, !variant.fixed.empty(),
      variant.order == ColumnOrder::FromMiddle ? n : 0);
  static std::mutex guard;
  static std::map<decltype(key), Listing> made;
  const std::lock_guard lock(guard);
  auto found = made.find(key);
  if (found == made.end())
    found = made.emplace(key, variant.forward_checking ? forward_listing(n, variant)
                                                       : backtracking_listing(n, variant))
                .first;
  // Entries of a std::map stay where they are as others are added, and none is erased, so the
  // reference holds after the lock is released.
  return found->second;
}

// Looks at the squares after the level's own in the order of columns, judged at the place before
// its queen. Squares that are no nodes, crossed off or ruled out by a fixed queen, do not count as
// left.
bool has_square_after(const VariantStepWalk& walk, int32_t depth) {
  const VariantStepWalk::Level& level = walk.level(depth);
  const std::vector<int32_t>& order = walk.rules().order();
  for (size_t at = level.at + 1; at < order.size(); ++at)
    if (walk.rules().tried(level.before, level.row, order[at])) return true;
  return false;
}

}  // namespace

const std::vector<std::string>& variant_pseudocode_lines(int32_t n, const SearchVariant& variant) {
  return listing_of(n, variant).lines;
}

int32_t variant_levels_done(const VariantStepWalk& walk) {
  // At depth 5, with no square left on levels 5 and 4 but one on level 3, the count is 2; at the
  // root it is 0.
  int32_t done = 0;
  while (done < walk.depth() && !has_square_after(walk, walk.depth() - done)) ++done;
  return done;
}

PseudocodeStep variant_pseudocode_step(const VariantStepWalk& walk) {
  const Listing& l = listing_of(walk.n(), walk.variant());
  const bool forward = walk.variant().forward_checking;
  PseudocodeStep step;
  const VariantStepWalk::Verdict verdict = walk.verdict();
  // A node below the root is reached from its parent's loop, so the lines of that loop come first.
  if (walk.depth() > 0) {
    if (l.skip) step.ran.emplace_back(l.skip);
    step.ran.emplace_back(l.child);
  }
  for (size_t line : {l.call, l.count, l.test}) step.ran.emplace_back(line);
  // The test compares the queen with others, or crosses squares off, once there is one.
  const bool compared = l.test_loop && walk.depth() > (forward ? 0 : 1);
  // Plain backtracking reaches the head of its loop even with nothing to compare, so that line
  // ran; forward checking crosses nothing off at the root.
  if (l.test_loop && (compared || !forward))
    for (size_t line = l.test_loop; line < l.condition; ++line) step.ran.emplace_back(line);
  const auto condition = [&] {
    for (size_t line = l.condition; line <= l.condition_end; ++line) step.ran.emplace_back(line);
  };
  if (verdict == VariantStepWalk::Verdict::NonPromising) {
    condition();
    if (l.refuse != l.condition_end) step.ran.emplace_back(l.refuse);
    // A refusal returns to the line that called the test, and the step stops there unless a loop
    // ends as well.
    step.ran.emplace_back(l.test);
  } else {
    // For a promising node the condition was evaluated and did not hold, so its lines ran but the
    // refusal did not.
    if (compared) condition();
    for (size_t line : {l.accept, l.count_promising, l.is_solution}) step.ran.emplace_back(line);
    if (verdict == VariantStepWalk::Verdict::Solution) {
      step.ran.emplace_back(l.solution);
    } else {
      if (l.next_row) step.ran.emplace_back(l.next_row);
      step.ran.emplace_back(l.loop);
    }
  }
  // A refused node or a solution whose row has no square left ends the loops above it.
  if (verdict == VariantStepWalk::Verdict::NonPromising ||
      verdict == VariantStepWalk::Verdict::Solution) {
    // Once at least one loop is over, its last line is where the step stops; otherwise that stays
    // the test or the solution.
    if (variant_levels_done(walk) > 0) {
      step.ran.emplace_back(l.loop);
      step.ran.emplace_back(l.loop_end);
    }
  }
  step.last = step.ran.back();
  return step;
}
