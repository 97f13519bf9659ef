/*
 * Checks how the figures of a run are written and how its time is worked out from the performance
 * counter. Most texts take the decimal separator as an argument, while the locale tests go through
 * a stored one that follows the environment only after reread_decimal_separator. The environment
 * and the counter source belong to the whole process, so a test that changes them affects later
 * ones unless it puts them back.
 */
#include "run_texts.h"

#include <gtest/gtest.h>

#include "decimal_separator.h"
#include "exceptions.h"
#include "method_texts.h"
#include "number_texts.h"
#include "performance_counter.h"
#include "probe_texts.h"
#include "run_timing.h"

namespace {

TEST(RunTexts, TotalNodesOfTheTree) {
  // Up to 15 digits a total is written whole, which holds to n = 13. From n = 14 it keeps 15
  // significant digits and an exponent, with trailing zeros dropped, as for n = 18.
  const char* totals[] = {"341",
                          "3906",
                          "55987",
                          "960800",
                          "19173961",
                          "435848050",
                          "11111111111",
                          "313842837672",
                          "9726655034461",
                          "328114698808274",
                          "1.19667765813702E16",
                          "4.69172025408064E17",
                          "1.96765270119569E19",
                          "8.78942778254233E20",
                          "4.1660902667961E22",
                          "2.08833185875255E24"};
  for (int n = 4; n <= 19; ++n) EXPECT_EQ(total_text(n, '.'), totals[n - 4]) << n;
  EXPECT_EQ(total_text(14, ','), "1,19667765813702E16");
}

TEST(RunTexts, Durations) {
  // Three decimals, rounded: 0.0005f is stored slightly above one half of a thousandth, so it goes
  // up.
  const std::pair<float, const char*> cases[] = {
      {0.0123f, "0.012 sek."}, {1234.5678f, "1234.568 sek."}, {0.0f, "0.000 sek."},
      {0.0004f, "0.000 sek."}, {0.0005f, "0.001 sek."},       {0.0006f, "0.001 sek."}};
  for (auto [seconds, text] : cases) EXPECT_EQ(duration_text(seconds, '.'), text) << seconds;
  EXPECT_EQ(duration_text(0.0123f, ','), "0,012 sek.");
}

TEST(RunTexts, FiguresOfARun) {
  struct Case {
    long double checked;
    int64_t promising, solutions;
    const char *checked_text, *non_promising;
  };
  // Checked nodes are the root and n children of each promising node that is not a solution: 1 + 8
  // · (2057 - 92) = 15721 for n = 8. Taking away the promising ones leaves 13664.
  const Case cases[] = {
      {15721, 2057, 92, "15721", "13664"},
      {18022684657, 1141190303, 14772512, "18022684657", "16881494354"},
      {1 + 17.0L * (8017021932 - 95815104), 8017021932, 95815104, "134660516077", "126643494145"},
      {1 + 18.0L * (59365844491 - 666090624), 59365844491, 666090624, "1056595569607",
       "997229725116"},
      {1 + 19.0L * (461939618824 - 4968057848), 461939618824, 4968057848, "8682459658545",
       "8220520039721"},
  };
  for (const Case& c : cases) {
    const std::string checked = checked_text(c.checked, ',');
    EXPECT_EQ(checked, c.checked_text);
    EXPECT_EQ(non_promising_text(checked, c.promising, ','), c.non_promising);
    EXPECT_EQ(count_text(c.promising), std::to_string(c.promising));
    EXPECT_EQ(count_text(c.solutions), std::to_string(c.solutions));
  }
  EXPECT_EQ(count_text(-5), "-5");
}

TEST(RunTexts, PolishLocaleSeparator) {
  // Needs the Polish locale installed, because an unknown locale falls back to the point, as the
  // third line shows.
  EXPECT_EQ(locale_decimal_separator("pl_PL.UTF-8"), ',');
  EXPECT_EQ(locale_decimal_separator("C"), '.');
  EXPECT_EQ(locale_decimal_separator("no_SUCH.locale"), '.');

  setenv("LC_ALL", "pl_PL.UTF-8", 1);
  reread_decimal_separator();
  EXPECT_EQ(decimal_separator(), ',');
  EXPECT_EQ(duration_text(0.0123f, decimal_separator()), "0,012 sek.");
  // LC_ALL outranks LANG, so it has to go before LANG can have an effect.
  unsetenv("LC_ALL");
  setenv("LANG", "C", 1);
  reread_decimal_separator();
  EXPECT_EQ(decimal_separator(), '.');
}

// The step window writes a count, an estimate and a time one way whatever the locale; the
// command line's estimate takes the locale's separator.
TEST(RunTexts, TheWindowsNumbersTakeNoLocale) {
  for (const char* locale : {"C", "pl_PL.UTF-8"}) {
    SCOPED_TRACE(locale);
    setenv("LC_ALL", locale, 1);
    reread_decimal_separator();
    EXPECT_EQ(whole_text(uint64_t(15721), Digits::Grouped), "15\u00A0721");
    EXPECT_EQ(error_text(2.34, 10, Digits::Grouped), " ± 2,3");
    EXPECT_EQ(error_text(0.456, 10, Digits::Grouped), " ± 0,46");
    EXPECT_EQ(readable_count(19173961), "1,92\u00A0·\u00A010⁷");
    EXPECT_EQ(time_of_checks(123, 10), "12,3 s");
    // Digits::Plain is the form that follows the locale, so its expected text is built with the
    // current separator.
    EXPECT_EQ(error_text(2.34, 10, Digits::Plain), std::string(" ± 2") + decimal_separator() + "3");
  }
  unsetenv("LC_ALL");
  reread_decimal_separator();
}

struct FixedCounter : PerformanceCounterSource {
  int64_t freq, ticks;
  FixedCounter(int64_t f, int64_t t) : freq(f), ticks(t) {}
  int64_t frequency() override { return freq; }
  int64_t counter() override { return ticks; }
};

TEST(RunTiming, CounterFrequencyOfZero) {
  EXPECT_FLOAT_EQ(seconds_of(1234567, 1000000), 1.234567f);
  try {
    seconds_of(5, 0);
    ADD_FAILURE();
  } catch (const EZeroDivide& e) {
    EXPECT_EQ(e.Message, "Floating point division by zero");
  }
  // Zero ticks over a zero frequency is an invalid operation, not a division by zero, and raises a
  // different exception.
  try {
    seconds_of(0, 0);
    ADD_FAILURE();
  } catch (const EInvalidOp& e) {
    EXPECT_EQ(e.Message, "Invalid floating point operation");
  }

  FixedCounter broken(0, 42);
  // The source is a local object, so the previous one must be back before the test returns. The
  // checks in between are EXPECT, which do not leave early.
  PerformanceCounterSource* previous = set_performance_counter_source(&broken);
  int64_t frequency = -1, start = -1;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  EXPECT_EQ(frequency, 0);
  EXPECT_EQ(start, 42);
  set_performance_counter_source(previous);
  QueryPerformanceFrequency(&frequency);
  EXPECT_EQ(frequency, 1'000'000'000);
}

}  // namespace
