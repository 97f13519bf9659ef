/*
 * Checks random-probe estimates of the search tree's size and the Polish texts that explain them.
 * A probe alternates Look, which finds the m promising squares of the next row, and Choose, which
 * moves to one of them and multiplies the weight w by m. EstimateRun first lets one probe be
 * watched step by step and then runs the rest; its figures must equal those of plain probes drawn
 * from one generator with the same seed. The text tests follow small 4 × 4 probes whose numbers
 * can be worked by hand.
 */
#include "estimate_run.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "probe_pseudocode.h"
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
      // A look and a choice for each of the n rows, and one step more: at most 11 for n = 5.
      EXPECT_LE(steps, 2 * n + 1);
      EXPECT_EQ(run.estimate().checked.count(), 1u);
      // The rest is run in two calls, up to 500 and then 1000 of a thousand, to show that the
      // split does not change the figures. With a single probe the first call gets 0.
      run.Run(probes / 2);
      run.Run(probes);
      EXPECT_TRUE(run.done());
      // One generator serves all the probes, so each starts where the one before stopped drawing.
      // A new generator per probe would repeat the same probe.
      ProbeRandom random(7);
      TreeEstimate plain;
      for (uint64_t k = 0; k < probes; ++k) plain.Add(probe_tree(n, random));
      EXPECT_EQ(estimate_text(run.estimate(), probes, 7), estimate_text(plain, probes, 7));
      using Figure = EstimateRun::Figure;
      const auto& checked = run.curve(Figure::Checked);
      ASSERT_FALSE(checked.empty());
      EXPECT_EQ(checked.front().probes, 1u);
      EXPECT_EQ(checked.back().probes, probes);
      // Exact equality is meant: the same values added in the same order round the same way.
      EXPECT_EQ(checked.back().mean, plain.checked.mean());
      EXPECT_EQ(run.curve(Figure::Promising).back().mean, plain.promising.mean());
      EXPECT_EQ(run.curve(Figure::Solutions).back().error, plain.solutions.standard_error());
    }
  }
}

// One more probe, watched, continues the same random numbers: the figures are those of one probe
// more on the command line, and the first probes are kept with where they ended.
TEST(EstimateRun, OneMoreProbeIsWatchedAndAddedAsTheCommandLineWouldTakeIt) {
  EstimateRun run(8, 3, 5);
  run.Run(3);
  ASSERT_TRUE(run.done());
  run.WatchAnother();
  EXPECT_TRUE(run.watching());
  // The new probe stands at the root, so the run is not done again until it has been walked to its
  // end.
  EXPECT_EQ(run.shown().depth(), 0);
  EXPECT_FALSE(run.done());
  while (run.watching()) run.Step();
  EXPECT_TRUE(run.done());
  EXPECT_EQ(run.probes(), 4u);
  // Replayed from the seed, so the three probes already run are compared along with the one
  // watched.
  ProbeRandom random(5);
  TreeEstimate plain;
  ASSERT_EQ(run.taken().size(), 4u);
  for (const EstimateRun::Taken& taken : run.taken()) {
    const TreeProbe probe = finished_probe(8, random);
    plain.Add(probe.estimate());
    EXPECT_EQ(taken.depth, probe.depth());
    EXPECT_EQ(taken.weight, probe.weight());
    EXPECT_EQ(taken.figures.checked, probe.estimate().checked);
    // Only a probe that reaches the last row estimates solutions, and it estimates exactly its
    // weight; a dead end gives 0.
    EXPECT_EQ(taken.figures.solutions, taken.depth == 8 ? taken.weight : 0);
  }
  EXPECT_EQ(estimate_text(run.estimate(), 4, 5), estimate_text(plain, 4, 5));
  // A probe being watched is taken whole before the next one starts.
  run.WatchAnother();
  run.Step();
  run.WatchAnother();
  // The fifth probe had taken one step when the sixth was asked for: five are in the estimate, and
  // the sixth is counted among the probes but not yet added.
  EXPECT_EQ(run.estimate().checked.count(), 5u);
  EXPECT_EQ(run.probes(), 6u);

  EstimateRun many(8, 1000, 1);
  many.Run(1000);
  // The figures take in all the probes, but the list of single probes stops at its limit.
  EXPECT_EQ(many.taken().size(), EstimateRun::kKeptProbes);
}

TEST(EstimateRun, TheCurveHasAFewHundredPointsHoweverManyTheProbes) {
  EstimateRun run(8, 1'000'000, 1);
  run.Run(1'000'000);
  const auto& curve = run.curve(EstimateRun::Figure::Solutions);
  EXPECT_LT(curve.size(), 500u);
  // Strictly rising, so no probe count appears twice on the curve.
  for (size_t k = 1; k < curve.size(); ++k) ASSERT_GT(curve[k].probes, curve[k - 1].probes);
}

