#include "solution_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "step_walk.h"

namespace {

TEST(SolutionWriter, EverySolutionInTheWalksOrder) {
  for (int n = 4; n <= 10; ++n) {
    SCOPED_TRACE(n);
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    ASSERT_TRUE(write_all_solutions(n, out));
    std::rewind(out);
    std::string written;
    for (int c; (c = std::fgetc(out)) != EOF;) written += char(c);
    std::fclose(out);

    std::string expected;
    const SubtreeSizes sizes(n, nullptr);
    StepWalk walk(n);
    while (walk.NextSolution(sizes)) {
      expected += std::to_string(walk.solutions()) + ":";
      for (int r = 1; r <= n; ++r) expected += " " + std::to_string(walk.columns()[r]);
      expected += "\n";
    }
    EXPECT_EQ(written, expected);
  }
}

}  // namespace
