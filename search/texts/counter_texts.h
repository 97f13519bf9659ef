#pragma once

#include <string>

#include "exhaustive_walk.h"
#include "step_walk.h"

// The step window's counters in words, for the walk and for the methods without backtracking.
struct CounterTexts {
  std::string checked_label;  // "Liczba węzłów sprawdzonych:", "… ustawień …" for arrangements
  std::string checked, promising, non_promising, solutions, depth;
  std::string call;        // "królowe(3)", "wszystkie(3)", "permutacje()"
  std::string test_label;  // the test the method runs
  std::string test;        // "k = 2: atak, fałsz", "wiersze 1 i 2: atak, fałsz", …
};

CounterTexts counter_texts(const StepWalk& walk);
// The three counters that tell walks apart, on one line: "Sprawdzone: 10, obiecujące: 9,
// rozwiązania: 0".
std::string counters_line(const CounterTexts& texts);
CounterTexts counter_texts(const ExhaustiveWalk& walk);