// The probe of n = 4 from seed 1 worked by hand: row 1 has m = 4, w = 4 at column 1, row 2
// has m = 2, w = 8 at column 3, and row 3 has none, which still adds w · n = 32 checked nodes.
TEST(ProbeTexts, AProbeWorkedByHand) {
  struct Step {
    const char* status;
    const char* explanation;
    const char* variables;
    const char* line;
  };
  const Step steps[] = {
      {"Próba losowa: korzeń, waga w = 1", "Próba zaczyna się w korzeniu, z wagą w = 1.",
       "w = 1\nsprawdzone = 1\nobiecujące = 1", "  węzeł := korzeń"},
      {"Próba losowa: korzeń, waga w = 1",
       "W wierszu 1 obiecujące są pola w kolumnach 1, 2, 3 i 4 (m = 4). Do sprawdzonych "
       "dochodzi w · n = 1 · 4 = 4 (razem 5), do obiecujących w · m = 1 · 4 = 4 (razem 5). Próba "
       "przejdzie do jednego z tych pól, wybranego losowo.",
       "w = 1, m = 4\nsprawdzone = 5\nobiecujące = 5", "    obiecujące := obiecujące + w · m"},
      {"Próba losowa: wiersz 1, kolumna 1, waga w = 4",
       "Próba losowo wybiera kolumnę 1 w wierszu 1; w mnoży się przez m = 4 i wynosi 4.",
       "w = 4, m = 4\nsprawdzone = 5\nobiecujące = 5", "    węzeł := losowe z obiecujących dzieci"},
      {"Próba losowa: wiersz 1, kolumna 1, waga w = 4",
       "W wierszu 2 obiecujące są pola w kolumnach 3 i 4 (m = 2). Do sprawdzonych dochodzi "
       "w · n = 4 · 4 = 16 (razem 21), do obiecujących w · m = 4 · 2 = 8 (razem 13). Próba "
       "przejdzie do jednego z tych pól, wybranego losowo.",
       "w = 4, m = 2\nsprawdzone = 21\nobiecujące = 13", "    obiecujące := obiecujące + w · m"},
      {"Próba losowa: wiersz 2, kolumna 3, waga w = 8",
       "Próba losowo wybiera kolumnę 3 w wierszu 2; w mnoży się przez m = 2 i wynosi 8.",
       "w = 8, m = 2\nsprawdzone = 21\nobiecujące = 13",
       "    węzeł := losowe z obiecujących dzieci"},
      {"Próba losowa: wiersz 2, kolumna 3, waga w = 8",
       "Żadne z 4 pól wiersza 3 nie jest obiecujące (m = 0), ale wszystkie zostały sprawdzone: "
       "do sprawdzonych dochodzi w · n = 8 · 4 = 32 (razem 53), do obiecujących w · m = 8 · 0 = "
       "0 (razem 13). Próba kończy się bez rozwiązania. Oszacowanie z tej próby: sprawdzone 53, "
       "obiecujące 13, rozwiązania 0.",
       "w = 8, m = 0\nsprawdzone = 53\nobiecujące = 13\nrozwiązania = 0",
       "    jeżeli m = 0: rozwiązania := 0; zakończ"},
  };
  EstimateRun run(4, 1, 1);
  // The texts are compared before each Step, so the first entry is the root before its row is
  // looked at. The sixth Step comes after the dead end and ends the watching.
  for (const Step& step : steps) {
    const TreeProbe& probe = run.shown();
    EXPECT_EQ(probe_status_text(probe), step.status);
    EXPECT_EQ(probe_explanation_text(probe), step.explanation);
    EXPECT_EQ(probe_variables_text(probe), step.variables);
    const PseudocodeStep lit = probe_pseudocode_step(probe);
    EXPECT_EQ(probe_pseudocode_lines()[lit.last], step.line) << step.status;
    EXPECT_EQ(lit.ran.back(), lit.last);
    // A child chosen multiplies the weight first.
    if (step.line == std::string("    węzeł := losowe z obiecujących dzieci")) {
      const auto& lines = probe_pseudocode_lines();
      const size_t weight =
          size_t(std::find(lines.begin(), lines.end(), "    w := w · m   ▹ mprod") - lines.begin());
      EXPECT_NE(std::find(lit.ran.begin(), lit.ran.end(), weight), lit.ran.end()) << step.status;
    }
    run.Step();
  }
  EXPECT_FALSE(run.watching());
  // Checked is 1 + 4 + 16 + 32 = 53 and promising 1 + 4 + 8 + 0 = 13; with a single probe the mean
  // is that probe's figure.
  EXPECT_EQ(run.estimate().checked.mean(), 53);
  EXPECT_EQ(run.estimate().promising.mean(), 13);
}

