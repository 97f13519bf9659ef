#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The search's ways of finding every solution: the walk that backtracks from a refused node, and
// two that check arrangements whole, never refusing part of one.
enum class SearchMethod { Backtracking, WholeTree, Arrangements };

// What differs between the methods, as data: a row each. Code asks a method's row, and its walk
// (method_walk.h) what it offers, rather than telling the methods apart, so that a method is
// added by its row and its walk class.
struct WalkKind {
  SearchMethod method;
  const char* option;      // the command line's name: "z-powrotami"
  const char* json_key;    // in the comparison's JSON: "backtracking"
  const char* name;        // in the step window's chooser: "z powrotami"
  const char* short_name;  // in the comparison's rows: "Z powrotami"
  const char* file_place;  // in a picture's file name, before the place's number: "wezel"
  bool arrangements;       // its checks are whole arrangements, numbered as such, not tree nodes
  // A step of one check: "jeden węzeł".
  const char* one_check_step;
  // Beside the board: the tree's title, its tooltip and the key to its marks.
  const char* tree_title;
  const char* tree_title_tip;
  const char* tree_key;
  // Where a step to a solution finds none, and the number of a check as a refusal names it.
  const char* none_after;
  const char* none_before;
  const char* check_number;
  // The field that goes to a check by its number, and what a screen reader calls it.
  const char* go_to_label;
  const char* go_to_name;
};

// Every method, in the order the step window offers them, its texts in the program's language.
const std::vector<WalkKind>& walk_kinds();
const WalkKind& walk_kind(SearchMethod method);
// A count of checks with their name: "5 węzłów", "2 ustawienia".
std::string counted_checks(const WalkKind& kind, uint64_t count);
// The method the program walks by unless told otherwise.
constexpr SearchMethod kDefaultMethod = SearchMethod::Backtracking;

// The method a command line names: "z-powrotami", "bez-powrotow" or "permutacje"; none for
// another name.
std::optional<SearchMethod> method_of_option(std::string_view name);
