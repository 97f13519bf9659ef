/*
 * Counts the promising nodes and solutions below one node of the queens tree, or collects those
 * solutions as keys, with plain 32-bit masks. The portable count recurses row by row until three
 * rows are left and settles the last two without a loop, while the portable key walk goes down the
 * same tree and packs the columns on the way. The entry points at the end hand their arguments to
 * a kernel that is chosen once per process, from the processor and the KROLOWE_KERNEL variable.
 */
#include "subtree_count.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "lane_kernels.h"
#include "solution_keys.h"
#include "translation.h"

namespace {

// The masks travel as separate words: packed into a struct they are passed in shared registers
// and unpacked at every call.

// A node with exactly two unused columns a and b: its children and grandchildren without a loop,
// since the loops' unpredictable ends cost more than the work on this level.
// `by_depth`, where given, gains the nodes found at the last two depths, n - 1 and n.
inline void two_rows_left(uint32_t full, uint32_t c, uint32_t l, uint32_t r, SubtreeCounts& counts,
                          uint64_t* by_depth, int n) {
  // Two columns are unused only because n - 2 queens stand already. With n = 5 and c = 10110,
  // unused is 01001, a is 00001 and b is 01000.
  const uint32_t unused = full & ~c;
  const uint32_t a = unused & (0u - unused), b = unused ^ a;
  const uint32_t via_a = (a & ~(l | r)) ? 1 : 0, via_b = (b & ~(l | r)) ? 1 : 0;
  // A queen on a shifts both diagonal masks by one row before b is tested. Bits pushed past the
  // board's edge do no harm here, since a and b lie inside `full`.
  const uint32_t a_then_b = via_a & ((b & ~(((l | a) << 1) | ((r | a) >> 1))) ? 1 : 0);
  const uint32_t b_then_a = via_b & ((a & ~(((l | b) << 1) | ((r | b) >> 1))) ? 1 : 0);
  counts.promising += via_a + via_b + a_then_b + b_then_a;
  counts.solutions += a_then_b + b_then_a;
  if (by_depth) {
    by_depth[n - 1] += via_a + via_b;
    by_depth[n] += a_then_b + b_then_a;
  }
}

// Needs rows_left of at least 3: only the branch for exactly 3 ends the recursion, and one queen
// placed there leaves the two unused columns that two_rows_left relies on.
void count_rows(uint32_t full, uint32_t c, uint32_t l, uint32_t r, int rows_left, int n,
                SubtreeCounts& counts, uint64_t* by_depth) {
  // `l` is never trimmed after its shifts, so `full` has to cut off the bits beyond the last
  // column.
  uint32_t free = full & ~(c | l | r);
  uint64_t children = 0;
  if (rows_left == 3) {
    for (; free; free &= free - 1, ++children) {
      const uint32_t bit = free & (0u - free);
      two_rows_left(full, c | bit, (l | bit) << 1, (r | bit) >> 1, counts, by_depth, n);
    }
  } else {
    for (; free; free &= free - 1, ++children) {
      const uint32_t bit = free & (0u - free);
      count_rows(full, c | bit, (l | bit) << 1, (r | bit) >> 1, rows_left - 1, n, counts, by_depth);
    }
  }
  // Each call adds its node's children, never the node itself, so the node the count starts from
  // is left out.
  counts.promising += children;
  // With n = 8 and rows_left = 3 the node is at depth 5 and its children go to by_depth[6];
  // two_rows_left fills 7 and 8.
  if (by_depth) by_depth[n - rows_left + 1] += children;
}

SubtreeCounts count_portable(int n, int depth, Placement node, uint64_t* by_depth) {
  const uint32_t full = (1u << n) - 1;
  SubtreeCounts counts;
  switch (n - depth) {
    case 0:
      break;
    // With one row left a single column is unused, so there is at most one child, and it is both a
    // promising node and a solution.
    case 1: {
      const uint64_t found = node.free(full) ? 1 : 0;
      counts = {found, found};
      if (by_depth) by_depth[n] += found;
      break;
    }
    case 2:
      two_rows_left(full, node.columns, node.left, node.right, counts, by_depth, n);
      break;
    default:
      count_rows(full, node.columns, node.left, node.right, n - depth, n, counts, by_depth);
  }
  return counts;
}

// Free columns are taken lowest first and earlier rows sit in higher slots, so the keys come out
// ascending. For n = 4 from the root, columns 1, 3, 0, 2 give a key starting with hex 130, and 2,
// 0, 3, 1 one starting with 201, its last 1 being the flag.
void keep_solutions(const SolutionKeyLayout& layout, uint32_t full, int row, Placement node,
                    uint64_t key, std::vector<uint64_t>& keys) {
  if (row == layout.n - 2) {
    const uint32_t unused = full & ~node.columns;
    const uint32_t a = unused & (0u - unused), b = unused ^ a;
    const uint32_t free = node.free(full);
    if ((free & a) && (node.with(a).free(full) & b)) keys.push_back(key);
    if ((free & b) && (node.with(b).free(full) & a)) keys.push_back(key | layout.slot(row, 1));
    return;
  }
  for (uint32_t free = node.free(full); free; free &= free - 1) {
    const uint32_t bit = free & (0u - free);
    keep_solutions(layout, full, row + 1, node.with(bit),
                   key | layout.slot(row, uint32_t(__builtin_ctz(bit))), keys);
  }
}

}  // namespace