// Every seed ends either at a solution, which estimates w solutions, or at a dead end.
TEST(ProbeTexts, EveryProbeEndsAtASolutionOrADeadEnd) {
  // Both flags must be set by the end, so that neither branch below goes untested over the twenty
  // seeds.
  bool solution = false, dead_end = false;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    ProbeRandom random(seed);
    TreeProbe walk(4);
    // Look comes before each Choose, as the choice is made among the squares it found. The final
    // Look is the one after which done() holds.
    for (walk.Look(); !walk.done(); walk.Look()) walk.Choose(random);
    const std::string text = probe_explanation_text(walk);
    const ProbeEstimate& e = walk.estimate();
    char figures[120];
    std::snprintf(figures, sizeof figures,
                  " Oszacowanie z tej próby: sprawdzone %.0f, obiecujące %.0f, rozwiązania %.0f.",
                  e.checked, e.promising, e.solutions);
    EXPECT_TRUE(text.ends_with(figures)) << text;
    if (walk.depth() == 4) {
      // The weight is 4 for either solution of 4 × 4: row 1 offers four squares, and after column
      // 2 or 3 each later row offers just one, so w = 4 · 1 · 1 · 1.
      solution = true;
      EXPECT_TRUE(
          text.starts_with("Próba doszła do rozwiązania z wagą w = 4, więc szacuje liczbę "
                           "rozwiązań na 4."))
          << text;
      EXPECT_EQ(probe_pseudocode_lines()[probe_pseudocode_step(walk).last],
                "      rozwiązania := w; zakończ");
    } else {
      dead_end = true;
      // The probe's depth is the last row with a queen, so the row without promising squares is
      // the next one.
      EXPECT_TRUE(text.starts_with("Żadne z 4 pól wiersza " + std::to_string(walk.depth() + 1) +
                                   " nie jest obiecujące (m = 0)"))
          << text;
    }
  }
  EXPECT_TRUE(solution && dead_end);
}

// Where one square of the row below is promising, the probe takes it, with nothing left to chance:
// n = 4 from row 1, column 1 and row 2, column 4 (w = 4 · 2) has only row 3, column 2.
TEST(ProbeTexts, TheOnlyPromisingSquareIsTaken) {
  // Seeds are tried until one takes this path. Row 1 has four choices and row 2 then has two, so
  // about one seed in eight does.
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
    // In row 3 columns 1 and 4 are taken and column 3 is on a diagonal, which leaves column 2. The
    // totals are 1 + 4 + 16 + 32 = 53 checked and 1 + 4 + 8 + 8 = 21 promising.
    probe.Look();
    found = true;
    EXPECT_EQ(probe_explanation_text(probe),
              "W wierszu 3 obiecujące jest tylko pole w kolumnie 2 (m = 1). Do sprawdzonych "
              "dochodzi w · n = 8 · 4 = 32 (razem 53), do obiecujących w · m = 8 · 1 = 8 (razem "
              "21). Próba przejdzie do tego pola bez losowania, a w się nie zmieni.");
    probe.Choose(random);
    EXPECT_EQ(probe_explanation_text(probe),
              "Próba przechodzi do jedynego obiecującego pola: wybiera kolumnę 2 w wierszu 3 bez "
              "losowania. Przy m = 1 waga w się nie zmienia i wynosi 8.");
  }
  EXPECT_TRUE(found);
}

// The window writes large figures with their thousands apart, the command line plainly.
TEST(NumberTexts, ThousandsApartInTheWindowOnly) {
  // Four digits stay together and grouping starts at five. The separator is a no-break space, so a
  // number cannot be split between two lines.
  const std::pair<uint64_t, const char*> cases[] = {
      {0, "0"},
      {2680, "2680"},
      {15721, "15\u00A0721"},
      {4968057848, "4\u00A0968\u00A0057\u00A0848"},
      {UINT64_MAX, "18\u00A0446\u00A0744\u00A0073\u00A0709\u00A0551\u00A0615"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(grouped(value), text) << value;
  // A fractional figure is rounded to the nearest whole number before it is grouped.
  EXPECT_EQ(grouped(15720.6), "15\u00A0721");
  EXPECT_EQ(whole_text(uint64_t(15721), Digits::Plain), "15721");
  TreeEstimate estimate;
  // Two values give their midpoint as the mean and half their distance as the standard error:
  // 15000 and 16000 make 15500 ± 500.
  estimate.Add({15000, 2000, 90});
  estimate.Add({16000, 2100, 110});
  EXPECT_EQ(estimate_text(estimate, 2, 1, Digits::Grouped),
            "Próby: 2, ziarno: 1\nSprawdzone: 15\u00A0500 ± 500\nObiecujące: 2050 ± 50\n"
            "Rozwiązania: 100 ± 10\n");
}

}  // namespace
