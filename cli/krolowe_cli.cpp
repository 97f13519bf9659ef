// krolowe-cli: the figures of one run of the n-queens search, without the window.
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "decimal_separator.h"
#include "depth_profile.h"
#include "exceptions.h"
#include "fast_search.h"
#include "performance_counter.h"
#include "probe_texts.h"
#include "progress_text.h"
#include "progress_texts.h"
#include "run_texts.h"
#include "run_timing.h"
#include "solution_classes.h"
#include "walk_numbers.h"
#include "solution_writer.h"
#include "step_texts.h"
#include "step_walk.h"
#include "symmetric_solutions.h"
#include "tree_estimate.h"

namespace {

// The ranges and defaults quoted here are enforced separately in main, so a change to either must
// be made in both.
const char* const kUsage =
    "Użycie: krolowe-cli N [K] [--podstawowe] [--glebokosci] [--json]\n"
    "       krolowe-cli N --wezel K\n"
    "       krolowe-cli N --oszacuj P [--ziarno S]\n"
    "       krolowe-cli N --numer C1 ... CN\n"
    "       krolowe-cli N K --klasa\n"
    "       krolowe-cli N --wszystkie\n"
    "Rozwiązuje problem N królowych (N od 4 do 19) metodą z powrotami i wypisuje liczby\n"
    "węzłów drzewa, liczbę rozwiązań, czas trwania oraz kolumny królowych rozwiązania K\n"
    "(od 1, domyślnie 1) w wierszach od 1 do N.\n"
    "  --podstawowe  po liczbach przebiegu także liczba rozwiązań podstawowych (istotnie różnych\n"
    "             wobec obrotów i odbić szachownicy) i liczby rozwiązań niezmiennych przy\n"
    "             obrotach o 180° i o 90°\n"
    "  --glebokosci  po liczbach przebiegu węzły sprawdzone i obiecujące na każdej głębokości\n"
    "             drzewa, od korzenia (0) do N\n"
    "  --json     liczby przebiegu jako jeden obiekt JSON (klucze po angielsku, liczby dokładne)\n"
    "  --numer C1 ... CN  numer rozwiązania o podanych kolumnach królowych w wierszach 1 do N\n"
    "  --klasa    klasa rozwiązania K: numery jego różnych obrazów w obrotach i odbiciach\n"
    "             szachownicy, rosnąco\n"
    "  --wszystkie  wszystkie rozwiązania po kolei, po jednym w wierszu: \"K: C1 ... CN\"\n"
    "  --wezel K  stan przeszukiwania po sprawdzeniu K-tego węzła (korzeń to węzeł 1):\n"
    "             sprawdzane pole i ocena węzła, królowe na ścieżce, liczniki węzłów\n"
    "  --oszacuj P  oszacowanie liczby węzłów drzewa metodą Monte Carlo (Knuth): P losowych\n"
    "             prób od korzenia w dół; średnie i ich błędy standardowe\n"
    "  --ziarno S ziarno liczb losowych prób (od 1, domyślnie 1): to samo ziarno daje te same\n"
    "             liczby\n"
    "  --help     ten opis\n"
    "  --version  wersja programu\n";

// A billion probes of the largest board take some fifteen minutes.
constexpr uint64_t kMaxProbes = 1000000000;

// Written by the signal handler and polled by ordinary code, hence volatile sig_atomic_t, the type
// a handler may store to. main also sets it when the search ends with EAbort, so both ways of
// stopping lead to the same exit code.
volatile std::sig_atomic_t interrupted = 0;

// Does nothing but store the flag, since printing or allocating is not allowed in a signal
// handler. The loops that poll the flag do the actual stopping.
void on_interrupt(int) {
  interrupted = 1;
}

class CliSearch : public FastSearch {
 public:
  // Stays empty when no queen is reported, which the output shows as null in JSON and as "brak" in
  // text. Nothing here clears it, so a second run on the same object would append to the first
  // one's columns.
  std::vector<int> columns;
  bool show_progress = false;