// The depth must be from SolutionKeyLayout::shallowest(n) to n - 2. For n = 19 that starts at 6;
// from depth 5, rows 11 and 17 would share a slot.
void solutions_below_portable(int n, int depth, Placement node, std::vector<uint64_t>& keys) {
  keep_solutions(SolutionKeyLayout(n, depth), (1u << n) - 1, depth, node, 0, keys);
}

SubtreeCounts count_below_portable(int n, int depth, Placement node) {
  return count_portable(n, depth, node, nullptr);
}

SubtreeCounts count_below_portable_by_depth(int n, int depth, Placement node, uint64_t* by_depth) {
  return count_portable(n, depth, node, by_depth);
}

// The order is the order of preference, and the portable entry must stay last, as chosen_kernel
// falls back on it.
const std::vector<CountingKernel>& counting_kernels() {
  // clang-format off
  static const std::vector<CountingKernel> kernels{
#if defined(__x86_64__)
      {"avx512", avx512_available, count_below_avx512, count_below_avx512_by_depth,
       solutions_below_avx512},
      {"avx2", avx2_available, count_below_avx2, count_below_avx2_by_depth, solutions_below_avx2},
      {"sse", sse41_available, count_below_sse41, count_below_sse41_by_depth,
       solutions_below_sse41},
#elif defined(__aarch64__)
      {"neon", [] { return true; }, count_below_neon, count_below_neon_by_depth,
       solutions_below_neon},
#endif
      {"portable", [] { return true; }, count_below_portable, count_below_portable_by_depth,
       solutions_below_portable},
  };
  // clang-format on
  return kernels;
}

const CountingKernel& chosen_kernel() {
  static const CountingKernel& chosen = []() -> const CountingKernel& {
    const std::vector<CountingKernel>& kernels = counting_kernels();
    const CountingKernel* best = &kernels.back();
    for (const CountingKernel& kernel : kernels) {
      if (kernel.available()) {
        best = &kernel;
        break;
      }
    }
    const char* wanted = std::getenv("KROLOWE_KERNEL");
    if (!wanted || !*wanted) return *best;
    // Gathers the names passed over; when no name matches, it holds the whole list for the message
    // below.
    std::string names;
    for (const CountingKernel& kernel : kernels) {
      if (std::strcmp(kernel.name, wanted) != 0) {
        names += (names.empty() ? "" : ", ") + std::string(kernel.name);
        continue;
      }
      // The reference outlives this function because the list is static and never changed.
      if (kernel.available()) return kernel;
      std::fputs(i18n("KROLOWE_KERNEL=%1: tego sposobu liczenia nie ma na tym procesorze; liczy "
                      "%2\n",
                      wanted, best->name)
                     .c_str(),
                 stderr);
      return *best;
    }
    std::fputs(i18n("KROLOWE_KERNEL=%1: nie ma sposobu liczenia o tej nazwie (są: %2); liczy "
                    "%3\n",
                    wanted, names, best->name)
                   .c_str(),
               stderr);
    return *best;
  }();
  return chosen;
}

SubtreeCounts count_below(int n, int depth, Placement node) {
  // The static pointer is set on the first call, so later changes to the environment variable have
  // no effect.
  static const auto count = chosen_kernel().count;
  return count(n, depth, node);
}

SubtreeCounts count_below_by_depth(int n, int depth, Placement node, uint64_t* by_depth) {
  static const auto count = chosen_kernel().count_by_depth;
  return count(n, depth, node, by_depth);
}

void solutions_below(int n, int depth, Placement node, std::vector<uint64_t>& keys) {
  static const auto solutions = chosen_kernel().solutions;
  solutions(n, depth, node, keys);
}
