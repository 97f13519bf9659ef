#pragma once

#include <string>
#include <vector>

#include "depth_profile.h"
#include "estimate_run.h"
#include "method_figures.h"

// The window's tables as CSV for a spreadsheet: a header row, then a row a line, UTF-8, every
// number whole and in plain digits, as the program holds it. A cell with a comma, a quote or a
// line break is quoted. With a tab for the separator, the same rows paste into a spreadsheet's
// cells.
std::string csv_row(const std::vector<std::string>& cells, char separator = ',');

// The probes of an estimate: their number, where each ended, its columns and m's row by row
// (space-separated), its weight and its three figures, and whether a hand chose its squares.
std::string probes_csv_header(char separator = ',');
std::string probe_csv_row(uint64_t number, const EstimateRun::Taken& probe, char separator = ',');
std::string probes_csv(const std::vector<EstimateRun::Taken>& probes, char separator = ',');

// The nodes checked and promising at each depth, from the root's 0.
std::string depths_csv(const std::vector<DepthFigures>& depths);
// The same of the walk so far, beside the whole walk's where the size is counted (else empty
// cells), as the step window's table shows them.
std::string walk_depths_csv(const std::vector<DepthFigures>& walked,
                            const std::vector<DepthFigures>* whole, char separator = ',');

// The methods compared: checks in all (empty until counted), promising nodes (backtracking's)
// and checks to the first solution.
std::string comparison_csv(const std::vector<MethodFigures>& methods, char separator = ',');
