#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "big_count.h"
#include "exhaustive_walk.h"
#include "number_reading.h"

// What a field of the step-by-step window asks for: the number of a node or of a solution, or
// the message that says why the text is none.
struct JumpRequest {
  std::optional<uint64_t> number;
  std::string error;
};

// `typed` names a node of a tree of `nodes` nodes.
JumpRequest node_request(std::string_view typed, uint64_t nodes);
// `typed` names one of the `solutions` solutions of board n.
JumpRequest solution_request(std::string_view typed, int32_t n, uint64_t solutions);
// `typed` is a whole number from 1 to `last`; `what` names it as "Wpisz …" asks for it
// ("liczbę prób", "ziarno").
JumpRequest number_request(std::string_view typed, uint64_t last, const std::string& what);

// The number of a check of a method without backtracking: a node of its tree or an arrangement.
struct CheckRequest {
  std::optional<BigCount> number;
  std::string error;
};
CheckRequest check_request(std::string_view typed, const ExhaustiveWalk& walk);
