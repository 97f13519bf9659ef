#pragma once

#include <string>
#include <vector>

// The teacher's side of an exercise: the summaries handed in, checked.

// Checks each summary (text or PDF) and prints a line for each, or the class's table as CSV.
// 0 where every file is a whole summary, 1 where one is edited or no summary.
int print_summary_checks(const std::vector<std::string>& files, bool csv);
