/*
 * Checks the wording and arithmetic of progress messages: clock texts, the estimate of the seconds
 * left, and the Polish phrases built from both.
 */
#include "progress_text.h"

#include <gtest/gtest.h>

#include "progress_texts.h"

namespace {

TEST(ProgressText, Clocks) {
  // Seconds are rounded before they are split, so 59.6 becomes 60 and shows 1:00. Hours appear
  // from 3600 on, and negative times count as zero.
  const std::pair<double, const char*> cases[] = {
      {0, "0:00"},    {7, "0:07"},       {7.4, "0:07"},     {7.5, "0:08"},     {59.6, "1:00"},
      {754, "12:34"}, {3599.4, "59:59"}, {3600, "1:00:00"}, {3723, "1:02:03"}, {-3, "0:00"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(clock_text(seconds), text) << seconds;
}

TEST(ProgressText, TimeLeftFromThePartGainedSinceWatchingBegan) {
  struct Case {
    double start, now, elapsed;
    std::optional<double> left;
  };
  // The estimate is elapsed * (1 - now) / (now - start); from 0.5 to 0.52 in 60 s that gives 60 *
  // 0.48 / 0.02 = 1440 s.
  const Case cases[] = {
      {0.0, 0.25, 10, 30},              // a quarter in 10 s: three more quarters
      {0.5, 0.75, 10, 10},              // half was done before: a quarter gained in 10 s
      {0.0, 0.5, 0.99, std::nullopt},   // below a second
      {0.2, 0.2099, 60, std::nullopt},  // below a percent gained
      {0.5, 0.52, 60, 60 * 0.48 / 0.02},
      {0.0, 1.0, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " " << c.now << " " << c.elapsed);
    const std::optional<double> left = seconds_left(c.start, c.now, c.elapsed);
    // Must stop the test on a mismatch, since c.left is dereferenced below.
    ASSERT_EQ(left.has_value(), c.left.has_value());
    if (left) {
      EXPECT_NEAR(*left, *c.left, 1e-6);
    }
  }
}

TEST(ProgressText, Words) {
  EXPECT_EQ(elapsed_text(72), "Upłynęło 1:12");
  EXPECT_EQ(left_text(65), "Pozostało około 1:05");
  EXPECT_EQ(left_text(std::nullopt), "Pozostało: …");
}

}  // namespace
