#include "solution_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "walk_solutions.h"

namespace {

// The text cut into its lines.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
    at = end == std::string::npos ? text.size() : end + 1;
  }
  return lines;
}

// Fails cheaply on a large output: the counts of lines, then the first line that differs.
void expect_same_lines(const std::string& written, const std::string& expected) {
  const std::vector<std::string> got = lines_of(written), want = lines_of(expected);
  EXPECT_EQ(got.size(), want.size()) << "lines written";
  for (size_t k = 0; k < std::min(got.size(), want.size()); ++k)
    if (got[k] != want[k]) {
      ADD_FAILURE() << "line " << k + 1 << ": \"" << got[k] << "\", expected \"" << want[k] << "\"";
      return;
    }
  EXPECT_TRUE(written.empty() || written.back() == '\n') << "the last line ends";
}

TEST(SolutionWriter, EverySolutionInTheWalksOrder) {
  // From n = 11 on, some nodes have enough solutions to be sorted by buckets.
  for (int n = 4; n <= 13; ++n) {
    SCOPED_TRACE(n);
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(write_all_solutions(n, out), 0);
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
    expect_same_lines(written, expected);
  }
}

// A failed write stops the workers, however far ahead they are, and says why.
TEST(SolutionWriter, AFailedWriteEndsTheWriting) {
  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  for (int n : {8, 14}) EXPECT_EQ(write_all_solutions(n, full), ENOSPC) << n;
  std::fclose(full);
}

}  // namespace
