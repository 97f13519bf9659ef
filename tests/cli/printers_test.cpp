#include "printers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "arguments.h"

namespace {

// The figures of a run of n, in text and in JSON, from the same search and the same time.
struct Printed {
  std::string text, json;
};
Printed print_run(int32_t n, float seconds) {
  CliSearch search;
  search.n = n;
  search.prepare_re_run(0);
  search.krolowe(0);
  const RunExtras extras = run_extras(search, true, false, false);
  testing::internal::CaptureStdout();
  print_figures(search, 1, seconds, extras);
  Printed printed;
  printed.text = testing::internal::GetCapturedStdout();
  // The duration line takes the locale's decimal separator.
  for (char& c : printed.text)
    if (c == ',') c = '.';
  testing::internal::CaptureStdout();
  print_json(search, 1, seconds, extras);
  printed.json = testing::internal::GetCapturedStdout();
  return printed;
}

double after(const std::string& text, const std::string& key) {
  const size_t at = text.find(key);
  EXPECT_NE(at, std::string::npos) << key;
  return at == std::string::npos ? -1 : std::strtod(text.c_str() + at + key.size(), nullptr);
}

TEST(CliPrinters, TheJsonDurationIsTheDurationLinesInSeconds) {
  for (float seconds : {0.012f, 1.5f, 75.25f}) {
    const Printed printed = print_run(6, seconds);
    const double line = after(printed.text, "Czas trwania symulacji: ");
    EXPECT_NEAR(after(printed.json, "\"duration_s\": "), line, 1e-3 + line * 1e-6) << seconds;
    EXPECT_NEAR(line, seconds, 1e-3 + seconds * 1e-6);
  }
}

TEST(CliPrinters, TheExtraFiguresAgreeInTextAndJson) {
  const Printed printed = print_run(8, 0.5f);
  EXPECT_EQ(after(printed.text, "Rozwiązania podstawowe: "), 12);
  EXPECT_EQ(after(printed.json, "\"fundamental\": "), 12);
  EXPECT_EQ(after(printed.text, "Niezmienne przy obrocie o 180°: "),
            after(printed.json, "\"half_turn_symmetric\": "));
}

TEST(CliArguments, OneNumberParserForEveryOption) {
  const struct {
    std::vector<const char*> argv;
    std::string error;
  } cases[] = {
      {{"krolowe-cli", "3"}, "N musi być liczbą od 4 do 19"},
      {{"krolowe-cli", "+8"}, "N musi być liczbą od 4 do 19"},
      {{"krolowe-cli", "8", "0"}, "K musi być liczbą od 1 wzwyż"},
      {{"krolowe-cli", "8", "9223372036854775808"}, "K musi być liczbą od 1 wzwyż"},
      {{"krolowe-cli", "8", "--wezel", " 5"}, "numer węzła K musi być dodatnią liczbą całkowitą"},
      {{"krolowe-cli", "8", "--oszacuj", "1000000001"},
       "P musi mieścić się w zakresie od 1 do 1000000000"},
      {{"krolowe-cli", "8", "--oszacuj", "5", "--ziarno", "18446744073709551616"},
       "S musi mieścić się w zakresie od 1 do 18446744073709551615"},
      {{"krolowe-cli", "5", "--numer", "1", "3", "5", "2", "6"},
       "po --numer podaj 5 kolumn od 1 do 5"},
  };
  for (const auto& c : cases) {
    const ParsedArguments parsed = parse_arguments(int(c.argv.size()), c.argv.data());
    EXPECT_FALSE(parsed.arguments) << c.error;
    EXPECT_EQ(parsed.error, c.error);
  }
  const char* const estimate[] = {"krolowe-cli", "12", "--oszacuj", "500", "--ziarno", "43"};
  const ParsedArguments parsed = parse_arguments(6, estimate);
  ASSERT_TRUE(parsed.arguments);
  EXPECT_EQ(parsed.arguments->command, Command::Estimate);
  EXPECT_EQ(parsed.arguments->probes, 500u);
  EXPECT_EQ(parsed.arguments->seed, 43u);
}

}  // namespace
