/*
 * Carries the values of command line options into a SearchVariant and names its settings in the
 * same spelling, which has no Polish letters. Each reader returns nothing when the value was
 * taken, or the text of a refusal that names the option. Whether the result suits a board is not
 * tested here.
 */
#include "variant_arguments.h"

#include <vector>

#include "number_reading.h"
#include "translation.h"

namespace {

// The items are views into the list, so they last only as long as its text. Empty items are kept:
// an empty list gives one empty item, and a comma at the end adds another.
std::vector<std::string_view> comma_list(std::string_view list) {
  std::vector<std::string_view> items;
  for (size_t at = 0; at <= list.size();) {
    const size_t comma = std::min(list.find(',', at), list.size());
    items.push_back(list.substr(at, comma - at));
    at = comma + 1;
  }
  return items;
}

}  // namespace

std::optional<std::string> read_test_parts(std::string_view list, SearchVariant& variant) {
  // The list replaces the default full test instead of adding to it. After a refusal the parts
  // read before the wrong one stay set, while the other two readers change the variant only on
  // success.
  variant.same_column = variant.falling_diagonal = variant.rising_diagonal = false;
  for (const std::string_view part : comma_list(list)) {
    if (part == "kolumna") {
      variant.same_column = true;
    } else if (part == "przekatna") {
      variant.falling_diagonal = true;
    } else if (part == "antyprzekatna") {
      variant.rising_diagonal = true;
    } else {
      // Items are compared as they stand, so an empty one or one with a space before it ends here
      // too.
      return refused("--test", list,
                     i18n("podaj po przecinku części testu: kolumna, przekatna, antyprzekatna"));
    }
  }
  return std::nullopt;
}

std::vector<const char*> test_part_names(const SearchVariant& variant) {
  std::vector<const char*> names;
  for (const auto& [on, name] :
       {std::pair{variant.same_column, "kolumna"}, std::pair{variant.falling_diagonal, "przekatna"},
        std::pair{variant.rising_diagonal, "antyprzekatna"}})
    if (on) names.push_back(name);
  return names;
}

const char* column_order_name(ColumnOrder order) {
  switch (order) {
    case ColumnOrder::FromMiddle:
      return "od-srodka";
    case ColumnOrder::FromRight:
      return "od-prawej";
    // The order from the left is named by the return after the switch.
    case ColumnOrder::FromLeft:
      break;
  }
  return "od-lewej";
}

// Compares with the names column_order_name gives, so each spelling stands in one place. A new
// order has to be added both there and to the list in this loop.
std::optional<std::string> read_column_order(std::string_view name, SearchVariant& variant) {
  for (const ColumnOrder order :
       {ColumnOrder::FromLeft, ColumnOrder::FromMiddle, ColumnOrder::FromRight})
    if (name == column_order_name(order)) {
      variant.order = order;
      return std::nullopt;
    }
  return refused("--kolejnosc", name,
                 i18n("kolejność kolumn to od-lewej, od-srodka lub od-prawej"));
}

std::optional<std::string> read_fixed_queens(std::string_view list, SearchVariant& variant) {
  const std::optional<std::vector<FixedQueen>> queens = fixed_queens_of(list);
  // fixed_queens_of takes blank text as no queens, but an option given without a queen is refused.
  if (!queens || queens->empty())
    return refused("--ustaw", list,
                   i18n("podaj wiersz i kolumnę każdej królowej jako W:K, po przecinku, na "
                        "przykład 1:3,4:2"));
  // Replaces any queens set before, rather than adding to them.
  variant.fixed = *queens;
  return std::nullopt;
}
