#include "presenters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "estimate_run.h"
#include "search_recorder.h"

namespace {

struct Session {
  explicit Session(int32_t n)
      : session(
            tables, [this](int32_t size) { return tables.count_table(size); }, n) {
    session.SetSize(n);
  }
  SearchRecorder<FastSearch> tables;
  StepSession session;
};

// The lines a step lights lie in the listing shown beside it, for every kind and many places.
void expect_listing_fits(const PlaceView& view, const std::string& where) {
  ASSERT_NE(view.listing.lines, nullptr) << where;
  const size_t lines = view.listing.lines->size();
  EXPECT_LT(view.listing.step.last, lines) << where;
  for (size_t line : view.listing.step.ran) EXPECT_LT(line, lines) << where;
  EXPECT_FALSE(view.listing.name.empty()) << where;
}

TEST(Presenters, EachKindShowsItsOwnListingCountersAndEnds) {
  Session s(5);
  TreeScenes scenes;
  const struct {
    SearchMethod method;
    const char* status;   // how the place's line begins
    const char* listing;  // the first line of its listing
  } kinds[] = {{SearchMethod::Backtracking, "Węzeł ", "królowe(i):"},
               {SearchMethod::WholeTree, "Węzeł ", "wszystkie(i):"},
               {SearchMethod::Arrangements, "Ustawienie ", "permutacje():"}};
  std::vector<const std::vector<std::string>*> listings;
  for (const auto& kind : kinds) {
    s.session.SetMethod(kind.method);
    for (int step = 0; step < 120 && !s.session.at_end(); ++step) {
      const PlaceView view = present_place({s.session}, scenes, 1e9);
      const std::string where = std::string(kind.status) + std::to_string(step);
      expect_listing_fits(view, where);
      EXPECT_EQ(view.listing.lines->front(), kind.listing) << where;
      EXPECT_EQ(view.status.rfind(kind.status, 0), 0u) << view.status;
      ASSERT_TRUE(view.counters && view.ends && view.symmetry) << where;
      EXPECT_EQ(view.ends->at_start, step == 0) << where;
      s.session.Step(true);
    }
    listings.push_back(present_place({s.session}, scenes, 1e9).listing.lines);
  }
  // A probe: its own listing and variables, and nothing of the walk's counters or ends.
  EstimateRun run(5, 3, 1);
  for (int step = 0; step < 20 && run.watching(); ++step, run.Step()) {
    const PlaceView view = present_place({s.session, &run.shown()}, scenes, 1e9);
    expect_listing_fits(view, "probe " + std::to_string(step));
    EXPECT_EQ(view.status.rfind("Próba losowa", 0), 0u) << view.status;
    EXPECT_FALSE(view.counters || view.ends || view.symmetry);
    EXPECT_TRUE(view.tree.probe);
    listings.push_back(view.listing.lines);
  }
  // Every listing a place may show is among those its panel takes the room of.
  const auto every = every_listing();
  for (const auto* lines : listings)
    EXPECT_NE(std::find(every.begin(), every.end(), lines), every.end());
}

}  // namespace
