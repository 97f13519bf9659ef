/*
 * Feeds thread_count texts at and just past both limits, and malformed ones, expecting no value
 * for those it must refuse.
 */
#include "worker_threads.h"

#include <gtest/gtest.h>

namespace {

TEST(WorkerThreads, ANumberFromOneTo1024AndNothingElse) {
  // The last text is 2^64 + 1, which would pass for 1 if parsing wrapped round in 64 bits.
  const struct {
    const char* text;
    std::optional<unsigned> threads;
  } cases[] = {{"1", 1},
               {"2", 2},
               {"1024", 1024},
               {"0", std::nullopt},
               {"1025", std::nullopt},
               {"-1", std::nullopt},
               {"+2", std::nullopt},
               {" 2", std::nullopt},
               {"2 ", std::nullopt},
               {"2x", std::nullopt},
               {"abc", std::nullopt},
               {"", std::nullopt},
               {"18446744073709551617", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(thread_count(c.text), c.threads) << c.text;
}

}  // namespace
