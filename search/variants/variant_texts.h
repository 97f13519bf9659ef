#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "counter_texts.h"
#include "number_texts.h"
#include "variant_step_walk.h"

// A node of a variant's walk in words, as the step window and the command line say it: where it
// stands, what the variant did there and why, its queens and its counters.
std::string variant_node_text(const VariantStepWalk& walk, std::optional<uint64_t> total,
                              Digits digits = Digits::Plain);
std::string variant_explanation(const VariantStepWalk& walk);
// "Królowe (wiersz:kolumna): 1:2 3:4", in the order of the rows.
std::string variant_queens_text(const VariantStepWalk& walk);
std::string variant_counters_text(const VariantStepWalk& walk);
CounterTexts variant_counter_texts(const VariantStepWalk& walk);
