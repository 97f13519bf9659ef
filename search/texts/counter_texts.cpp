#include "counter_texts.h"

#include "number_texts.h"
#include "step_pseudocode.h"

CounterTexts counter_texts(const StepWalk& walk) {
  return {"Liczba węzłów sprawdzonych:",
          grouped(walk.node()),
          grouped(walk.promising()),
          grouped(walk.non_promising()),
          grouped(walk.solutions()),
          std::to_string(walk.depth()),
          call_text(walk),
          "Test obiecujący(i):",
          test_text(walk)};
}

CounterTexts counter_texts(const ExhaustiveWalk& walk) {
  const bool arrangements = walk.arrangements();
  CounterTexts texts{
      arrangements ? "Liczba sprawdzonych ustawień:" : "Liczba węzłów sprawdzonych:",
      big_text(walk.check(), Digits::Grouped),
      "nie dotyczy",
      "nie dotyczy",
      walk.solutions() ? grouped(*walk.solutions()) : "będzie znana po policzeniu drzewa",
      std::to_string(walk.depth()),
      arrangements ? "permutacje()" : "wszystkie(" + std::to_string(walk.depth()) + ")",
      arrangements ? "Test ustawienia:" : "Test całego ustawienia:",
      {}};
  if (!walk.tested()) {
    texts.test = "jeszcze nie (i < n)";
  } else if (const auto attack = walk.attack()) {
    texts.test = "wiersze " + std::to_string(attack->first) + " i " +
                 std::to_string(attack->second) + ": atak, fałsz";
  } else {
    texts.test = "bez ataku, prawda";
  }
  return texts;
}

std::string counters_line(const CounterTexts& texts) {
  return "Sprawdzone: " + texts.checked + ", obiecujące: " + texts.promising +
         ", rozwiązania: " + texts.solutions;
}
