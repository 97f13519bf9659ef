#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "big_count.h"
#include "exhaustive_walk.h"

// A whole number written in digits alone, as fields and the command line take it; none where
// the text is anything else or the number does not fit 64 bits.
std::optional<uint64_t> whole_number(std::string_view digits);

// A value refused on a command line: "K = 93: " and why, so that the reader sees which argument
// and which value were refused.
std::string refused(std::string_view name, std::string_view value, const std::string& why);

// The same for numbers to 128 bits.
std::optional<BigCount> big_number(std::string_view digits);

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
