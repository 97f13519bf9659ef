#include "tree_texts.h"

#include <cctype>
#include <cstdio>

#include "number_texts.h"
#include "polish_plural.h"

std::string tree_node_text(const TreeNode& node) {
  std::string text = node.number ? "Węzeł " + decimal_text(node.number) + ": " : "";
  std::string place = node.depth == 0
                          ? "korzeń"
                          : "wiersz " + std::to_string(node.row ? node.row : node.depth) +
                                ", kolumna " + std::to_string(node.column);
  if (text.empty()) place[0] = char(std::toupper(place[0]));
  text += place;
  switch (node.mark) {
    case TreeMark::Promising:
      if (node.depth > 0) text += ", obiecujący";
      break;
    case TreeMark::NonPromising:
      text += ", nieobiecujący";
      break;
    case TreeMark::Solution:
      text += ", rozwiązanie";
      break;
    case TreeMark::ToCome:
      text += ", jeszcze niesprawdzony";
      break;
    case TreeMark::Visited:
      text += ", węzeł wewnętrzny, odwiedzony bez testu";
      break;
    case TreeMark::FalseSolution:
      text += ", rozwiązanie wariantu, w którym królowe się atakują";
      break;
  }
  if (node.current) text += " (bieżący)";
  return text;
}

std::string tree_fold_text(const TreeFold& fold) {
  const std::string row = std::to_string(fold.depth);
  std::string text = fold.walked ? "Poniżej węzłów wiersza " + row + " na lewo od ścieżki: "
                                 : "Poniżej niesprawdzonych jeszcze węzłów wiersza " + row + ": ";
  if (!fold.nodes) return text + "liczba węzłów będzie znana po policzeniu drzewa";
  text += fold.arrangements ? counted_big_noun(*fold.nodes, "ustawienie", "ustawienia", "ustawień")
                            : counted_big_noun(*fold.nodes, "węzeł", "węzły", "węzłów");
  return text + (fold.walked ? ", już sprawdzone" : " do sprawdzenia");
}

std::string short_count(BigCount count) {
  if (count < 10'000) return decimal_text(count);
  if (count >= BigCount(999'500'000'000'000'000)) return readable_count(count);
  static const char* const units[] = {"tys.", "mln", "mld", "bln", "bld"};
  double value = double(count);
  int unit = -1;
  while (value >= 999.5 && unit < 4) {
    value /= 1000;
    ++unit;
  }
  char text[32];
  if (value < 9.95) {
    std::snprintf(text, sizeof text, "%.1f %s", value, units[unit]);
    for (char* c = text; *c; ++c)
      if (*c == '.' && c[1] >= '0' && c[1] <= '9') *c = ',';
  } else {
    std::snprintf(text, sizeof text, "%.0f %s", value, units[unit]);
  }
  return text;
}
