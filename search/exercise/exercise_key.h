#pragma once

#include <string>

#include "exercise_setup.h"

// The teacher's key to one student's attempt: every question as the window asks it, with its
// right answer and why, for `krolowe-cli --klucz`.
std::string answer_key_text(const ExerciseSetup& setup);
