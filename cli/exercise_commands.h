#pragma once

#include <string>
#include <vector>

#include "exercise_setup.h"

// The teacher's side of an exercise: a student's key, and the summaries handed in, checked.

// Prints the questions of `setup`'s student and attempt with their answers.
int print_exercise_key(const ExerciseSetup& setup);

// Checks each summary (text or PDF) and prints a line for each, or the class's table as CSV.
// 0 where every file is a whole summary, 1 where one is edited or no summary.
int print_summary_checks(const std::vector<std::string>& files, bool csv);
