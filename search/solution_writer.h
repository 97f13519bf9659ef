#pragma once

#include <cstdint>
#include <cstdio>

// Writes every solution of board n, one a line "K: c1 c2 ... cn", in the walk's order, as fast
// as the output takes it: lines are made in a large buffer and written in blocks. False as soon
// as a write fails (the reader has gone); what was written stays written.
bool write_all_solutions(int n, std::FILE* out);
