#include "arguments.h"

#include <algorithm>
#include <cstdint>

#include "method_texts.h"
#include "polish_plural.h"
#include "step_jump.h"

const char* const kUsage =
    "Użycie: krolowe-cli N [K] [--podstawowe] [--glebokosci] [--porownaj] [--json]\n"
    "       krolowe-cli N --wezel K [--metoda M]\n"
    "       krolowe-cli N --oszacuj P [--ziarno S]\n"
    "       krolowe-cli N --numer C1 ... CN\n"
    "       krolowe-cli N K --klasa\n"
    "       krolowe-cli N --wszystkie\n"
    "Rozwiązuje problem N królowych (N od 4 do 19) algorytmem z powrotami i wypisuje liczby\n"
    "węzłów drzewa, liczbę rozwiązań, czas trwania oraz kolumny królowych rozwiązania K\n"
    "(od 1, domyślnie 1) w wierszach od 1 do N.\n"
    "  --podstawowe  oprócz wyników przebiegu także liczba rozwiązań podstawowych (różnych\n"
    "             z dokładnością do obrotów i odbić szachownicy) i liczby rozwiązań\n"
    "             niezmiennych przy obrotach o 180° i o 90°\n"
    "  --glebokosci  oprócz wyników przebiegu węzły sprawdzone i obiecujące na każdej\n"
    "             głębokości drzewa, od korzenia (0) do N\n"
    "  --porownaj  oprócz wyników przebiegu porównanie z metodami bez powrotów: węzły\n"
    "             sprawdzane przez przeszukanie całego drzewa i liczba wszystkich N! ustawień\n"
    "             (po jednej królowej w każdym wierszu i kolumnie), w całości i do pierwszego\n"
    "             rozwiązania\n"
    "  --json     liczby przebiegu jako jeden obiekt JSON (klucze po angielsku, liczby dokładne)\n"
    "  --numer C1 ... CN  numer rozwiązania o podanych kolumnach królowych w wierszach 1 do N\n"
    "  --klasa    klasa rozwiązania K: numery jego różnych obrazów przy obrotach i odbiciach\n"
    "             szachownicy, rosnąco\n"
    "  --wszystkie  wszystkie rozwiązania po kolei, po jednym w wierszu: \"K: C1 ... CN\"\n"
    "  --wezel K  stan przeszukiwania po sprawdzeniu K-tego węzła (korzeń to węzeł 1):\n"
    "             sprawdzane pole i ocena węzła, królowe na ścieżce, liczniki węzłów\n"
    "  --metoda M  z --wezel: metoda przeszukiwania, z-powrotami (domyślnie), bez-powrotow\n"
    "             (całe drzewo, K-ty odwiedzony węzeł) lub permutacje (K-te z N! ustawień\n"
    "             w porządku leksykograficznym)\n"
    "  --oszacuj P  oszacowanie metodą Monte Carlo (Knuth) liczby węzłów sprawdzanych\n"
    "             (przyciętego drzewa przestrzeni stanów): P losowych prób od korzenia w dół;\n"
    "             średnie i ich błędy standardowe\n"
    "  --ziarno S  ziarno generatora liczb losowych (od 1, domyślnie 1): to samo ziarno daje\n"
    "             te same liczby\n"
    "  --help     ten opis\n"
    "  --version  wersja programu\n";