 protected:
  // The first argument is ignored, so the list is in row order only as long as the calls come in
  // row order.
  void postaw_krolowa(int32_t, int32_t j) override { columns.push_back(j); }
  void dopisz_do_listy(int64_t, int64_t) override {}

  // Ctrl-C stops the count; on a terminal, a count longer than a second shows its progress.
  void wait_for_count(BackgroundWork& count) override {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    // Taken before waiting, so that seconds_left can tell progress made during this wait from what
    // was already done.
    const double start_fraction = count.Fraction();
    Clock::time_point shown{};
    bool showing = false;
    // The 50 ms limit on each wait is also about the longest that Ctrl-C goes unnoticed here.
    while (!count.WaitFor(std::chrono::milliseconds(50))) {
      if (interrupted) break;
      const Clock::time_point now = Clock::now();
      if (!show_progress || now - start < std::chrono::seconds(1) ||
          now - shown < std::chrono::milliseconds(250))
        continue;
      const double elapsed = std::chrono::duration<double>(now - start).count();
      const double fraction = count.Fraction();
      // The carriage return and \033[K clear the previous text, so a shorter line leaves no
      // remains of a longer one. The percentage is cut, not rounded: 0.999 shows as 99%, and 100%
      // appears only for a full fraction.
      std::fprintf(stderr, "\r\033[KLiczenie węzłów: %3d%%, %s, %s", int(fraction * 100),
                   elapsed_text(elapsed).c_str(),
                   left_text(seconds_left(start_fraction, fraction, elapsed)).c_str());
      std::fflush(stderr);
      shown = now;
      showing = true;
    }
    if (showing) std::fputs("\r\033[K", stderr);
  }
};

// Succeeds only if the whole text is one number: "12x", an empty text, a leading space or "+", and
// a value past 64 bits all fail. A minus sign is accepted, so callers check the lower bound
// themselves.
bool parse(std::string_view text, int64_t& value) {
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// Returns 2, the exit code for wrong arguments, so callers can report and leave in one statement.
// A failed count or search gives 1 instead, and Ctrl-C gives 130.
int fail(const std::string& message) {
  std::fprintf(stderr, "krolowe-cli: %s (krolowe-cli --help)\n", message.c_str());
  return 2;
}

// The table of board n, counted on every core, so that what is read from it costs no more than
// one count; none, with the exit code in `code`, where the count failed or was stopped.
const SubtreeTable* counted_table(CliSearch& search, int32_t n, int& code) {
  try {
    const SubtreeTable* table = search.count_table(n);
    // The flag is checked even when a table came back, so Ctrl-C pressed at the very end of the
    // count still stops the program before it prints a result.
    if (table && !interrupted) return table;
    code = 128 + SIGINT;
  } catch (const Exception& error) {
    std::fprintf(stderr, "krolowe-cli: %s\n", error.Message.c_str());
    code = 1;
  }
  return nullptr;
}

// The separator goes before each column but the first: 2, 4, 1, 3 gives "2 4 1 3", or "2, 4, 1, 3"
// with ", " for JSON.
std::string columns_text(const std::vector<int>& columns, const char* separator = " ") {
  std::string text;
  for (int column : columns) text += (text.empty() ? "" : separator) + std::to_string(column);
  return text;
}

// Wide enough for the whole tree of n = 19, 19^20 nodes and more.
__extension__ typedef unsigned __int128 Wide;

// printf has no format for 128-bit integers, so the digits are taken from the lowest up and each
// is put in front. The do loop runs at least once, which makes 0 come out as "0" and not as an
// empty text.
std::string decimal(Wide value) {
  std::string digits;
  do {
    digits.insert(digits.begin(), char('0' + int(value % 10)));
    value /= 10;
  } while (value);
  return digits;
}

// The figures as one JSON object, with keys in English and every count an exact integer: the
// tree of n = 19 has more nodes than 64 bits hold.
void print_json(const CliSearch& search, int64_t k, double seconds, bool fundamental,
                const std::vector<DepthFigures>& profile) {
  const int n = search.n;
  // Adds the n^d nodes of each depth from 0 to n: for n = 4, 1 + 4 + 16 + 64 + 256 = 341. The last
  // pass still multiplies level, up to 19^20, which fits in 128 bits.
  Wide tree = 0, level = 1;
  for (int d = 0; d <= n; ++d, level *= unsigned(n)) tree += level;
  const auto checked = static_cast<uint64_t>(search.liczba_sprawdzonych);
  const auto promising = static_cast<uint64_t>(search.liczba_obiecujacych);
  std::printf(
      "{\"n\": %d, \"tree_size\": %s, \"checked\": %llu, \"promising\": %llu, "
      "\"non_promising\": %llu, \"solutions\": %lld, \"duration_s\": %.6f, ",
      n, decimal(tree).c_str(), static_cast<unsigned long long>(checked),
      static_cast<unsigned long long>(promising),
      static_cast<unsigned long long>(checked - promising),
      static_cast<long long>(search.liczba_rozwiazan), seconds);
  // No columns means the run never reached solution k. The object stays valid JSON, with null in
  // place of the solution.
  if (search.columns.empty()) {
    std::printf("\"solution\": null");
  } else {
    std::printf("\"solution\": {\"number\": %lld, \"columns\": [%s]}", static_cast<long long>(k),
                columns_text(search.columns, ", ").c_str());
  }
  // The solution is written without a trailing comma, so each optional part from here on starts
  // with its own.
  if (fundamental) {
    const SymmetricSolutions symmetric = count_symmetric_solutions(n);
    std::printf(
        ", \"fundamental\": %llu, \"half_turn_symmetric\": %llu, "
        "\"quarter_turn_symmetric\": %llu",
        static_cast<unsigned long long>(
            fundamental_solutions(uint64_t(search.liczba_rozwiazan), symmetric)),
        static_cast<unsigned long long>(symmetric.half_turn),
        static_cast<unsigned long long>(symmetric.quarter_turn));
  }
  if (!profile.empty()) {
    std::printf(", \"depths\": [");
    for (size_t d = 0; d < profile.size(); ++d)
      std::printf("%s{\"depth\": %zu, \"checked\": %llu, \"promising\": %llu}", d ? ", " : "", d,
                  static_cast<unsigned long long>(profile[d].checked),
                  static_cast<unsigned long long>(profile[d].promising));
    std::printf("]");
  }
  std::printf("}\n");
}

// The number of the solution with the columns given, row by row.
int print_number(CliSearch& search, int32_t n, char** given, int count) {
  std::vector<int> columns;
  for (int r = 0; r < count; ++r) {
    int64_t column = 0;
    // Stops at the first bad column, which leaves the list short and so leads to the message
    // below.
    if (!parse(given[r], column) || column < 1 || column > n) break;
    columns.push_back(int(column));
  }
  // Both tests are needed: for n = 4, "2 4 1 3 x" yields four good columns but five arguments, and
  // only count shows the extra one. The Polish plural is "kolumny" for 4 and "kolumn" for 5 to 19.
  if (int(columns.size()) != n || count != n)
    return fail("po --numer podaj " + std::to_string(n) + (n == 4 ? " kolumny" : " kolumn") +
                " od 1 do " + std::to_string(n));
  // Checked before the table is counted, so a placement that is no solution is refused without
  // waiting for the count.
  if (const auto rows = attacking_rows(columns)) {
    std::fprintf(stderr,
                 "krolowe-cli: to nie jest rozwiązanie: królowe z wierszy %d i %d atakują się\n",
                 rows->first, rows->second);
    return 2;
  }
  int code = 0;
  const SubtreeTable* table = counted_table(search, n, code);
  if (!table) return code;
  std::printf("Rozwiązanie %llu: %s\n",
              static_cast<unsigned long long>(solution_number(columns, SubtreeSizes(n, table))),
              columns_text(columns).c_str());
  return 0;
}

// Solution k's class: its distinct images under the board's rotations and reflections.
int print_class(CliSearch& search, int32_t n, uint64_t k) {
  int code = 0;
  const SubtreeTable* table = counted_table(search, n, code);
  if (!table) return code;
  const SubtreeSizes sizes(n, table);
  StepWalk walk(n);
  // The upper limit of K is known only once the table is counted, so main checks just the lower
  // one and a number past the last solution is refused here.
  if (!walk.GoToSolution(k, sizes))
    return fail("K musi być liczbą od 1 do " + std::to_string(table->total().solutions));
  // Entry 0 of the walk's columns is skipped: rows 1 to n are at indices 1 to n, while
  // class_numbers gets a vector starting at 0.
  const std::vector<uint64_t> numbers =
      class_numbers(std::vector<int>(walk.columns() + 1, walk.columns() + 1 + n), sizes);
  std::string list;
  for (uint64_t number : numbers) list += " " + std::to_string(number);
  // A class holds 2, 4 or 8 solutions: "rozwiązania" for the first two, "rozwiązań" for 8.
  std::printf("Klasa rozwiązania %llu (%zu %s):%s\n", static_cast<unsigned long long>(k),
              numbers.size(), numbers.size() < 5 ? "rozwiązania" : "rozwiązań", list.c_str());
  return 0;
}

// The state of the walk right after node `node_text` of board n.
int print_node(CliSearch& search, int32_t n, std::string_view node_text) {
  // Parsed as unsigned, so a minus sign is refused and the full 64-bit range is open. Zero is
  // refused by hand, because the root is node 1.
  uint64_t k = 0;
  const auto parsed = std::from_chars(node_text.data(), node_text.data() + node_text.size(), k);
  if (parsed.ec != std::errc() || parsed.ptr != node_text.data() + node_text.size() || k == 0)
    return fail("numer węzła K musi być liczbą od 1 wzwyż");
  int code = 0;
  const SubtreeTable* table = counted_table(search, n, code);
  if (!table) return code;
  const SubtreeSizes sizes(n, table);
  const uint64_t total = sizes.checked(table->total());
  StepWalk walk(n);
  if (!walk.GoToNode(k, sizes))
    return fail("numer węzła K musi być liczbą od 1 do " + std::to_string(total));
  // The :: is required: the parameter node_text hides the function of the same name.
  std::printf("%s\n%s\n%s\n", ::node_text(walk, total).c_str(), queens_text(walk).c_str(),
              counters_text(walk).c_str());
  return 0;
}

// Like parse, but unsigned and without zero, so it reaches 18446744073709551615. A text of "0"
// still writes to value, so the result counts only when true is returned.
bool parse_count(std::string_view text, uint64_t& value) {
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() && result.ptr == text.data() + text.size() && value > 0;
}

// The Monte Carlo estimate of board n's tree from `probes` random probes.
int print_estimate(int32_t n, uint64_t probes, uint64_t seed) {
  // One generator serves all the probes in turn, so the estimate depends on the seed, the number
  // of probes and their order. Splitting the loop would change the figures for a given seed.
  ProbeRandom random(seed);
  TreeEstimate estimate;
  for (uint64_t k = 0; k < probes; ++k) {
    // Looks at the flag at probes 0, 4096, 8192 and so on, which keeps the check cheap. An
    // interrupted estimate prints nothing.
    if (k % 4096 == 0 && interrupted) return 128 + SIGINT;
    estimate.Add(probe_tree(n, random));
  }
  std::fputs(estimate_text(estimate, probes, seed).c_str(), stdout);
  return 0;
}

}  // namespace

// The forms of the command are tried one after another, and each returns as soon as it is done;
// what is left at the end is the plain run with its figures. The order matters: estimates and the
// full list are handled before a CliSearch is made, and the trailing flags are removed only after
// the forms that do not take them.
int main(int argc, char** argv) {
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::printf("krolowe-cli %s\n", KROLOWE_VERSION);
    return 0;
  }
  if (argc < 2) return fail("podaj rozmiar szachownicy N i opcjonalnie numer rozwiązania K");
  int64_t n = 0;
  // Parsed as 64 bits and checked before the cast to int32_t, so a huge number is refused and not
  // cut down to a valid one.
  if (!parse(argv[1], n) || n < 4 || n > 19) return fail("N musi być liczbą od 4 do 19");
  const auto size = static_cast<int32_t>(n);
  const std::string_view option = argc >= 3 ? argv[2] : "";

