#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli_search.h"
#include "depth_profile.h"
#include "method_figures.h"
#include "symmetric_solutions.h"

// What krolowe-cli prints: the figures of a run, as text or JSON, and its other answers. Each
// printer of an answer returns the program's exit code.

// The message of a wrong use, on the error output; exit code 2.
int fail(const std::string& message);

// A run's figures beyond the main window's, where asked for.
struct RunExtras {
  std::optional<SymmetricSolutions> symmetric;
  uint64_t fundamental = 0;
  std::vector<DepthFigures> depths;
  std::vector<MethodFigures> methods;  // the comparison with the methods without backtracking
};
RunExtras run_extras(const CliSearch& search, bool fundamental, bool depths, bool compare);

// The figures of the run just done, solution k's columns in search.columns.
void print_figures(const CliSearch& search, uint64_t k, float seconds, const RunExtras& extras);
void print_json(const CliSearch& search, uint64_t k, float seconds, const RunExtras& extras);

// The number of the solution with these columns, row by row.
int print_number(CliSearch& search, int32_t n, const std::vector<int>& columns);
// Solution k's class: its distinct images under the board's rotations and reflections.
int print_class(CliSearch& search, int32_t n, uint64_t k, std::string_view typed_k);
// The state of the walk right after node k of board n, or of another method after its check k.
int print_node(CliSearch& search, int32_t n, SearchMethod method, BigCount k,
               std::string_view typed_k);
// The Monte Carlo estimate of board n's tree from `probes` random probes; with `csv`, every
// probe's row instead.
int print_estimate(int32_t n, uint64_t probes, uint64_t seed, bool csv);
