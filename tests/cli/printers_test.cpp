/*
 * Holds the command-line program's two forms of output against each other, and its argument parser
 * against fixed command lines. One search is printed twice, as text and as JSON, and a number is
 * picked out of either by the label in front of it, so no JSON parser is needed. The parser tests
 * run no search: they hand over a built argument list and look at the result, which carries either
 * the arguments or a message.
 */
#include "printers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "arguments.h"
#include "walk_kinds.h"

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
  // GoogleTest captures stdout once at a time, so the text has to be fetched before the capture
  // for the JSON starts.
  testing::internal::CaptureStdout();
  print_json(search, 1, seconds, extras);
  printed.json = testing::internal::GetCapturedStdout();
  return printed;
}

// The number right behind the first occurrence of the key. strtod skips blanks and stops at the
// first character that cannot belong to a number, so a unit or a JSON comma after it does no harm.
// A missing key fails the test without ending it and gives -1.
double after(const std::string& text, const std::string& key) {
  const size_t at = text.find(key);
  EXPECT_NE(at, std::string::npos) << key;
  return at == std::string::npos ? -1 : std::strtod(text.c_str() + at + key.size(), nullptr);
}

TEST(CliPrinters, TheJsonDurationIsTheDurationLinesInSeconds) {
  for (float seconds : {0.012f, 1.5f, 75.25f}) {
    const Printed printed = print_run(6, seconds);
    const double line = after(printed.text, "Czas trwania symulacji: ");
    // The allowance is a millisecond plus a millionth of the value, for rounding in print and in
    // float: at 75.25 s it is 0.001 + 0.000075, about 0.0011 s.
    EXPECT_NEAR(after(printed.json, "\"duration_s\": "), line, 1e-3 + line * 1e-6) << seconds;
    EXPECT_NEAR(line, seconds, 1e-3 + seconds * 1e-6);
  }
}

TEST(CliPrinters, TheExtraFiguresAgreeInTextAndJson) {
  const Printed printed = print_run(8, 0.5f);
  // The 92 solutions for n = 8 fall into 12 classes under turns and reflections: 11 of eight
  // boards and one of four, 11 * 8 + 4 = 92.
  EXPECT_EQ(after(printed.text, "Rozwiązania podstawowe: "), 12);
  EXPECT_EQ(after(printed.json, "\"fundamental\": "), 12);
  // Only agreement is asked for here. Were both labels missing, -1 would equal -1, but the check
  // inside after() would still fail the test.
  EXPECT_EQ(after(printed.text, "Niezmienne przy obrocie o 180°: "),
            after(printed.json, "\"half_turn_symmetric\": "));
}

// Every message names the argument it is about, wherever that argument stands.
TEST(CliArguments, EachWrongArgumentIsNamed) {
  // Each case is a command line without the program's name and the whole message expected for it.
  // Some pairs fix finer rules: "-1" is read as a bad number but "-x" as an unknown option, and a
  // wrong option is reported even beside --version.
  const struct {
    std::vector<const char*> argv;
    std::string error;
  } cases[] = {
      {{}, "podaj rozmiar szachownicy N i opcjonalnie numer rozwiązania K"},
      {{"--wezel", "5"}, "podaj rozmiar szachownicy N"},
      {{"3"}, "N = 3: rozmiar szachownicy musi być liczbą od 4 do 19"},
      {{"+8"}, "N = +8: rozmiar szachownicy musi być liczbą od 4 do 19"},
      {{"8", "y"}, "K = y: numer rozwiązania musi być dodatnią liczbą całkowitą"},
      {{"8", "-1"}, "K = -1: numer rozwiązania musi być dodatnią liczbą całkowitą"},
      {{"8", "1", "2"}, "nadmiarowy argument „2”"},
      {{"8", "--nieznana"}, "nieznana opcja „--nieznana”"},
      {{"-x", "8"}, "nieznana opcja „-x”"},
      {{"8", "--json", "--json"}, "opcja --json podana dwa razy"},
      {{"8", "--wszystkie", "--json"}, "--json nie łączy się z --wszystkie"},
      {{"8", "--json", "--wszystkie"}, "--json nie łączy się z --wszystkie"},
      {{"8", "--oszacuj", "10", "--json"}, "--json nie łączy się z --oszacuj"},
      {{"8", "--numer", "1", "5", "8", "6", "3", "7", "2", "4", "--json"},
       "--json nie łączy się z --numer"},
      {{"8", "--porownaj", "--wezel", "3"}, "--porownaj nie łączy się z --wezel"},
      {{"8", "--wezel", "5", "--oszacuj", "3"}, "--oszacuj nie łączy się z --wezel"},
      {{"8", "3", "--wezel", "4"}, "numer rozwiązania K („3”) nie łączy się z --wezel"},
      {{"8", "--metoda", "permutacje"}, "--metoda łączy się tylko z --wezel"},
      {{"8", "--ziarno", "3"}, "--ziarno łączy się tylko z --oszacuj"},
      {{"8", "--klasa"}, "z --klasa podaj numer rozwiązania K"},
      {{"8", "--wezel"}, "po --wezel podaj numer węzła K"},
      {{"8", "--wezel", "--json"}, "po --wezel podaj numer węzła K"},
      {{"8", "--wezel", " 5"}, "K =  5: numer węzła musi być dodatnią liczbą całkowitą"},
      {{"8", "--wezel", "3", "--metoda"},
       "po --metoda podaj z-powrotami, bez-powrotow lub permutacje"},
      {{"8", "--oszacuj", "1000000001"},
       "P = 1000000001: liczba prób musi być liczbą od 1 do 1000000000"},
      {{"8", "--oszacuj", "5", "--ziarno", "18446744073709551616"},
       "S = 18446744073709551616: ziarno musi być liczbą od 1 do 18446744073709551615"},
      {{"8", "--oszacuj", "5", "--ziarno"}, "po --ziarno podaj ziarno S"},
      {{"5", "--numer", "1", "3", "5", "2", "4", "5"}, "po --numer podaj 5 kolumn od 1 do 5"},
      {{"5", "--numer", "1", "3", "5", "2"}, "po --numer podaj 5 kolumn od 1 do 5"},
      {{"5", "--numer", "1", "3", "5", "2", "7"}, "--numer = 7: kolumna musi być liczbą od 1 do 5"},
      {{"8", "--version", "--bogus"}, "nieznana opcja „--bogus”"},
      {{"--version", "3"}, "N = 3: rozmiar szachownicy musi być liczbą od 4 do 19"},
      {{"--help", "8", "--help"}, "opcja --help podana dwa razy"},
  };
  for (const auto& c : cases) {
    // The name takes the place of argv[0]. Unlike main's argv, this array has no null pointer at
    // its end, so the parser must go by the count alone.
    std::vector<const char*> argv{"krolowe-cli"};
    argv.insert(argv.end(), c.argv.begin(), c.argv.end());
    const ParsedArguments parsed = parse_arguments(int(argv.size()), argv.data());
    EXPECT_FALSE(parsed.arguments) << c.error;
    EXPECT_EQ(parsed.error, c.error);
  }
}

