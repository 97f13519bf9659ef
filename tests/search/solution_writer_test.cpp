#include "solution_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "walk_solutions.h"

namespace {

TEST(SolutionWriter, EverySolutionInTheWalksOrder) {
  // From n = 11 on, some nodes have enough solutions to be sorted by buckets.
  for (int n = 4; n <= 13; ++n) {
    SCOPED_TRACE(n);
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    ASSERT_TRUE(write_all_solutions(n, out));
    std::rewind(out);
    std::string written;
    for (int c; (c = std::fgetc(out)) != EOF;) written += char(c);
    std::fclose(out);

    std::string expected;
    std::vector<int> columns;
    std::vector<std::vector<int>> solutions;
    solutions_by_walk(n, columns, solutions);
    for (size_t k = 0; k < solutions.size(); ++k) {
      expected += std::to_string(k + 1) + ":";
      for (int c : solutions[k]) expected += " " + std::to_string(c);
      expected += "\n";
    }
    EXPECT_EQ(written, expected);
  }
}

// A failed write stops the workers, however far ahead they are, and says so.
TEST(SolutionWriter, AFailedWriteEndsTheWriting) {
  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  for (int n : {8, 14}) EXPECT_FALSE(write_all_solutions(n, full)) << n;
  std::fclose(full);
}

}  // namespace
