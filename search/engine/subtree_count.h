#pragma once

#include <cstdint>
#include <vector>

// Promising nodes and solutions below one promising node of an n-queens tree.
struct SubtreeCounts {
  uint64_t promising = 0;
  uint64_t solutions = 0;
  SubtreeCounts& operator+=(const SubtreeCounts& other) {
    promising += other.promising;
    solutions += other.solutions;
    return *this;
  }
};

// The masks of the node's placement as seen from the next row: occupied columns and the two
// diagonals, column c at bit c - 1.
struct Placement {
  uint32_t columns = 0;
  uint32_t left = 0;
  uint32_t right = 0;

  Placement with(uint32_t bit) const {
    return {columns | bit, (left | bit) << 1, (right | bit) >> 1};
  }
  uint32_t free(uint32_t full) const { return full & ~(columns | left | right); }
};

// Counts the promising nodes strictly below a promising node at `depth` and the solutions among
// them, without visiting the children that fail. Uses the fastest kernel this CPU can run.
SubtreeCounts count_below(int n, int depth, Placement node);

// The same, adding the promising nodes found at each depth d (from depth + 1 to n) to
// by_depth[d]; by_depth has n + 1 entries.
SubtreeCounts count_below_by_depth(int n, int depth, Placement node, uint64_t* by_depth);

// The same counts one node at a time, on any CPU.
SubtreeCounts count_below_portable(int n, int depth, Placement node);
SubtreeCounts count_below_portable_by_depth(int n, int depth, Placement node, uint64_t* by_depth);

// Appends the SolutionKeyLayout keys of the solutions below a promising node at `depth`, in no
// particular order; depth lies from SolutionKeyLayout::shallowest(n) to n - 3.
void solutions_below(int n, int depth, Placement node, std::vector<uint64_t>& keys);
// The same one node at a time, in the walk's order.
void solutions_below_portable(int n, int depth, Placement node, std::vector<uint64_t>& keys);

// One way of computing count_below.
struct CountingKernel {
  const char* name;
  bool (*available)();  // whether this CPU can run it
  SubtreeCounts (*count)(int n, int depth, Placement node);
  SubtreeCounts (*count_by_depth)(int n, int depth, Placement node, uint64_t* by_depth);
  void (*solutions)(int n, int depth, Placement node, std::vector<uint64_t>& keys);
};

// Every kernel of this architecture, fastest first; the last is the portable one.
const std::vector<CountingKernel>& counting_kernels();
// The kernel count_below uses: the fastest this CPU runs, or the one KROLOWE_KERNEL names
// (portable, sse, avx2, avx512 or neon), with a warning on stderr where this CPU cannot run it.
const CountingKernel& chosen_kernel();