  if (option == "--oszacuj") {
    // argc counts the program's name: 4 stands for the name, N, --oszacuj and P, and 6 adds
    // --ziarno and S.
    const bool seeded = argc == 6 && std::string_view(argv[4]) == "--ziarno";
    if (argc != 4 && !seeded)
      return fail("po --oszacuj podaj liczbę prób P i opcjonalnie --ziarno S");
    uint64_t probes = 0, seed = 1;
    if (!parse_count(argv[3], probes) || probes > kMaxProbes)
      return fail("liczba prób P musi być liczbą od 1 do " + std::to_string(kMaxProbes));
    if (seeded && !parse_count(argv[5], seed))
      return fail("ziarno S musi być liczbą od 1 do 18446744073709551615");
    std::signal(SIGINT, on_interrupt);
    return print_estimate(size, probes, seed);
  }
  // main has not set its SIGINT handler on this path, so Ctrl-C keeps its default action here and
  // needs no polling.
  if (argc == 3 && option == "--wszystkie") {
    // A reader that goes away early (| head) ends the program quietly, as a broken pipe does.
    return write_all_solutions(size, stdout) ? 0 : 128 + SIGPIPE;
  }

  CliSearch search;
  // Tests stderr, where the progress goes, so progress still shows when only stdout is redirected.
  search.show_progress = isatty(STDERR_FILENO);
  std::signal(SIGINT, on_interrupt);
  if (option == "--numer") return print_number(search, size, argv + 3, argc - 3);
  if (argc == 4 && std::string_view(argv[3]) == "--klasa") {
    int64_t k = 0;
    if (!parse(argv[2], k) || k < 1) return fail("K musi być liczbą od 1 wzwyż");
    return print_class(search, size, uint64_t(k));
  }
  // --podstawowe, --glebokosci and --json come after the figures' arguments, in any order.
  bool fundamental = false, depths = false, json = false;
  // Takes flags off the end by lowering argc: "8 5 --json --podstawowe" goes from argc 5 to 3,
  // leaving N and K. N itself is never taken.
  for (; argc >= 3; --argc) {
    const std::string_view last = argv[argc - 1];
    bool* flag = last == "--podstawowe"   ? &fundamental
                 : last == "--glebokosci" ? &depths
                 : last == "--json"       ? &json
                                          : nullptr;
    // A repeated flag ends the loop and stays in place, so it is refused below: in "8 --json
    // --json" the remaining --json is read as K and fails to parse.
    if (!flag || *flag) break;
    *flag = true;
  }
  const bool node = option == "--wezel";
  if ((fundamental || depths || json) && node)
    return fail("--podstawowe, --glebokosci i --json nie łączą się z --wezel");
  if (node ? argc != 4 : argc > 3)
    return fail(node ? "po --wezel podaj numer węzła K"
                     : "podaj rozmiar szachownicy N i opcjonalnie numer rozwiązania K");
  int64_t k = 1;
  if (!node && argc == 3 && (!parse(argv[2], k) || k < 1))
    return fail("K musi być liczbą od 1 wzwyż");
  if (node) return print_node(search, size, argv[3]);

