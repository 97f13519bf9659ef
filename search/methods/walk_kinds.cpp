#include "walk_kinds.h"

#include <algorithm>

const std::vector<WalkKind>& walk_kinds() {
  static const std::vector<WalkKind> kinds = {
      {SearchMethod::Backtracking, "z-powrotami", "backtracking", "z powrotami", "Z powrotami",
       "wezel", false, "węzeł", "węzły", "węzłów", "jeden węzeł", "Drzewo przeszukiwania",
       "Przycięte drzewo przestrzeni stanów",
       "Pełne kółko: węzeł obiecujący; krzyżyk: nieobiecujący; romb: rozwiązanie; puste kółko: "
       "jeszcze niesprawdzony.",
       "Po tym węźle nie ma już rozwiązań.", "Przed tym węzłem nie ma rozwiązań.", "numer węzła",
       "Do &węzła:", "Do węzła"},
      {SearchMethod::WholeTree, "bez-powrotow", "whole_tree", "bez powrotów (całe drzewo)",
       "Bez powrotów", "bez-powrotow", false, "węzeł", "węzły", "węzłów", "jeden węzeł",
       "Całe drzewo przestrzeni stanów", "Bez powrotów: odwiedzany jest każdy węzeł",
       "Szare kółko: węzeł wewnętrzny, odwiedzony bez testu; krzyżyk: pełne ustawienie, które nie "
       "jest rozwiązaniem; romb: rozwiązanie; puste kółko: jeszcze nieodwiedzony.",
       "Po tym węźle nie ma już rozwiązań.", "Przed tym węzłem nie ma rozwiązań.", "numer węzła",
       "Do &węzła:", "Do węzła"},
      {SearchMethod::Arrangements, "permutacje", "permutations", "permutacje (n! ustawień)",
       "Permutacje", "permutacja", true, "ustawienie", "ustawienia", "ustawień", "jedno ustawienie",
       "Drzewo permutacji", "Każda ścieżka od korzenia do liścia to jedno z n! ustawień",
       "W każdym wierszu tylko kolumny niezajęte wyżej. Szare kółko: początek ustawienia; "
       "krzyżyk: ustawienie, które nie jest rozwiązaniem; romb: rozwiązanie; puste kółko: "
       "jeszcze niesprawdzone.",
       "Po tym ustawieniu nie ma już rozwiązań.", "Przed tym ustawieniem nie ma rozwiązań.",
       "numer ustawienia", "Do usta&wienia:", "Do ustawienia"},
  };
  return kinds;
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
