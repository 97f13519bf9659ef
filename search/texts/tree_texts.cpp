/*
 * Describes the nodes and folds of the drawn tree in words and shortens large counts for labels. A
 * node's text grows from its place to its number, its mark and the note that it is current, each
 * step wrapping the text made so far. A fold's text is picked whole by three questions: whether
 * its count is known, whether it counts arrangements or nodes, and whether it was already walked.
 */
#include "tree_texts.h"

#include <cctype>
#include <cstdio>

#include "number_texts.h"
#include "translation.h"

std::string tree_node_text(const TreeNode& node) {
  // A row of 0 means none was given, and the depth then serves as the row.
  const int32_t row = node.row ? node.row : node.depth;
  // The small first letter is for a node with a number, whose text continues after "Węzeł 5: ";
  // without a number these words open the text and take a capital.
  std::string text = node.depth == 0 ? (node.number ? i18n("korzeń") : i18n("Korzeń"))
                     : node.number   ? i18n("wiersz %1, kolumna %2", row, node.column)
                                     : i18n("Wiersz %1, kolumna %2", row, node.column);
  if (node.number) text = i18n("Węzeł %1: %2", decimal_text(node.number), text);
  // Stays null for a promising root, which then gets no mark. The words are only marked for
  // translation in the switch and looked up when they are joined to the text.
  const char* mark = nullptr;
  switch (node.mark) {
    case TreeMark::Promising:
      if (node.depth > 0) mark = I18N_NOOP("obiecujący");
      break;
    case TreeMark::NonPromising:
      mark = I18N_NOOP("nieobiecujący");
      break;
    case TreeMark::Solution:
      mark = I18N_NOOP("rozwiązanie");
      break;
    case TreeMark::ToCome:
      mark = I18N_NOOP("jeszcze niesprawdzony");
      break;
    case TreeMark::Visited:
      mark = I18N_NOOP("węzeł wewnętrzny, odwiedzony bez testu");
      break;
    case TreeMark::FalseSolution:
      mark = I18N_NOOP("rozwiązanie wariantu, w którym królowe się atakują");
      break;
  }
  // TRANSLATORS: a node's place, then what it is ("wiersz 2, kolumna 3, obiecujący").
  if (mark) text = i18n("%1, %2", text, translated(mark));
  // Added last, so that it closes the text: "Węzeł 5: wiersz 2, kolumna 3, obiecujący (bieżący)".
  if (node.current) text = i18n("%1 (bieżący)", text);
  return text;
}

std::string tree_fold_text(const TreeFold& fold) {
  const std::string row = std::to_string(fold.depth);
  // Without a count only the place is told. Past this branch fold.nodes may be dereferenced.
  if (!fold.nodes)
    return fold.walked ? i18n(
                             "Poniżej węzłów wiersza %1 na lewo od ścieżki: liczba węzłów będzie "
                             "znana po policzeniu drzewa",
                             row)
                       : i18n(
                             "Poniżej niesprawdzonych jeszcze węzłów wiersza %1: liczba węzłów "
                             "będzie znana po policzeniu drzewa",
                             row);
  const std::string count = decimal_text(*fold.nodes);
  // The plural form comes from the number itself, because the sentence receives the count already
  // written out as text.
  const uint64_t form = plural_form_of(*fold.nodes);
  if (fold.arrangements)
    return fold.walked ? i18np_shown(
                             "Poniżej węzłów wiersza %2 na lewo od ścieżki: %1 ustawienie, już "
                             "sprawdzone",
                             "Poniżej węzłów wiersza %2 na lewo od ścieżki: %1 ustawienia, już "
                             "sprawdzone",
                             form, count, row)
                       : i18np_shown(
                             "Poniżej niesprawdzonych jeszcze węzłów wiersza %2: %1 ustawienie "
                             "do sprawdzenia",
                             "Poniżej niesprawdzonych jeszcze węzłów wiersza %2: %1 ustawienia "
                             "do sprawdzenia",
                             form, count, row);
  return fold.walked ? i18np_shown(
                           "Poniżej węzłów wiersza %2 na lewo od ścieżki: %1 węzeł, już "
                           "sprawdzony",
                           "Poniżej węzłów wiersza %2 na lewo od ścieżki: %1 węzły, już "
                           "sprawdzone",
                           form, count, row)
                     : i18np_shown(
                           "Poniżej niesprawdzonych jeszcze węzłów wiersza %2: %1 węzeł do "
                           "sprawdzenia",
                           "Poniżej niesprawdzonych jeszcze węzłów wiersza %2: %1 węzły do "
                           "sprawdzenia",
                           form, count, row);
}

std::string short_count(BigCount count) {
  if (count < 10'000) return decimal_text(count);
  // From here on the largest unit would round to "1000", so the count is written another way.
  if (count >= BigCount(999'500'000'000'000'000)) return readable_count(count);
  static const char* const units[] = {I18N_NOOP("tys."), I18N_NOOP("mln"), I18N_NOOP("mld"),
                                      I18N_NOOP("bln"), I18N_NOOP("bld")};
  double value = double(count);
  int unit = -1;
  // The limit is 999.5, not 1000, because the value is rounded when printed: 999 500 would give
  // "1000 tys." but goes on to 0.9995 and "1,0 mln". Counts below 10 000 have already returned, so
  // the loop runs at least once and unit is a valid index; the test on unit keeps it within the
  // five names.
  while (value >= 999.5 && unit < 4) {
    value /= 1000;
    ++unit;
  }
  char text[32];
  // One decimal is kept only while the rounded value stays below 10: 3 400 000 gives "3,4 mln",
  // while 9 960 000 gives "10 mln" and not "10,0 mln".
  if (value < 9.95) {
    std::snprintf(text, sizeof text, "%.1f", value);
    for (char* c = text; *c; ++c)
      if (*c == '.') *c = language_decimal_point();
  } else {
    std::snprintf(text, sizeof text, "%.0f", value);
  }
  // TRANSLATORS: a number and its unit of thousands, millions, ...: "3,4 mln".
  return i18nc("liczba i jej jednostka", "%1 %2", text, translated(units[unit]));
}
