/*
 * Keeps the search methods as a table of rows, texts included, and answers lookups in it. One
 * function builds the rows; walk_kinds() hands them out, and the lookups by method and by
 * command-line name both scan them from the top. The wording of a count follows the row's
 * arrangements flag, not the method itself.
 */
#include "walk_kinds.h"

#include <algorithm>

#include "translation.h"

namespace {

std::vector<WalkKind> kinds_in_program_language() {
  // Values meet WalkKind's fields by position, so a field inserted or moved there shifts what each
  // row means. The option, JSON key and file name part stay untranslated, the same in every
  // language. Rows hold bare pointers, so what translated() returns must outlive them.
  return {
      {SearchMethod::Backtracking, "z-powrotami", "backtracking", translated("z powrotami"),
       translated("Z powrotami"), "wezel", false, translated("jeden węzeł"),
       translated("Drzewo przeszukiwania"), translated("Przycięte drzewo przestrzeni stanów"),
       translated(
           "Pełne kółko: węzeł obiecujący; krzyżyk: nieobiecujący; romb: rozwiązanie; puste kółko: "
           "jeszcze niesprawdzony."),
       translated("Po tym węźle nie ma już rozwiązań."),
       translated("Przed tym węzłem nie ma rozwiązań."), translated("numer węzła"),
       translated("Do &węzła:"), translated("Do węzła")},
      {SearchMethod::WholeTree, "bez-powrotow", "whole_tree",
       translated("bez powrotów (całe drzewo)"), translated("Bez powrotów"), "bez-powrotow", false,
       translated("jeden węzeł"), translated("Całe drzewo przestrzeni stanów"),
       translated("Bez powrotów: odwiedzany jest każdy węzeł"),
       translated(
           "Szare kółko: węzeł wewnętrzny, odwiedzony bez testu; krzyżyk: pełne ustawienie, które "
           "nie jest rozwiązaniem; romb: rozwiązanie; puste kółko: jeszcze nieodwiedzony."),
       translated("Po tym węźle nie ma już rozwiązań."),
       translated("Przed tym węzłem nie ma rozwiązań."), translated("numer węzła"),
       translated("Do &węzła:"), translated("Do węzła")},
      {SearchMethod::Arrangements, "permutacje", "permutations",
       translated("permutacje (n! ustawień)"), translated("Permutacje"), "permutacja", true,
       translated("jedno ustawienie"), translated("Drzewo permutacji"),
       translated("Każda ścieżka od korzenia do liścia to jedno z n! ustawień"),
       translated(
           "W każdym wierszu tylko kolumny niezajęte wyżej. Szare kółko: początek ustawienia; "
           "krzyżyk: ustawienie, które nie jest rozwiązaniem; romb: rozwiązanie; puste kółko: "
           "jeszcze niesprawdzone."),
       translated("Po tym ustawieniu nie ma już rozwiązań."),
       translated("Przed tym ustawieniem nie ma rozwiązań."), translated("numer ustawienia"),
       translated("Do usta&wienia:"), translated("Do ustawienia")},
  };
}

}  // namespace

const std::vector<WalkKind>& walk_kinds() {
  return in_program_language<kinds_in_program_language>();
}

std::string counted_checks(const WalkKind& kind, uint64_t count) {
  // Neither string holds the form for 5, "węzłów"; that one has to come from the translations
  // i18np looks up.
  return kind.arrangements ? i18np("%1 ustawienie", "%1 ustawienia", count)
                           : i18np("%1 węzeł", "%1 węzły", count);
}

const WalkKind& walk_kind(SearchMethod method) {
  const std::vector<WalkKind>& kinds = walk_kinds();
  // The find is dereferenced with no test for the end, so a new SearchMethod needs its row before
  // anything asks for it.
  return *std::find_if(kinds.begin(), kinds.end(),
                       [method](const WalkKind& kind) { return kind.method == method; });
}

std::optional<SearchMethod> method_of_option(std::string_view name) {
  // Compares whole names, case included: "permutacje" passes two rows and gives Arrangements,
  // while "Permutacje" gives none.
  for (const WalkKind& kind : walk_kinds())
    if (name == kind.option) return kind.method;
  return std::nullopt;
}
