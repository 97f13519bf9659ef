#include "tree_estimate.h"

#include <gtest/gtest.h>

#include <cmath>

#include "decimal_separator.h"
#include "known_boards.h"
#include "probe_texts.h"

namespace {

TEST(TreeEstimate, TheSameSeedGivesTheSameFigures) {
  for (int n : {4, 8, 19}) {
    ProbeRandom a(7), b(7), c(8);
    bool differs = false;
    for (int k = 0; k < 1000; ++k) {
      const ProbeEstimate x = probe_tree(n, a), y = probe_tree(n, b), z = probe_tree(n, c);
      ASSERT_EQ(x.checked, y.checked);
      ASSERT_EQ(x.promising, y.promising);
      ASSERT_EQ(x.solutions, y.solutions);
      differs = differs || x.checked != z.checked;
    }
    EXPECT_TRUE(differs) << "another seed, other probes";
  }
}

TEST(TreeEstimate, EveryProbeKeepsTheIdentityOfTheTree) {
  // As in the tree itself: every node checked but the root is a child of a promising node that
  // is no solution.
  ProbeRandom random(1);
  for (int n = 4; n <= 19; ++n)
    for (int k = 0; k < 2000; ++k) {
      const ProbeEstimate p = probe_tree(n, random);
      const double identity = 1 + n * (p.promising - p.solutions);
      ASSERT_LE(std::abs(p.checked - identity), 1e-12 * p.checked) << n;
      ASSERT_GE(p.promising, 1);
    }
}

TEST(TreeEstimate, TheMeansApproachTheExactCounts) {
  for (int n = 6; n <= 12; ++n) {
    SCOPED_TRACE(n);
    const KnownBoard& known = known_board(n);
    ProbeRandom random(20261216);
    TreeEstimate estimate;
    for (int k = 0; k < 20000; ++k) estimate.Add(probe_tree(n, random));
    const auto within = [](const RunningMean& mean, double exact) {
      return std::abs(mean.mean() - exact) <= 4 * mean.standard_error();
    };
    EXPECT_TRUE(within(estimate.checked, double(known.checked())))
        << estimate.checked.mean() << " ± " << estimate.checked.standard_error();
    EXPECT_TRUE(within(estimate.promising, double(known.promising)))
        << estimate.promising.mean() << " ± " << estimate.promising.standard_error();
    EXPECT_TRUE(within(estimate.solutions, double(known.solutions)))
        << estimate.solutions.mean() << " ± " << estimate.solutions.standard_error();
    EXPECT_GT(estimate.checked.standard_error(), 0);
  }
}

TEST(TreeEstimate, RunningMeanAndStandardError) {
  RunningMean mean;
  EXPECT_EQ(mean.standard_error(), 0);
  for (double v : {2.0, 4.0, 4.0, 4.0, 5.0, 5.0, 7.0, 9.0}) mean.Add(v);
  EXPECT_EQ(mean.count(), 8u);
  EXPECT_DOUBLE_EQ(mean.mean(), 5);
  // The sample variance is 32 / 7.
  EXPECT_DOUBLE_EQ(mean.standard_error(), std::sqrt(32.0 / 7.0 / 8.0));
}

// The text with the locale's decimal separator in place of each ".".
std::string in_locale(std::string text) {
  for (char& c : text)
    if (c == '.') c = decimal_separator();
  return text;
}

// "± S" is the standard error of the mean, the spread over the square root of the probes: probes
// of 10, 20, 30 and 40 nodes have a spread of 12.9 and a standard error of 6.45. One probe has no
// spread to tell, so no error is written after it.
TEST(TreeEstimate, TheTextGivesTheStandardErrorOfTheMean) {
  TreeEstimate estimate;
  estimate.Add(ProbeEstimate{10, 4, 0});
  EXPECT_EQ(estimate_text(estimate, 1, 7),
            "Próby: 1, ziarno: 7\nSprawdzone: 10\nObiecujące: 4\nRozwiązania: 0\n");
  for (double checked : {20.0, 30.0, 40.0}) estimate.Add(ProbeEstimate{checked, 4, 0});
  EXPECT_EQ(estimate_text(estimate, 4, 7),
            in_locale("Próby: 4, ziarno: 7\nSprawdzone: 25 ± 6.5\nObiecujące: 4 ± 0\nRozwiązania: "
                      "0 ± 0\n"));
}

TEST(TreeEstimate, TheErrorToTwoSignificantDigits) {
  const std::pair<double, const char*> cases[] = {
      {240.4, " ± 240"}, {1234, " ± 1200"}, {76.4, " ± 76"},      {10, " ± 10"},
      {6.45, " ± 6.5"},  {1.04, " ± 1.0"},  {0.0213, " ± 0.021"}, {0, " ± 0"}};
  for (const auto& [error, text] : cases) EXPECT_EQ(error_text(error, 2), in_locale(text)) << error;
  EXPECT_EQ(error_text(5, 1), "");
}

// Another seed, other probes; the same seed, the same ones.
TEST(TreeEstimate, TheSeedChoosesTheProbes) {
  const auto figures = [](uint64_t seed) {
    ProbeRandom random(seed);
    TreeEstimate estimate;
    for (int k = 0; k < 200; ++k) estimate.Add(probe_tree(12, random));
    return estimate_text(estimate, 200, seed).substr(estimate_text(estimate, 200, seed).find('\n'));
  };
  EXPECT_EQ(figures(42), figures(42));
  EXPECT_NE(figures(42), figures(43));
}

}  // namespace
