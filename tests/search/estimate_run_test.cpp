#include "estimate_run.h"

#include <gtest/gtest.h>

#include "probe_texts.h"

namespace {

TEST(EstimateRun, TheProbeWatchedAndTheRestGiveTheFiguresOfPlainProbes) {
  for (int n : {5, 8, 13}) {
    for (uint64_t probes : {uint64_t(1), uint64_t(1000)}) {
      SCOPED_TRACE(testing::Message() << n << " " << probes);
      EstimateRun run(n, probes, 7);
      int steps = 0;
      while (run.watching()) {
        run.Step();
        ++steps;
      }
      EXPECT_LE(steps, 2 * n + 1);
      EXPECT_EQ(run.estimate().checked.count(), 1u);
      run.Run(probes / 2);
      run.Run(probes);
      EXPECT_TRUE(run.done());
      ProbeRandom random(7);
      TreeEstimate plain;
      for (uint64_t k = 0; k < probes; ++k) plain.Add(probe_tree(n, random));
      EXPECT_EQ(estimate_text(run.estimate(), probes, 7), estimate_text(plain, probes, 7));
      using Figure = EstimateRun::Figure;
      const auto& checked = run.curve(Figure::Checked);
      ASSERT_FALSE(checked.empty());
      EXPECT_EQ(checked.front().probes, 1u);
      EXPECT_EQ(checked.back().probes, probes);
      EXPECT_EQ(checked.back().mean, plain.checked.mean());
      EXPECT_EQ(run.curve(Figure::Promising).back().mean, plain.promising.mean());
      EXPECT_EQ(run.curve(Figure::Solutions).back().error, plain.solutions.standard_error());
    }
  }
}

TEST(EstimateRun, TheCurveHasAFewHundredPointsHoweverManyTheProbes) {
  EstimateRun run(8, 1'000'000, 1);
  run.Run(1'000'000);
  const auto& curve = run.curve(EstimateRun::Figure::Solutions);
  EXPECT_LT(curve.size(), 500u);
  for (size_t k = 1; k < curve.size(); ++k) ASSERT_GT(curve[k].probes, curve[k - 1].probes);
}

TEST(ProbeTexts, EachStepOfAProbeExplained) {
  TreeProbe probe(4);
  EXPECT_EQ(probe_status_text(probe), "Próba losowa: korzeń, waga w = 1");
  EXPECT_EQ(probe_explanation_text(probe), "Próba zaczyna się w korzeniu, z wagą w = 1.");
  probe.Look();
  EXPECT_EQ(probe_explanation_text(probe),
            "W wierszu 1 obiecujące są pola w kolumnach 1, 2, 3 i 4 (m = 4). Do oszacowania "
            "dochodzi w · n = 1 · 4 sprawdzonych i w · m = 1 · 4 obiecujących węzłów; próba "
            "przejdzie do jednego z tych pól, wybranego losowo.");
  // Every seed ends either at a solution or at a node without a promising child.
  bool solution = false, dead_end = false;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    ProbeRandom random(seed);
    TreeProbe walk(4);
    walk.Look();
    walk.Choose(random);
    const std::string column = std::to_string(walk.columns()[1]);
    EXPECT_EQ(probe_explanation_text(walk), "Próba losowo wybiera kolumnę " + column +
                                                " w wierszu 1; waga w mnoży się przez liczbę "
                                                "obiecujących pól i wynosi 4.");
    EXPECT_EQ(probe_status_text(walk),
              "Próba losowa: wiersz 1, kolumna " + column + ", waga w = 4");
    for (walk.Look(); !walk.done(); walk.Look()) walk.Choose(random);
    const std::string text = probe_explanation_text(walk);
    const ProbeEstimate& e = walk.estimate();
    char figures[120];
    std::snprintf(figures, sizeof figures,
                  " Oszacowanie z tej próby: sprawdzone %.0f, obiecujące %.0f, rozwiązania %.0f.",
                  e.checked, e.promising, e.solutions);
    EXPECT_TRUE(text.ends_with(figures)) << text;
    if (walk.depth() == 4) {
      solution = true;
      EXPECT_TRUE(
          text.starts_with("Próba doszła do rozwiązania z wagą w = 4, więc szacuje liczbę "
                           "rozwiązań na 4."))
          << text;
    } else {
      dead_end = true;
      EXPECT_TRUE(text.starts_with("Żadne z 4 pól wiersza " + std::to_string(walk.depth() + 1) +
                                   " nie jest obiecujące, więc próba kończy się bez rozwiązania."))
          << text;
    }
  }
  EXPECT_TRUE(solution && dead_end);
}

// Where one square of the row below is promising, the probe takes it, with nothing left to chance:
// n = 4 from row 1, column 1 and row 2, column 4 (w = 4 · 2) has only row 3, column 2.
TEST(ProbeTexts, TheOnlyPromisingSquareIsTaken) {
  bool found = false;
  for (uint64_t seed = 1; seed <= 200 && !found; ++seed) {
    ProbeRandom random(seed);
    TreeProbe probe(4);
    probe.Look();
    probe.Choose(random);
    if (probe.columns()[1] != 1) continue;
    probe.Look();
    probe.Choose(random);
    if (probe.columns()[2] != 4) continue;
    probe.Look();
    found = true;
    EXPECT_EQ(probe_explanation_text(probe),
              "W wierszu 3 obiecujące jest tylko pole w kolumnie 2 (m = 1). Do oszacowania "
              "dochodzi w · n = 8 · 4 sprawdzonych i w · m = 8 · 1 obiecujących węzłów; próba "
              "przejdzie do tego pola.");
  }
  EXPECT_TRUE(found);
}

}  // namespace
