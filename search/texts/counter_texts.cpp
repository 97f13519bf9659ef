/*
 * Turns the state of a walk into the strings of the step window's counters, with one overload for
 * the backtracking walk and one for the methods without backtracking. Both fill CounterTexts by
 * position, so the initializers must keep the order of its fields. counters_line works on the
 * finished strings and so serves either walk.
 */
#include "counter_texts.h"

#include "number_texts.h"
#include "step_pseudocode.h"
#include "translation.h"

CounterTexts counter_texts(const StepWalk& walk) {
  return {i18n("Liczba węzłów sprawdzonych:"),
          grouped(walk.node()),
          grouped(walk.promising()),
          grouped(walk.non_promising()),
          grouped(walk.solutions()),
          std::to_string(walk.depth()),
          call_text(walk),
          i18n("Test obiecujący(i):"),
          test_text(walk)};
}

CounterTexts counter_texts(const ExhaustiveWalk& walk) {
  const bool arrangements = walk.arrangements();
  CounterTexts texts{
      arrangements ? i18n("Liczba sprawdzonych ustawień:") : i18n("Liczba węzłów sprawdzonych:"),
      big_text(walk.check(), Digits::Grouped),
      i18n("nie dotyczy"),
      i18n("nie dotyczy"),
      walk.solutions() ? grouped(*walk.solutions()) : i18n("będzie znana po policzeniu drzewa"),
      std::to_string(walk.depth()),
      arrangements ? i18n("permutacje()") : i18n("wszystkie(%1)", walk.depth()),
      arrangements ? i18n("Test ustawienia:") : i18n("Test całego ustawienia:"),
      {}};
  // The initializer leaves the test text empty, as it depends on the state. tested() must be asked
  // first: attack() can hold a pair on an untested board too.
  if (!walk.tested()) {
    texts.test = i18n("jeszcze nie (i < n)");
  } else if (const auto attack = walk.attack()) {
    texts.test = i18n("wiersze %1 i %2: atak, fałsz", attack->first, attack->second);
  } else {
    texts.test = i18n("bez ataku, prawda");
  }
  return texts;
}

std::string counters_line(const CounterTexts& texts) {
  return i18n("Sprawdzone: %1, obiecujące: %2, rozwiązania: %3", texts.checked, texts.promising,
              texts.solutions);
}
