#pragma once

#include <csignal>
#include <cstdint>
#include <cstdio>

// Writes every solution of board n (4 to 19), one a line "K: c1 c2 ... cn", in the walk's order,
// as fast as the output takes it: the solutions below the nodes of the first rows are found on
// every core, each node's in order, and written in large blocks. 0 once all are written; the
// error number of the first write that fails (the reader has gone, the disk is full), which
// ends the writing; what was written stays written. Each write holds whole lines, so that a stop
// leaves none cut: where `stop` is given and becomes non-zero (a signal's handler sets it), the
// lines made so far are written and the writing ends, with 0.
int write_all_solutions(int n, std::FILE* out, const volatile std::sig_atomic_t* stop = nullptr);
