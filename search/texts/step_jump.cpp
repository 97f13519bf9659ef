/*
 * Turns typed text into a number from 1 to a bound, or into a message that says why it is none.
 * The text is trimmed, then tested in a fixed order: empty, not a whole number, out of range; the
 * first test that fails chooses the message. A result holds either a number and an empty error, or
 * no number and an error. The kinds of question differ in their bound and wording, which request
 * takes as a parameter, while number_request runs the same tests with messages of its own.
 */
#include "step_jump.h"

#include <functional>

#include "translation.h"

namespace {

// The result is a view into the caller's text, not a copy. Text of blanks alone comes out empty
// and is then treated as nothing typed.
std::string_view trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// "-5": a whole number, below every number asked for.
bool negative(std::string_view text) {
  // A lone "-" fails the size test and so counts as no number at all.
  return text.size() > 1 && text[0] == '-' && all_digits(text.substr(1));
}

std::optional<BigCount> in_range(std::string_view text, BigCount last) {
  const std::optional<BigCount> number = big_number(text);
  // Text that big_number cannot read is refused just like a number out of range. With last = 0
  // nothing passes, since 1 is already past it.
  if (!number || *number < 1 || *number > last) return std::nullopt;
  return number;
}

// What a refusal says where nothing is typed, and where the number lies past `last`.
struct Wording {
  std::string empty;
  std::function<std::string(const std::string& typed, const std::string& hint)> beyond;
};

std::string hint_of(const std::string& last) {
  return i18n("Wpisz numer od 1 do %1.", last);
}

CheckRequest request(std::string_view typed, BigCount last, const Wording& wording) {
  const std::string_view text = trimmed(typed);
  const std::string hint = hint_of(decimal_text(last));
  if (text.empty()) return {std::nullopt, wording.empty};
  // A negative number is let through here so that in_range refuses it: "-5" gets the message about
  // the range, "5a" the one about whole numbers.
  if (!all_digits(text) && !negative(text))
    return {std::nullopt, i18n("„%1” nie jest liczbą całkowitą. %2", text, hint)};
  const std::optional<BigCount> number = in_range(text, last);
  if (!number) return {std::nullopt, wording.beyond(std::string(text), hint)};
  return {number, ""};
}

JumpRequest narrowed(const CheckRequest& request) {
  if (!request.number) return {std::nullopt, request.error};
  // The cast loses nothing: both callers pass a 64-bit bound, and request has already held the
  // number to it.
  return {uint64_t(*request.number), ""};
}

Wording node_wording(BigCount nodes) {
  const std::string count = decimal_text(nodes);
  return {i18n("Wpisz numer węzła od 1 do %1.", count),
          [count, form = plural_form_of(nodes)](const std::string& typed, const std::string& hint) {
            return i18np_shown("Drzewo ma %1 węzeł, więc nie ma węzła o numerze %2. %3",
                               "Drzewo ma %1 węzły, więc nie ma węzła o numerze %2. %3", form,
                               count, typed, hint);
          }};
}

}  // namespace

JumpRequest node_request(std::string_view typed, uint64_t nodes) {
  return narrowed(request(typed, nodes, node_wording(nodes)));
}

CheckRequest check_request(std::string_view typed, const ExhaustiveWalk& walk) {
  const BigCount total = walk.total();
  if (!walk.arrangements()) return request(typed, total, node_wording(total));
  const std::string count = decimal_text(total), n = std::to_string(walk.n());
  // Capturing by reference is enough here, unlike in node_wording: request calls the function
  // before it returns, while count and n still exist.
  return request(typed, total,
                 {i18n("Wpisz numer ustawienia od 1 do %1.", count),
                  [&](const std::string& text, const std::string& hint) {
                    return i18n("Ustawień jest %1 (%2!), więc nie ma ustawienia o numerze %3. %4",
                                count, n, text, hint);
                  }});
}

JumpRequest solution_request(std::string_view typed, int32_t n, uint64_t solutions) {
  return narrowed(
      request(typed, solutions,
              {i18n("Wpisz numer rozwiązania od 1 do %1.", solutions),
               [&](const std::string& text, const std::string& hint) {
                 return i18np(
                     "Szachownica %2 × %2 ma %1 rozwiązanie, więc nie ma rozwiązania o numerze "
                     "%3. %4",
                     "Szachownica %2 × %2 ma %1 rozwiązania, więc nie ma rozwiązania o numerze "
                     "%3. %4",
                     solutions, n, text, hint);
               }}));
}

JumpRequest number_request(std::string_view typed, uint64_t last, const std::string& what) {
  const std::string_view text = trimmed(typed);
  // TRANSLATORS: %1 is what to type, as a caller names it: "liczbę prób", "ziarno".
  const std::string hint = i18n("Wpisz %1 od 1 do %2.", what, last);
  if (text.empty()) return {std::nullopt, hint};
  if (!all_digits(text) && !negative(text))
    return {std::nullopt, i18n("„%1” nie jest liczbą całkowitą. %2", text, hint)};
  const std::optional<BigCount> number = in_range(text, last);
  if (!number) return {std::nullopt, i18n("Liczba %1 jest poza zakresem. %2", text, hint)};
  // It fits, as in_range kept it at or below the 64-bit last.
  return {uint64_t(*number), ""};
}
