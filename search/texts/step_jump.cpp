#include "step_jump.h"

#include "polish_plural.h"

namespace {

std::string_view trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// "-5": a whole number, below every number asked for.
bool negative(std::string_view text) {
  return text.size() > 1 && text[0] == '-' && all_digits(text.substr(1));
}

std::optional<BigCount> in_range(std::string_view text, BigCount last) {
  const std::optional<BigCount> number = big_number(text);
  if (!number || *number < 1 || *number > last) return std::nullopt;
  return number;
}

// `what` is the genitive of the thing numbered, `range` says what the numbers are.
CheckRequest request(std::string_view typed, BigCount last, const std::string& what,
                     const std::string& range) {
  const std::string_view text = trimmed(typed);
  const std::string hint = "Wpisz numer od 1 do " + decimal_text(last) + ".";
  if (text.empty())
    return {std::nullopt, "Wpisz numer " + what + " od 1 do " + decimal_text(last) + "."};
  if (!all_digits(text) && !negative(text))
    return {std::nullopt, "„" + std::string(text) + "” nie jest liczbą całkowitą. " + hint};
  const std::optional<BigCount> number = in_range(text, last);
  if (!number)
    return {std::nullopt,
            range + ", więc nie ma " + what + " o numerze " + std::string(text) + ". " + hint};
  return {number, ""};
}

JumpRequest narrowed(const CheckRequest& request) {
  if (!request.number) return {std::nullopt, request.error};
  return {uint64_t(*request.number), ""};
}

}  // namespace

JumpRequest node_request(std::string_view typed, uint64_t nodes) {
  return narrowed(request(typed, nodes, "węzła",
                          "Drzewo ma " + counted_noun(nodes, "węzeł", "węzły", "węzłów")));
}

CheckRequest check_request(std::string_view typed, const ExhaustiveWalk& walk) {
  const BigCount total = walk.total();
  if (walk.arrangements())
    return request(typed, total, "ustawienia",
                   "Ustawień jest " + decimal_text(total) + " (" + std::to_string(walk.n()) + "!)");
  return request(typed, total, "węzła",
                 "Drzewo ma " + counted_big_noun(total, "węzeł", "węzły", "węzłów"));
}

JumpRequest solution_request(std::string_view typed, int32_t n, uint64_t solutions) {
  const std::string size = std::to_string(n);
  return narrowed(request(typed, solutions, "rozwiązania",
                          "Szachownica " + size + " × " + size + " ma " +
                              counted_noun(solutions, "rozwiązanie", "rozwiązania", "rozwiązań")));
}

JumpRequest number_request(std::string_view typed, uint64_t last, const std::string& what) {
  const std::string_view text = trimmed(typed);
  const std::string hint = "Wpisz " + what + " od 1 do " + std::to_string(last) + ".";
  if (text.empty()) return {std::nullopt, hint};
  if (!all_digits(text) && !negative(text))
    return {std::nullopt, "„" + std::string(text) + "” nie jest liczbą całkowitą. " + hint};
  const std::optional<BigCount> number = in_range(text, last);
  if (!number)
    return {std::nullopt, "Liczba " + std::string(text) + " jest poza zakresem. " + hint};
  return {uint64_t(*number), ""};
}