  RunTiming timing;
  try {
    search.n = size;
    // The user counts solutions from 1 and the search from 0; k is at least 1 here, so the result
    // is not negative. No board size is passed, so n is set first.
    search.prepare_re_run(k - 1);
    QueryPerformanceFrequency(&timing.czestotliwosc);
    // The two readings enclose krolowe alone, so the preparation above and the symmetric solutions
    // counted later are not part of the reported time.
    QueryPerformanceCounter(&timing.licznik_start);
    search.krolowe(0);
    QueryPerformanceCounter(&timing.licznik_stop);
    timing.takty = timing.licznik_stop - timing.licznik_start;
    timing.czas_sek = seconds_of(timing.takty, timing.czestotliwosc);
  } catch (const EAbort&) {
    // An abort is treated as Ctrl-C: no message, and exit code 130 below.
    interrupted = 1;
  } catch (const Exception& error) {
    std::fprintf(stderr, "krolowe-cli: %s\n", error.Message.c_str());
    return 1;
  }
  // Comes before any output, so a stopped run never prints partial figures.
  if (interrupted) return 128 + SIGINT;

  // This is the search's own member, not the function above with the same name. Its result is
  // dereferenced at once, so it relies on the run having left a table for this board. Without
  // --glebokosci the profile is empty, and both kinds of output then skip the depths.
  const std::vector<DepthFigures> profile =
      depths ? depth_figures(*search.counted_table(size)) : std::vector<DepthFigures>{};
  if (json) {
    print_json(search, k, timing.czas_sek, fundamental, profile);
    return 0;
  }
  const char separator = decimal_separator();
  // Kept as text because the line of non-promising nodes is made from it too.
  const std::string checked = checked_text(search.liczba_sprawdzonych, separator);
  std::printf("Całkowita ilość wezłów w drzewie: %s\n", total_text(search.n, separator).c_str());
  std::printf("Ilość wezłów sprawdzonych: %s\n", checked.c_str());
  std::printf("Ilość wezłów obiecujących: %s\n", count_text(search.liczba_obiecujacych).c_str());
  std::printf("Ilość wezłów nieobiecujących: %s\n",
              non_promising_text(checked, search.liczba_obiecujacych, separator).c_str());
  std::printf("Ilość rozwiązań: %s\n", count_text(search.liczba_rozwiazan).c_str());
  std::printf("Czas trwania symulacji: %s\n", duration_text(timing.czas_sek, separator).c_str());
  const std::string columns = columns_text(search.columns);
  std::printf("Rozwiązanie %lld: %s\n", static_cast<long long>(k),
              columns.empty() ? "brak" : columns.c_str());
  // For n = 8 there are 92 solutions, 4 of them unchanged by a half turn and none by a quarter
  // turn. They form 11 classes of 8 and one of 4, so 12 fundamental solutions.
  if (fundamental) {
    const SymmetricSolutions symmetric = count_symmetric_solutions(search.n);
    std::printf("Rozwiązania podstawowe: %llu\n",
                static_cast<unsigned long long>(
                    fundamental_solutions(uint64_t(search.liczba_rozwiazan), symmetric)));
    std::printf("Niezmienne przy obrocie o 180°: %llu\n",
                static_cast<unsigned long long>(symmetric.half_turn));
    std::printf("Niezmienne przy obrocie o 90°: %llu\n",
                static_cast<unsigned long long>(symmetric.quarter_turn));
  }
  for (size_t d = 0; d < profile.size(); ++d)
    std::printf("Głębokość %zu: sprawdzone %llu, obiecujące %llu\n", d,
                static_cast<unsigned long long>(profile[d].checked),
                static_cast<unsigned long long>(profile[d].promising));
  return 0;
}
