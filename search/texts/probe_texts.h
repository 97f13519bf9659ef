#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "number_texts.h"
#include "tree_estimate.h"

// A probe of the estimate in words, as the step-by-step window shows it step by step:
//   "Próba losowa: wiersz 3, kolumna 5, waga w = 12",
// and an explanation of what its last step did and added to the estimate.
std::string probe_status_text(const TreeProbe& probe);
std::string probe_explanation_text(const TreeProbe& probe);

// A probe's way down, row by row the column chosen and m: "1: 3 z 4 · 2: 1 z 1 · 3: 2 z 1";
// and in words with the running product w, for a tooltip and a screen reader: "wiersz 1:
// kolumna 3 z 4 obiecujących, w = 4; wiersz 2: …".
std::string probe_path_text(const std::vector<ProbeStep>& path);
std::string probe_path_words(const std::vector<ProbeStep>& path);

// The estimate's figures after `probes` probes from `seed`, as the command line prints them:
//   "Próby: 1000, ziarno: 1", "Sprawdzone: 15512 ± 240", "Obiecujące: 2031 ± 31",
//   "Rozwiązania: 90 ± 6", each line ending with a newline; the window groups the digits.
std::string estimate_text(const TreeEstimate& estimate, uint64_t probes, uint64_t seed,
                          Digits digits = Digits::Plain);

// " ± S" after a mean of `probes` probes: the standard error to two significant digits, with
// the decimal comma in the window's digits and the locale's separator in plain ones; nothing
// below two probes, where there is no spread to tell.
std::string error_text(double error, uint64_t probes, Digits digits = Digits::Plain);

// The square a probe by hand goes to, among the promising squares of the row below its node:
// their index from the left (from 0), or the message that says why the choice is none.
struct ProbeChoice {
  std::optional<uint32_t> index;
  std::string refusal;
};
// The k-th of them from the left, typed (from 1).
ProbeChoice probe_number_choice(const TreeProbe& probe, uint64_t k);
// The square clicked.
ProbeChoice probe_square_choice(const TreeProbe& probe, int32_t row, int32_t column);
