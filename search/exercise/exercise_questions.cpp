/*
 * Draws a sheet of questions from a seed and works out their right answers. The search is first
 * walked to its end to gather the counts and solutions, which are enough for the questions about
 * the whole tree and about a finished placing. The other kinds need a particular node, so their
 * places are drawn first, sorted, and reached in a second walk that only goes forward. One Draws
 * object serves every choice, so the order in which it is called is part of the result: one draw
 * more, fewer or moved changes what follows it for the same seed.
 */
#include "exercise_questions.h"

#include <algorithm>
#include <array>
#include <utility>

#include "step_walk.h"
#include "translation.h"

namespace {

// Numbers from a seed, the same on every machine and compiler: the library's distributions
// are not.
class Draws {
 public:
  explicit Draws(uint64_t seed) : state_(seed) {}
  uint64_t next() {
    // The state moves by a fixed odd step, so it takes all 2^64 values before it repeats; the
    // lines below scramble only a copy. The arithmetic is meant to wrap, which unsigned types
    // allow.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // From 0 to below `bound`; the bias of a remainder is nothing beside 2^64.
  uint64_t below(uint64_t bound) { return next() % bound; }

 private:
  uint64_t state_;
};

// "Królowe stoją w wierszu 1." / "… w wierszach 1–3."
std::string queens_words(int32_t queens) {
  return queens == 1 ? i18n("Królowa stoi w wierszu 1, jak na szachownicy.")
                     : i18n("Królowe stoją w wierszach 1–%1, jak na szachownicy.", queens);
}

// Asked only once `from` is known to attack `row`, so that a false answer means a diagonal.
bool same_column(const int32_t* columns, int32_t from, int32_t row) {
  return columns[from] == columns[row];
}

// What the whole walk tells: its nodes, the promising ones at each depth, its solutions.
struct WalkFacts {
  uint64_t nodes = 0;
  uint64_t first_solution = 0;
  std::vector<uint64_t> promising_at, nodes_at;
  std::vector<BoardPath> solutions;
};

// Visits the whole tree once. The body runs before the first Forward, so the starting node is
// looked at too, and the totals are read only after the walk has ended.
WalkFacts walk_facts(int32_t n) {
  WalkFacts facts;
  StepWalk walk(n);
  do {
    if (walk.verdict() == StepWalk::Verdict::Solution) {
      // 0 stands for not found yet, so only the first solution sets it.
      if (!facts.first_solution) facts.first_solution = walk.node();
      BoardPath columns{};
      // Rows count from 1 and entry 0 holds no queen, hence n + 1 entries for n rows.
      std::copy(walk.columns(), walk.columns() + n + 1, columns.begin());
      facts.solutions.push_back(columns);
    }
  } while (walk.Forward());
  facts.nodes = walk.node();
  for (int32_t d = 0; d <= n; ++d) {
    facts.nodes_at.push_back(walk.walked_at(d).checked);
    facts.promising_at.push_back(walk.walked_at(d).promising);
  }
  return facts;
}

// Whether a question of this kind can be asked at the walk's node. The first two need a queen
// above the tested square, so depth 2 or more. The next queen needs one queen placed and a verdict
// of Promising, not Solution, so that there is still a row below.
bool fits(ExerciseKind kind, const StepWalk& walk) {
  switch (kind) {
    case ExerciseKind::Promising:
      return walk.depth() >= 2;
    case ExerciseKind::Attacker:
      return walk.depth() >= 2 && walk.verdict() == StepWalk::Verdict::NonPromising;
    case ExerciseKind::NextQueen:
      return walk.depth() >= 1 && walk.verdict() == StepWalk::Verdict::Promising;
    default:
      return true;
  }
}

// Copies the queens of rows 1 to `queens` only; the later entries stay 0, so a square still being
// asked about is not given away by the columns.
void show_path(ExerciseQuestion& question, const StepWalk& walk, int32_t queens) {
  question.node = walk.node();
  question.queens = queens;
  std::copy(walk.columns(), walk.columns() + queens + 1, question.columns.begin());
}

// A question at the walk's node, which fits its kind.
ExerciseQuestion at_node(ExerciseKind kind, const StepWalk& walk) {
  ExerciseQuestion question;
  question.kind = kind;
  const int32_t depth = walk.depth(), column = walk.columns()[depth];
  const int32_t attacker = walk.attacker();
  switch (kind) {
    case ExerciseKind::Promising: {
      // The walk's last queen stands on the square in question, so only the rows above it are
      // shown.
      show_path(question, walk, depth - 1);
      question.row = depth;
      question.column = column;
      question.text =
          i18n("%1 %2", queens_words(depth - 1),
               i18n("Czy pole w wierszu %1, kolumnie %2 jest obiecujące?", depth, column));
      // Rows count from 1, which leaves 0 free to mean that no queen attacks the square.
      question.yes = attacker == 0;
      question.why =
          question.yes ? i18n("Tak: nie atakuje go żadna królowa.")
          : same_column(walk.columns(), attacker, depth)
              ? i18n("Nie: atakuje je królowa z wiersza %1, w tej samej kolumnie.", attacker)
              : i18n("Nie: atakuje je królowa z wiersza %1, na tej samej przekątnej.", attacker);
      break;
    }
    case ExerciseKind::Attacker:
      show_path(question, walk, depth - 1);
      question.row = depth;
      question.column = column;
      question.text = i18n("%1 %2", queens_words(depth - 1),
                           i18n("Pole w wierszu %1, kolumnie %2 jest atakowane. Z którego wiersza "
                                "atakuje je królowa?",
                                depth, column));
      question.number = uint64_t(attacker);
      question.why =
          same_column(walk.columns(), attacker, depth)
              ? i18n(
                    "%1: królowa z wiersza %1 atakuje je w tej samej kolumnie; test obiecujący "
                    "sprawdza wiersze od góry i tę królową znajduje pierwszą.",
                    attacker)
              : i18n(
                    "%1: królowa z wiersza %1 atakuje je na tej samej przekątnej; test obiecujący "
                    "sprawdza wiersze od góry i tę królową znajduje pierwszą.",
                    attacker);
      break;
    case ExerciseKind::NextQueen: {
      show_path(question, walk, depth);
      const int32_t next = depth + 1;
      question.row = next;
      question.text = i18n("%1 %2", queens_words(depth),
                           i18n("W której kolumnie wiersza %1 stanie następna królowa? Wpisz 0, "
                                "jeśli w tym wierszu nie ma obiecującego pola.",
                                next));
      BoardPath columns{};
      std::copy(walk.columns(), walk.columns() + depth + 1, columns.begin());
      // Tries the next row from the left and stops at the first free column, as `number` is then
      // no longer 0. On a board of 4 with a queen in column 1, columns 1 and 2 of row 2 are
      // attacked, so the answer is 3. With queens in columns 1 and 3, every square of row 3 is
      // attacked and the answer stays 0.
      for (int32_t c = 1; c <= walk.n() && !question.number; ++c) {
        columns[next] = c;
        if (first_attacker(columns.data(), next) == 0) question.number = uint64_t(c);
      }
      question.why = question.number
                         ? i18n(
                               "W kolumnie %1: to pierwsze pole wiersza %2 od lewej, którego nie "
                               "atakuje żadna królowa.",
                               question.number, next)
                         : i18n(
                               "0: każde pole wiersza %1 jest atakowane, więc przeszukiwanie "
                               "wraca.",
                               next);
      break;
    }
    default:
      break;
  }
  return question;
}

ExerciseQuestion first_solution(const WalkFacts& facts) {
  ExerciseQuestion question;
  question.kind = ExerciseKind::FirstSolution;
  question.text = i18n("Ile węzłów sprawdzi przeszukiwanie do pierwszego rozwiązania?");
  question.number = facts.first_solution;
  question.why =
      i18n("%1: pierwsze rozwiązanie to węzeł %1 przeszukiwania, licząc korzeń i samo rozwiązanie.",
           facts.first_solution);
  return question;
}

ExerciseQuestion promising_at_depth(const WalkFacts& facts, int32_t depth) {
  ExerciseQuestion question;
  question.kind = ExerciseKind::PromisingAtDepth;
  question.row = depth;
  question.text = i18n("Ile węzłów obiecujących jest na głębokości %1?", depth);
  // Indexed by the depth itself, since the walk's facts start at depth 0.
  question.number = facts.promising_at[size_t(depth)];
  question.why = i18np(
      "%2: na głębokości %3 przeszukiwanie sprawdza %1 węzeł, a obiecujących jest wśród nich %2.",
      "%2: na głębokości %3 przeszukiwanie sprawdza %1 węzły, a obiecujących jest wśród nich %2.",
      facts.nodes_at[size_t(depth)], question.number, depth);
  return question;
}

// Half the time a solution, else a solution with two rows' queens swapped, which may still be
// one: the answer is worked out, not assumed.
ExerciseQuestion placing(const WalkFacts& facts, int32_t n, Draws& draws) {
  ExerciseQuestion question;
  question.kind = ExerciseKind::IsSolution;
  question.queens = n;
  // The board must have a solution, or the draw would divide by 0. Boards of 4 and up have one;
  // those of 2 and 3 do not.
  question.columns = facts.solutions[size_t(draws.below(facts.solutions.size()))];
  if (draws.below(2)) {
    const auto a = int32_t(draws.below(uint64_t(n))) + 1;
    // Picks a row other than `a` with a single draw. The draw is 0 to n - 2, which leads from the
    // row after `a` round to the row before it: for n = 8 and a = 8, 0 gives row 1 and 6 gives row
    // 7.
    const auto b = int32_t(a + draws.below(uint64_t(n - 1))) % n + 1;
    std::swap(question.columns[size_t(a)], question.columns[size_t(b)]);
  }
  question.text = i18n("Czy to ustawienie jest rozwiązaniem?");
  // Row 1 has no queen above it, so the check starts at row 2. It stops at the first attacked row,
  // and an empty `why` after the loop means that no queen attacks another.
  for (int32_t row = 2; row <= n && question.why.empty(); ++row) {
    if (const int32_t from = first_attacker(question.columns.data(), row))
      question.why =
          same_column(question.columns.data(), from, row)
              ? i18n("Nie: królowe z wierszy %1 i %2 stoją w tej samej kolumnie.", from, row)
              : i18n("Nie: królowe z wierszy %1 i %2 stoją na tej samej przekątnej.", from, row);
  }
  question.yes = question.why.empty();
  if (question.yes)
    question.why = i18n(
        "Tak: w każdym wierszu i każdej kolumnie stoi jedna królowa i żadne dwie nie stoją na "
        "jednej przekątnej.");
  return question;
}

}  // namespace

std::vector<ExerciseQuestion> draw_exercise(int32_t n, uint64_t seed, int32_t count) {
  const WalkFacts facts = walk_facts(n);
  Draws draws(seed);
  // The kinds in an order of the seed's, again and again; the first solution once.
  std::array<ExerciseKind, kExerciseKinds> order;
  for (int k = 0; k < kExerciseKinds; ++k) order[size_t(k)] = ExerciseKind(k);
  // Shuffles from the end, swapping each kind with one at or before its own place, which may be
  // itself.
  for (size_t k = order.size() - 1; k > 0; --k) std::swap(order[k], order[draws.below(k + 1)]);
  std::vector<ExerciseKind> kinds;
  // `k` counts places in the repeated order and may run ahead of `count`, as the first solution is
  // skipped after the first round. For 12 questions the first round gives 6, the second 5 and the
  // third 1. With fewer than 6 questions some kinds do not come up at all.
  for (int32_t k = 0; int32_t(kinds.size()) < count; ++k) {
    const ExerciseKind kind = order[size_t(k % kExerciseKinds)];
    if (kind != ExerciseKind::FirstSolution || k < kExerciseKinds) kinds.push_back(kind);
  }
  // The questions at nodes: a node drawn from the whole walk, then the first one from there that
  // fits the kind, the walk's start after its end. Walked once, in the nodes' order.
  std::vector<ExerciseQuestion> questions(kinds.size());
  std::vector<std::pair<uint64_t, size_t>> places;
  for (size_t k = 0; k < kinds.size(); ++k) {
    switch (kinds[k]) {
      case ExerciseKind::FirstSolution:
        questions[k] = first_solution(facts);
        break;
      case ExerciseKind::PromisingAtDepth:
        questions[k] = promising_at_depth(facts, int32_t(draws.below(uint64_t(n))) + 1);
        break;
      case ExerciseKind::IsSolution:
        questions[k] = placing(facts, n, draws);
        break;
      default:
        // Only the place is drawn here, with the question's index beside it, so that sorting the
        // places does not change the order of the sheet.
        places.emplace_back(draws.below(facts.nodes) + 1, k);
    }
  }
  std::sort(places.begin(), places.end());
  StepWalk walk(n);
  for (const auto& [node, k] : places) {
    // The node is compared before stepping, so the walk stops on the drawn node and not after it.
    while (walk.node() < node && walk.Forward()) {
    }
    // The search for a fitting node goes on in a copy. `walk` stays at the drawn node, because the
    // next place may be that same node or one the copy has already passed.
    StepWalk from = walk;
    while (!fits(kinds[k], from) && from.Forward()) {
    }
    if (!fits(kinds[k], from)) {
      // This loop has no end check of its own: it relies on the tree having a fitting node for the
      // kind, which boards of 4 and up have.
      from = StepWalk(n);
      while (!fits(kinds[k], from)) from.Forward();
    }
    questions[k] = at_node(kinds[k], from);
  }
  return questions;
}
