/*
 * Checks a list that holds texts and ranges of consecutive numbers under one common index, and the
 * rule that ends error messages with a full stop. Prefix searches must return the lowest matching
 * index, or -1 when nothing matches.
 */
#include "item_list.h"

#include <gtest/gtest.h>

#include "error_text.h"

namespace {

TEST(ItemList, NumbersAreStoredAsRuns) {
  ItemList items;
  for (int k = 1; k <= 92; ++k) items.Add(std::to_string(k));
  EXPECT_EQ(items.Count(), 92);
  EXPECT_EQ(items[0], "1");
  EXPECT_EQ(items[91], "92");
  struct Case {
    const char* prefix;
    int64_t index;
  };
  // "1" gives 0 although "10" to "19" match as well, and an empty prefix matches the first entry.
  for (Case c : {Case{"9", 8}, Case{"92", 91}, Case{"93", -1}, Case{"1", 0}, Case{"10", 9},
                 Case{"0", -1}, Case{"x", -1}, Case{"", 0}}) {
    EXPECT_EQ(items.FindPrefix(c.prefix), c.index) << c.prefix;
  }
}

TEST(ItemList, BillionsOfEntries) {
  ItemList items;
  items.AddNumbers(1, 1000);
  // The second argument is a count, not an end: 1001 onwards for 4968056848 entries ends at
  // 4968057848.
  items.AddNumbers(1001, 4968057848 - 1000);
  EXPECT_EQ(items.Count(), 4968057848);
  EXPECT_EQ(items[4968057847], "4968057848");
  EXPECT_EQ(items.FindPrefix("4968057848"), 4968057847);
  EXPECT_EQ(items.FindPrefix("4968057849"), -1);  // above the last entry
  EXPECT_EQ(items.FindPrefix("49680578"), 49680577);
  EXPECT_EQ(items.FindPrefix("5"), 4);
}

TEST(ItemList, MixedEntriesKeepTheirOrder) {
  ItemList items;
  items.Add("Alpha");
  items.AddNumbers(1, 3);
  items.Add("beta");
  items.Add("07");
  EXPECT_EQ(items.Count(), 6);
  EXPECT_EQ(items[1], "1");
  EXPECT_EQ(items[4], "beta");
  // Letter case is ignored, so "B" finds "beta".
  EXPECT_EQ(items.FindPrefix("B"), 4);
  EXPECT_EQ(items.FindPrefix("aL"), 0);
  EXPECT_EQ(items.FindPrefix("0"), 5);
  items.Clear();
  EXPECT_EQ(items.Count(), 0);
  EXPECT_EQ(items.FindPrefix("1"), -1);
}

TEST(ErrorText, FullStopAfterALastCharacterAboveTheFullStop) {
  // Character codes decide: "/" (47) lies just above the full stop (46) and gets one, while ",",
  // ")" and the blank lie below.
  const std::pair<const char*, const char*> cases[] = {
      {"Cannot open file x.bmp", "Cannot open file x.bmp."},
      {"code 7", "code 7."},
      {"(note)", "(note)"},
      {"done.", "done."},
      {"blank ", "blank "},
      {"comma,", "comma,"},
      {"", ""},
      {"slash/", "slash/."}};
  for (auto [message, text] : cases) EXPECT_EQ(error_box_text(message), text) << message;
}

}  // namespace