// Options in any order ask for the same; a number past the last solution waits for the count.
TEST(CliArguments, TheOrderOfTheArgumentsDoesNotMatter) {
  // The list is taken by value because the program's name is inserted into it. After a refusal the
  // default Arguments stand in, so the checks that follow never read an empty optional.
  const auto parsed = [](std::vector<const char*> argv) {
    argv.insert(argv.begin(), "krolowe-cli");
    const ParsedArguments result = parse_arguments(int(argv.size()), argv.data());
    EXPECT_TRUE(result.arguments) << result.error;
    return result.arguments.value_or(Arguments{});
  };
  const Arguments figures = parsed({"--json", "8", "--glebokosci", "92"});
  EXPECT_EQ(figures.command, Command::Figures);
  EXPECT_EQ(figures.n, 8);
  EXPECT_EQ(figures.k, 92u);
  EXPECT_TRUE(figures.json && figures.depths && !figures.fundamental && !figures.compare);
  // The last two are 2^64 and 2^128, which would both wrap round to 0 in 64 bits; they must stop
  // at UINT64_MAX instead. A seed of 2^64, by contrast, is refused in the test above.
  const std::pair<const char*, uint64_t> numbers[] = {
      {"0", 0},
      {"93", 93},
      {"18446744073709551616", UINT64_MAX},
      {"340282366920938463463374607431768211456", UINT64_MAX},
  };
  for (const auto& [text, k] : numbers) EXPECT_EQ(parsed({"8", text}).k, k) << text;
  const Arguments estimate = parsed({"--ziarno", "43", "12", "--oszacuj", "500"});
  EXPECT_EQ(estimate.command, Command::Estimate);
  EXPECT_EQ(estimate.probes, 500u);
  EXPECT_EQ(estimate.seed, 43u);
  const Arguments node = parsed({"--metoda", "permutacje", "--wezel", "7", "5"});
  EXPECT_EQ(node.command, Command::Node);
  EXPECT_EQ(node.method, method_of_option("permutacje"));
  EXPECT_EQ(uint64_t(node.check), 7u);
  EXPECT_EQ(parsed({"--klasa", "8", "3"}).command, Command::Class);
  EXPECT_EQ(parsed({"--wszystkie", "8"}).command, Command::AllSolutions);
  EXPECT_EQ(parsed({"8", "--numer", "1", "5", "8", "6", "3", "7", "2", "4"}).columns,
            (std::vector<int>{1, 5, 8, 6, 3, 7, 2, 4}));
  // Beside a line with nothing wrong on it, the description and the version are the answer.
  EXPECT_EQ(parsed({"8", "--json", "--help"}).command, Command::Help);
  // Help needs no board size, even beside an option that goes with a run.
  EXPECT_EQ(parsed({"--json", "-h"}).command, Command::Help);
  EXPECT_EQ(parsed({"8", "--version"}).command, Command::Version);
}

}  // namespace
