#include "walk_kinds.h"

#include <algorithm>

#include "translation.h"

namespace {

std::vector<WalkKind> kinds_in_program_language() {
  const auto t = [](const char* text) { return translated(text); };
  return {
      {SearchMethod::Backtracking, "z-powrotami", "backtracking", t("z powrotami"),
       t("Z powrotami"), "wezel", false, t("jeden węzeł"), t("Drzewo przeszukiwania"),
       t("Przycięte drzewo przestrzeni stanów"),
       t("Pełne kółko: węzeł obiecujący; krzyżyk: nieobiecujący; romb: rozwiązanie; puste kółko: "
         "jeszcze niesprawdzony."),
       t("Po tym węźle nie ma już rozwiązań."), t("Przed tym węzłem nie ma rozwiązań."),
       t("numer węzła"), t("Do &węzła:"), t("Do węzła")},
      {SearchMethod::WholeTree, "bez-powrotow", "whole_tree", t("bez powrotów (całe drzewo)"),
       t("Bez powrotów"), "bez-powrotow", false, t("jeden węzeł"),
       t("Całe drzewo przestrzeni stanów"), t("Bez powrotów: odwiedzany jest każdy węzeł"),
       t("Szare kółko: węzeł wewnętrzny, odwiedzony bez testu; krzyżyk: pełne ustawienie, które "
         "nie jest rozwiązaniem; romb: rozwiązanie; puste kółko: jeszcze nieodwiedzony."),
       t("Po tym węźle nie ma już rozwiązań."), t("Przed tym węzłem nie ma rozwiązań."),
       t("numer węzła"), t("Do &węzła:"), t("Do węzła")},
      {SearchMethod::Arrangements, "permutacje", "permutations", t("permutacje (n! ustawień)"),
       t("Permutacje"), "permutacja", true, t("jedno ustawienie"), t("Drzewo permutacji"),
       t("Każda ścieżka od korzenia do liścia to jedno z n! ustawień"),
       t("W każdym wierszu tylko kolumny niezajęte wyżej. Szare kółko: początek ustawienia; "
         "krzyżyk: ustawienie, które nie jest rozwiązaniem; romb: rozwiązanie; puste kółko: "
         "jeszcze niesprawdzone."),
       t("Po tym ustawieniu nie ma już rozwiązań."), t("Przed tym ustawieniem nie ma rozwiązań."),
       t("numer ustawienia"), t("Do usta&wienia:"), t("Do ustawienia")},
  };
}

}  // namespace

const std::vector<WalkKind>& walk_kinds() {
  return in_program_language<kinds_in_program_language>();
}

std::string counted_checks(const WalkKind& kind, uint64_t count) {
  return kind.arrangements ? i18np("%1 ustawienie", "%1 ustawienia", count)
                           : i18np("%1 węzeł", "%1 węzły", count);
}

const WalkKind& walk_kind(SearchMethod method) {
  const std::vector<WalkKind>& kinds = walk_kinds();
  return *std::find_if(kinds.begin(), kinds.end(),
                       [method](const WalkKind& kind) { return kind.method == method; });
}

std::optional<SearchMethod> method_of_option(std::string_view name) {
  for (const WalkKind& kind : walk_kinds())
    if (name == kind.option) return kind.method;
  return std::nullopt;
}
