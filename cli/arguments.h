#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "big_count.h"
#include "exercise_setup.h"
#include "exhaustive_walk.h"
#include "search_variant.h"

// What krolowe-cli is asked to do, read from its arguments.

std::string cli_usage_text();
// A billion probes of the largest board take some fifteen minutes.
constexpr uint64_t kMaxProbes = 1000000000;

enum class Command {
  Help,
  Version,
  Figures,
  Node,
  Estimate,
  Number,
  Class,
  AllSolutions,
  ExerciseKey,
  CheckSummaries,
  Lesson
};

struct Arguments {
  Command command = Command::Figures;
  int32_t n = 0;
  // The solution's number, which may lie past the last (refused once counted); for Node, the
  // node's.
  uint64_t k = 1;
  std::string typed_k = "1";  // K as it was typed, for a refusal to name
  bool fundamental = false, depths = false, json = false, compare = false, csv = false;
  // For Node: the method walked and, for those without backtracking, the check's number.
  SearchMethod method = kDefaultMethod;
  BigCount check = 1;
  uint64_t probes = 0, seed = 1;
  std::vector<int> columns;  // for Number
  // For Figures: a variant of the search, where one of its options is given, and whether to count
  // it even where the estimate says it takes long.
  bool variant_given = false, anyway = false;
  SearchVariant variant;
  ExerciseSetup exercise;          // for ExerciseKey
  std::vector<std::string> files;  // for CheckSummaries
};

// The arguments, or the message that says what is wrong with them.
struct ParsedArguments {
  std::optional<Arguments> arguments;
  std::string error;
};
ParsedArguments parse_arguments(int argc, const char* const* argv);

// The command line's one way of reading a number: digits alone, from `first` to `last`.
std::optional<uint64_t> number_argument(std::string_view text, uint64_t first, uint64_t last);
