#pragma once

#include "exercise_setup.h"

// The attempt a student begins now at an exercise: one more than the last begun on this
// machine with the same numbers and name, kept in the user's configuration
// (~/.config/krolowe/cwiczenia.conf) under a digest, so that no name is stored in the clear.
int32_t BeginAttempt(const ExerciseSetup& setup);
// The attempt BeginAttempt would give, without counting it.
int32_t NextAttempt(const ExerciseSetup& setup);
