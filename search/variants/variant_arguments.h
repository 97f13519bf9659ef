#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "search_variant.h"

// The options of a variant as krolowe-cli takes them, each read into `variant`; what is wrong
// with the value, in Polish, where it is no such option's.
//   --test kolumna,przekatna,antyprzekatna   --kolejnosc od-lewej|od-srodka|od-prawej
//   --ustaw W:K,W:K…
std::optional<std::string> read_test_parts(std::string_view list, SearchVariant& variant);
std::optional<std::string> read_column_order(std::string_view name, SearchVariant& variant);
std::optional<std::string> read_fixed_queens(std::string_view list, SearchVariant& variant);

// The names the options take, as the JSON names the variant.
const char* column_order_name(ColumnOrder order);
// The parts of the test the variant asks, by the names --test takes.
std::vector<const char*> test_part_names(const SearchVariant& variant);