namespace {

constexpr auto kLargestK = uint64_t(INT64_MAX);
const char* const kSizeAndK = "podaj rozmiar szachownicy N i opcjonalnie numer rozwiązania K";
const char* const kKFromOne = "K musi być liczbą od 1 wzwyż";

ParsedArguments failed(std::string message) {
  return {std::nullopt, std::move(message)};
}

ParsedArguments estimate(Arguments arguments, int argc, const char* const* argv) {
  const bool seeded = argc == 6 && std::string_view(argv[4]) == "--ziarno";
  if (argc != 4 && !seeded)
    return failed("po --oszacuj podaj liczbę prób P i opcjonalnie --ziarno S");
  const std::optional<uint64_t> probes = number_argument(argv[3], 1, kMaxProbes);
  if (!probes) return failed("P musi mieścić się w zakresie od 1 do " + std::to_string(kMaxProbes));
  const std::optional<uint64_t> seed = seeded ? number_argument(argv[5], 1, UINT64_MAX) : 1;
  if (!seed) return failed("S musi mieścić się w zakresie od 1 do 18446744073709551615");
  arguments.command = Command::Estimate;
  arguments.probes = *probes;
  arguments.seed = *seed;
  return {arguments, ""};
}

// "--wezel K" or "--wezel K --metoda M"; argv[2] is "--wezel".
ParsedArguments node(Arguments arguments, int argc, const char* const* argv) {
  const bool with_method = argc == 6 && std::string_view(argv[4]) == "--metoda";
  if (argc != 4 && !with_method) {
    if (argc >= 5 && std::string_view(argv[argc - 1]) == "--metoda")
      return failed("po --metoda podaj z-powrotami, bez-powrotow lub permutacje");
    return failed("po --wezel podaj numer węzła K i opcjonalnie --metoda M");
  }
  if (with_method) {
    const std::optional<SearchMethod> method = method_of_option(argv[5]);
    if (!method) return failed(unknown_method_text(argv[5]));
    arguments.method = *method;
  }
  // A number outside the walk is refused once the size is counted, with the walk's range; the
  // walk's numbers fit 64 bits, the whole tree of n = 19 needs more.
  const std::optional<BigCount> k = big_number(argv[3]);
  if (!k) return failed("numer węzła K musi być dodatnią liczbą całkowitą");
  arguments.command = Command::Node;
  arguments.check = *k;
  arguments.k = uint64_t(std::min(*k, BigCount(UINT64_MAX)));
  return {arguments, ""};
}

ParsedArguments number(Arguments arguments, int given, const char* const* columns) {
  const int n = arguments.n;
  for (int r = 0; r < given; ++r) {
    const std::optional<uint64_t> column = number_argument(columns[r], 1, uint64_t(n));
    if (!column) break;
    arguments.columns.push_back(int(*column));
  }
  if (int(arguments.columns.size()) != n || given != n)
    return failed("po --numer podaj " + counted_noun(uint64_t(n), "kolumnę", "kolumny", "kolumn") +
                  " od 1 do " + std::to_string(n));
  arguments.command = Command::Number;
  return {arguments, ""};
}

}  // namespace

std::optional<uint64_t> number_argument(std::string_view text, uint64_t first, uint64_t last) {
  const std::optional<uint64_t> number = whole_number(text);
  if (!number || *number < first || *number > last) return std::nullopt;
  return number;
}

ParsedArguments parse_arguments(int argc, const char* const* argv) {
  Arguments arguments;
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    arguments.command = Command::Help;
    return {arguments, ""};
  }
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    arguments.command = Command::Version;
    return {arguments, ""};
  }
  if (argc < 2) return failed(kSizeAndK);
  const std::optional<uint64_t> n = number_argument(argv[1], 4, 19);
  if (!n) return failed("N musi być liczbą od 4 do 19");
  arguments.n = int32_t(*n);
  const std::string_view option = argc >= 3 ? argv[2] : "";
  if (option == "--oszacuj") return estimate(arguments, argc, argv);
  if (argc == 3 && option == "--wszystkie") {
    arguments.command = Command::AllSolutions;
    return {arguments, ""};
  }
  if (option == "--numer") return number(arguments, argc - 3, argv + 3);
  if (argc == 4 && std::string_view(argv[3]) == "--klasa") {
    const std::optional<uint64_t> k = number_argument(argv[2], 1, kLargestK);
    if (!k) return failed(kKFromOne);
    arguments.command = Command::Class;
    arguments.k = *k;
    return {arguments, ""};
  }
  // --podstawowe, --glebokosci, --porownaj and --json come after the figures' arguments, in any
  // order.
  for (; argc >= 3; --argc) {
    const std::string_view last = argv[argc - 1];
    bool* flag = last == "--podstawowe"   ? &arguments.fundamental
                 : last == "--glebokosci" ? &arguments.depths
                 : last == "--porownaj"   ? &arguments.compare
                 : last == "--json"       ? &arguments.json
                                          : nullptr;
    if (!flag || *flag) break;
    *flag = true;
  }
  if (option == "--wezel") {
    if (arguments.fundamental || arguments.depths || arguments.compare || arguments.json)
      return failed("--podstawowe, --glebokosci, --porownaj i --json nie łączą się z --wezel");
    return node(arguments, argc, argv);
  }
  if (argc > 3) return failed(kSizeAndK);
  if (argc == 3) {
    const std::optional<uint64_t> k = number_argument(argv[2], 1, kLargestK);
    if (!k) return failed(kKFromOne);
    arguments.k = *k;
  }
  return {arguments, ""};
}
