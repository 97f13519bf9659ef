/*
 * Turns the words of the command line into one Arguments value or one message saying what is
 * wrong. parse_arguments takes three steps in a fixed order: sort_arguments splits plain words
 * from options and their values, combination_error refuses options that do not go together, and
 * parse_command picks the command and passes a copy of Arguments to its reader to fill in. The
 * readers take values[0] and the result of find() without a test, because the earlier steps have
 * already settled that the option and its value are there. Errors travel as strings, empty for
 * none, and the first one found is the one reported.
 */
#include "arguments.h"

#include <algorithm>
#include <cstdint>

#include "exercise_questions.h"
#include "method_texts.h"
#include "step_jump.h"
#include "translation.h"
#include "variant_arguments.h"

namespace {

// What follows an option: nothing, one value, or the columns up to the next option.
enum class Takes { Nothing, Value, Columns };

// `missing` is read only for Takes::Value, so the other rows hold nullptr. An option that takes
// columns may be followed by none at this stage; number, exercise_key and check_summaries refuse a
// wrong count themselves.
struct OptionRow {
  std::string_view name;
  Takes takes;
  const char* missing;  // what to give after it, said where its value is missing
};

// An option without a row here is refused as unknown, whatever the lists below say of it. The
// messages are only marked for translation; sort_arguments translates one when it is needed.
constexpr OptionRow kOptions[] = {
    {"--podstawowe", Takes::Nothing, nullptr},
    {"--glebokosci", Takes::Nothing, nullptr},
    {"--porownaj", Takes::Nothing, nullptr},
    {"--json", Takes::Nothing, nullptr},
    {"--csv", Takes::Nothing, nullptr},
    {"--wezel", Takes::Value, I18N_NOOP("po --wezel podaj numer węzła K")},
    {"--metoda", Takes::Value,
     I18N_NOOP("po --metoda podaj z-powrotami, bez-powrotow lub permutacje")},
    {"--oszacuj", Takes::Value, I18N_NOOP("po --oszacuj podaj liczbę prób P")},
    {"--ziarno", Takes::Value, I18N_NOOP("po --ziarno podaj ziarno S")},
    {"--numer", Takes::Columns, nullptr},
    {"--klasa", Takes::Nothing, nullptr},
    {"--wszystkie", Takes::Nothing, nullptr},
    {"--test", Takes::Value,
     I18N_NOOP("po --test podaj części testu, na przykład kolumna,przekatna")},
    {"--w-przod", Takes::Nothing, nullptr},
    {"--najmniej-wolnych", Takes::Nothing, nullptr},
    {"--kolejnosc", Takes::Value,
     I18N_NOOP("po --kolejnosc podaj od-lewej, od-srodka lub od-prawej")},
    {"--ustaw", Takes::Value, I18N_NOOP("po --ustaw podaj królowe jako W:K, na przykład 1:3,4:2")},
    {"--mimo-to", Takes::Nothing, nullptr},
    {"--klucz", Takes::Columns, nullptr},
    {"--student", Takes::Value, I18N_NOOP("po --student podaj imię i nazwisko ucznia")},
    {"--proba", Takes::Value, I18N_NOOP("po --proba podaj numer próby A")},
    {"--sprawdz", Takes::Columns, nullptr},
    {"--lekcja", Takes::Value, I18N_NOOP("po --lekcja podaj plik lekcji")},
    {"--help", Takes::Nothing, nullptr},
    {"-h", Takes::Nothing, nullptr},
    {"--version", Takes::Nothing, nullptr},
};

// What is answered only where it stands alone.
constexpr std::string_view kAlone[] = {"--help", "-h", "--version"};

// The options that each make a command of their own, and those that only go with one of them.
constexpr std::string_view kCommands[] = {"--wezel",     "--oszacuj", "--numer",   "--klasa",
                                          "--wszystkie", "--klucz",   "--sprawdz", "--lekcja"};
// --csv is not among these because it also goes with --oszacuj and --sprawdz, which a run flag may
// not; combination_error has rules of its own for it.
constexpr std::string_view kRunFlags[] = {"--podstawowe", "--glebokosci", "--porownaj", "--json"};
// A variant's options, which go with the run alone.
constexpr std::string_view kVariantOptions[] = {"--test",      "--w-przod", "--najmniej-wolnych",
                                                "--kolejnosc", "--ustaw",   "--mimo-to"};
// `option` is refused unless `command` is given too. The reverse is not asked for here: --klucz
// without --student is refused later, in exercise_key.
struct Companion {
  std::string_view option, command;
};
constexpr Companion kCompanions[] = {{"--metoda", "--wezel"},
                                     {"--ziarno", "--oszacuj"},
                                     {"--student", "--klucz"},
                                     {"--proba", "--klucz"}};

ParsedArguments failed(std::string message) {
  return {std::nullopt, std::move(message)};
}

std::string does_not_go_with(std::string_view option, std::string_view other) {
  return i18n("%1 nie łączy się z %2", option, other);
}

// An option, as against a value: "-1" is a number to refuse as one.
bool is_option(std::string_view text) {
  // A lone "-" and "-5" count as values, "-x" as an option. A value that starts with a dash and a
  // letter therefore cannot be given: after --student, "-Jan" brings the message that the name is
  // missing.
  return text.size() > 1 && text[0] == '-' && !(text[1] >= '0' && text[1] <= '9');
}

// The arguments sorted: the plain ones (N, K) and the options with what follows each.
struct GivenOption {
  // The name and the values are views into argv, so they hold only as long as argv does; what must
  // outlive it is copied into Arguments as strings.
  std::string_view name;
  std::vector<std::string_view> values;
};
// find and first_of return pointers into `options`, which stay good only while nothing is added.
// After sort_arguments the later steps see it as const.
struct Sorted {
  std::vector<std::string_view> plain;
  std::vector<GivenOption> options;  // in the order given

  const GivenOption* find(std::string_view name) const {
    for (const GivenOption& option : options)
      if (option.name == name) return &option;
    return nullptr;
  }
  // The first of `names` given, if any.
  template <size_t size>
  const GivenOption* first_of(const std::string_view (&names)[size]) const {
    // The outer loop runs over what was given, so the earliest on the line wins, not the earliest
    // in `names`: "--test kolumna --mimo-to" and kVariantOptions give --test, the other way round
    // --mimo-to.
    for (const GivenOption& option : options)
      if (std::find(names, names + size, option.name) != names + size) return &option;
    return nullptr;
  }
};

const OptionRow* option_row(std::string_view name) {
  for (const OptionRow& row : kOptions)
    if (row.name == name) return &row;
  return nullptr;
}

// Unknown, repeated or valueless options are refused here.
std::string sort_arguments(int argc, const char* const* argv, Sorted& sorted) {
  // argv[0] is the program's own name, so the arguments start at 1.
  for (int k = 1; k < argc; ++k) {
    const std::string_view text = argv[k];
    if (!is_option(text)) {
      sorted.plain.push_back(text);
      continue;
    }
    const OptionRow* row = option_row(text);
    if (!row) return i18n("nieznana opcja „%1”", text);
    // Each name is looked up before it is added, so `options` never holds one twice and find has a
    // single answer. "-h" and "--help" are different names and may stand together.
    if (sorted.find(text)) return i18n("opcja %1 podana dwa razy", text);
    GivenOption given{text, {}};
    // Columns are taken greedily up to the next option, so "4 --numer 2 4 1 3" gives n = 4 and
    // four columns, while a size written straight after the columns would be read as one more
    // column.
    if (row->takes == Takes::Value) {
      // The test for the end comes first, so argv[k + 1] is looked at only where there is an
      // argument.
      if (k + 1 == argc || is_option(argv[k + 1])) return translated(row->missing);
      // Stepping k past the value keeps the loop from sorting it again as a plain argument.
      given.values.emplace_back(argv[++k]);
    } else if (row->takes == Takes::Columns) {
      while (k + 1 < argc && !is_option(argv[k + 1])) given.values.emplace_back(argv[++k]);
    }
    sorted.options.push_back(std::move(given));
  }
  return "";
}

// Which options may be given together: one command at most, each companion with its command,
// the run's extras only with the run itself.
std::string combination_error(const Sorted& sorted) {
  // A second command is found by comparing addresses: `command` points into the same vector that
  // the loop walks, so only the command itself passes. "8 --wezel 5 --json" is refused at --json,
  // and "8 --klasa --wezel 5" at --wezel.
  const GivenOption* command = sorted.first_of(kCommands);
  for (const GivenOption& option : sorted.options) {
    const bool is_command =
        std::find(std::begin(kCommands), std::end(kCommands), option.name) != std::end(kCommands);
    const bool is_flag =
        std::find(std::begin(kRunFlags), std::end(kRunFlags), option.name) != std::end(kRunFlags);
    if ((is_command || is_flag) && command && &option != command)
      return does_not_go_with(option.name, command->name);
  }
  // The option named in these messages is the first variant option on the line, even where several
  // are given.
  if (const GivenOption* variant = sorted.first_of(kVariantOptions)) {
    // A variant is counted, or walked to a node.
    if (command && command->name != "--wezel")
      return does_not_go_with(variant->name, command->name);
    // A variant may be walked to a node, but not with a method chosen as well, though --metoda on
    // its own goes with --wezel.
    if (command && sorted.find("--metoda")) return does_not_go_with(variant->name, "--metoda");
    for (std::string_view other : {"--podstawowe", "--porownaj"})
      if (sorted.find(other)) return does_not_go_with(other, variant->name);
    if (sorted.plain.size() > 1)
      return i18n(
          "numer rozwiązania K nie łączy się z %1: wariant podaje swoje pierwsze rozwiązanie",
          variant->name);
    if (variant->name == "--mimo-to" && sorted.options.size() == 1)
      return i18n(
          "--mimo-to łączy się tylko z wariantem przeszukiwania (--test, --w-przod, "
          "--najmniej-wolnych, --kolejnosc, --ustaw)");
  }
  for (const Companion& companion : kCompanions)
    if (sorted.find(companion.option) && !sorted.find(companion.command))
      return i18n("%1 łączy się tylko z %2", companion.option, companion.command);
  // CSV is a table of its own: of the probes, or of the depths alone.
  if (sorted.find("--csv") && !sorted.find("--oszacuj") && !sorted.find("--sprawdz")) {
    // With neither probes nor summaries to tabulate, --csv needs --glebokosci and nothing else to
    // print: "8 --glebokosci --csv" passes, and adding --json is refused.
    if (!sorted.find("--glebokosci"))
      return i18n("--csv łączy się tylko z --oszacuj, --glebokosci lub --sprawdz");
    for (std::string_view other : {"--podstawowe", "--porownaj", "--json"})
      if (sorted.find(other)) return does_not_go_with(other, "--csv");
  }
  return "";
}

// A count written in digits alone; one past every count where there are too many digits.
std::optional<BigCount> count_argument(std::string_view text) {
  // Digits are checked first, so an empty result from here means "not a number", as for "12a" or
  // "-1". An empty result from big_number can then be read as too many digits, and becomes the
  // largest count, to be refused later as out of range.
  if (text.empty() ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  const std::optional<BigCount> count = big_number(text);
  return count ? *count : ~BigCount(0);
}

// A plain cast would wrap: 2^64 + 5 would turn into 5, a number that may well exist. Capping keeps
// it at the top of the range, where it can still be refused.
uint64_t capped(BigCount count) {
  return uint64_t(std::min(count, BigCount(UINT64_MAX)));
}

// The variant's options into `arguments`; what is wrong with one, or "".
std::string read_variant(Arguments& arguments, const Sorted& sorted) {
  // A reference, so the readers below write straight into `arguments`.
  SearchVariant& variant = arguments.variant;
  arguments.variant_given = sorted.first_of(kVariantOptions) != nullptr;
  arguments.anyway = sorted.find("--mimo-to");
  // Holds the first refusal; once it is set the remaining readers are skipped. They run in the
  // order --test, --kolejnosc, --ustaw, whatever the order on the line.
  std::optional<std::string> refusal;
  if (const GivenOption* test = sorted.find("--test"))
    refusal = read_test_parts(test->values[0], variant);
  if (const GivenOption* order = sorted.find("--kolejnosc"); order && !refusal)
    refusal = read_column_order(order->values[0], variant);
  if (const GivenOption* fixed = sorted.find("--ustaw"); fixed && !refusal)
    refusal = read_fixed_queens(fixed->values[0], variant);
  variant.forward_checking = sorted.find("--w-przod");
  variant.fewest_free_first = sorted.find("--najmniej-wolnych");
  // This pair is not in kCompanions, so the dependence of one variant option on the other is
  // checked only here.
  if (!refusal && variant.fewest_free_first && !variant.forward_checking)
    refusal = i18n("%1 łączy się tylko z %2", "--najmniej-wolnych", "--w-przod");
  return refusal.value_or("");
}

// Reads P and, if given, S. Both ranges start at 1, so 0 is refused, and without --ziarno the seed
// keeps its default of 1.
ParsedArguments estimate(Arguments arguments, const Sorted& sorted) {
  const std::optional<uint64_t> probes =
      number_argument(sorted.find("--oszacuj")->values[0], 1, kMaxProbes);
  if (!probes)
    return failed(refused("P", sorted.find("--oszacuj")->values[0],
                          i18n("liczba prób musi być liczbą od 1 do %1", kMaxProbes)));
  if (const GivenOption* seed_option = sorted.find("--ziarno")) {
    const std::optional<uint64_t> seed = number_argument(seed_option->values[0], 1, UINT64_MAX);
    if (!seed)
      return failed(refused("S", seed_option->values[0],
                            i18n("ziarno musi być liczbą od 1 do %1", UINT64_MAX)));
    arguments.seed = *seed;
  }
  arguments.command = Command::Estimate;
  arguments.csv = sorted.find("--csv");
  arguments.probes = *probes;
  return {arguments, ""};
}

// The variant is read first, so a mistake in it is reported before one in the method or the node's
// number. Without --metoda the default method stays.
ParsedArguments node(Arguments arguments, const Sorted& sorted) {
  if (std::string error = read_variant(arguments, sorted); !error.empty()) return failed(error);
  if (const GivenOption* method_option = sorted.find("--metoda")) {
    const std::optional<SearchMethod> method = method_of_option(method_option->values[0]);
    if (!method) return failed(unknown_method_text(method_option->values[0]));
    arguments.method = *method;
  }
  // A number outside the walk is refused once the size is counted, with the walk's range; the
  // walk's numbers fit 64 bits, the whole tree of n = 19 needs more.
  const std::string_view text = sorted.find("--wezel")->values[0];
  const std::optional<BigCount> k = count_argument(text);
  if (!k) return failed(refused("K", text, i18n("numer węzła musi być dodatnią liczbą całkowitą")));
  arguments.command = Command::Node;
  arguments.typed_k = std::string(text);
  // The number is kept in three forms: as typed for messages, in full width in `check`, and capped
  // to 64 bits in `k`. For 18446744073709551616, which is 2^64, `k` becomes UINT64_MAX rather than
  // 0.
  arguments.check = *k;
  arguments.k = capped(*k);
  return {arguments, ""};
}

// Reads the columns of one placement, exactly n of them. Two equal columns are not refused here.
ParsedArguments number(Arguments arguments, const std::vector<std::string_view>& columns) {
  const int n = arguments.n;
  for (std::string_view text : columns) {
    // Each value is checked before the number of values, so for n = 4 the columns "2 5" bring a
    // complaint about 5, not about the two that are missing.
    const std::optional<uint64_t> column = number_argument(text, 1, uint64_t(n));
    if (!column)
      return failed(refused("--numer", text, i18n("kolumna musi być liczbą od 1 do %1", n)));
    arguments.columns.push_back(int(*column));
  }
  if (int(arguments.columns.size()) != n || columns.size() != arguments.columns.size())
    return failed(i18np("po --numer podaj %1 kolumnę od 1 do %1",
                        "po --numer podaj %1 kolumny od 1 do %1", uint64_t(n)));
  arguments.command = Command::Number;
  return {arguments, ""};
}

// The three values are told apart by position alone: N, S, Q. All are parsed before one is
// refused, and the refusals then follow that same order.
ParsedArguments exercise_key(Arguments arguments, const Sorted& sorted) {
  const std::vector<std::string_view>& numbers = sorted.find("--klucz")->values;
  if (numbers.size() != 3)
    return failed(i18n("po --klucz podaj rozmiar szachownicy N, ziarno S i liczbę pytań Q"));
  const std::optional<uint64_t> n =
      number_argument(numbers[0], kSmallestExerciseBoard, kLargestExerciseBoard);
  const std::optional<uint64_t> seed = number_argument(numbers[1], 1, kLargestExerciseSeed);
  const std::optional<uint64_t> count = number_argument(numbers[2], 1, kMostExerciseQuestions);
  if (!n)
    return failed(refused("N", numbers[0],
                          i18n("rozmiar szachownicy ćwiczenia musi być liczbą od %1 do %2",
                               kSmallestExerciseBoard, kLargestExerciseBoard)));
  if (!seed)
    return failed(
        refused("S", numbers[1], i18n("ziarno musi być liczbą od 1 do %1", kLargestExerciseSeed)));
  if (!count)
    return failed(refused("Q", numbers[2],
                          i18n("liczba pytań musi być liczbą od 1 do %1", kMostExerciseQuestions)));
  const GivenOption* student = sorted.find("--student");
  if (!student) return failed(i18n("z --klucz podaj --student \"IMIĘ NAZWISKO\""));
  // The name is tidied before it is judged, so the refusal concerns the form that would be stored,
  // while the message quotes what was typed.
  arguments.exercise.student = tidy_student_name(student->values[0]);
  if (const std::optional<std::string> refusal = student_name_refusal(arguments.exercise.student))
    return failed(refused("--student", student->values[0], *refusal));
  // Without --proba the attempt keeps the default that ExerciseSetup gives it.
  if (const GivenOption* attempt = sorted.find("--proba")) {
    const std::optional<uint64_t> number = number_argument(attempt->values[0], 1, kMostAttempts);
    if (!number)
      return failed(refused("A", attempt->values[0],
                            i18n("numer próby musi być liczbą od 1 do %1", kMostAttempts)));
    arguments.exercise.attempt = int32_t(*number);
  }
  arguments.exercise.n = int32_t(*n);
  arguments.exercise.seed = *seed;
  arguments.exercise.count = int32_t(*count);
  arguments.command = Command::ExerciseKey;
  return {arguments, ""};
}

// Copies the names into strings without opening the files; whether each can be read is found out
// when it is checked.
ParsedArguments check_summaries(Arguments arguments, const Sorted& sorted) {
  for (const std::string_view file : sorted.find("--sprawdz")->values)
    arguments.files.emplace_back(file);
  if (arguments.files.empty()) return failed(i18n("po --sprawdz podaj pliki podsumowań"));
  arguments.command = Command::CheckSummaries;
  arguments.csv = sorted.find("--csv");
  return {arguments, ""};
}

}  // namespace

// Both ends belong to the range. Text that is no number and a number outside the range give the
// same empty result, so the callers' messages name the range for either.
std::optional<uint64_t> number_argument(std::string_view text, uint64_t first, uint64_t last) {
  const std::optional<uint64_t> number = whole_number(text);
  if (!number || *number < first || *number > last) return std::nullopt;
  return number;
}

// The command the sorted arguments ask for, or what is wrong with them.
ParsedArguments parse_command(const Sorted& sorted) {
  // The defaults stand for what is not given: a line with N alone leaves the command at Figures
  // and `k` at 1.
  Arguments arguments;
  // combination_error has already refused a second command, so the first one is the only one.
  const GivenOption* command = sorted.first_of(kCommands);
  // The exercise's commands take no board of the solver's.
  if (command &&
      (command->name == "--klucz" || command->name == "--sprawdz" || command->name == "--lekcja")) {
    // These three commands return before N is read, so a plain word beside them has no meaning and
    // is refused.
    if (!sorted.plain.empty()) return failed(i18n("nadmiarowy argument „%1”", sorted.plain[0]));
    if (command->name == "--lekcja") {
      arguments.command = Command::Lesson;
      arguments.files.emplace_back(command->values[0]);
      return {arguments, ""};
    }
    return command->name == "--klucz" ? exercise_key(arguments, sorted)
                                      : check_summaries(arguments, sorted);
  }
  if (sorted.plain.empty())
    return failed(command ? i18n("podaj rozmiar szachownicy N")
                          : i18n("podaj rozmiar szachownicy N i opcjonalnie numer rozwiązania K"));
  if (sorted.plain.size() > 2) return failed(i18n("nadmiarowy argument „%1”", sorted.plain[2]));
  const std::optional<uint64_t> n = number_argument(sorted.plain[0], 4, 19);
  if (!n)
    return failed(
        refused("N", sorted.plain[0], i18n("rozmiar szachownicy musi być liczbą od 4 do 19")));
  arguments.n = int32_t(*n);

  // --klasa is the one command that takes K as a second plain argument, and it requires it. The
  // plain run may have K or not; the others refuse it.
  const bool klasa = command && command->name == "--klasa";
  if (sorted.plain.size() == 2) {
    if (command && !klasa)
      return failed(
          i18n("numer rozwiązania K („%1”) nie łączy się z %2", sorted.plain[1], command->name));
    // Past the last solution is refused once the size is counted, with the range of its
    // solutions.
    const std::optional<BigCount> k = count_argument(sorted.plain[1]);
    if (!k)
      return failed(refused("K", sorted.plain[1],
                            i18n("numer rozwiązania musi być dodatnią liczbą całkowitą")));
    arguments.k = capped(*k);
    arguments.typed_k = std::string(sorted.plain[1]);
  } else if (klasa) {
    return failed(i18n("z --klasa podaj numer rozwiązania K"));
  }
  // The run's flags are filled in only here. Beside a command they have already been refused,
  // apart from --csv, which the readers of --oszacuj and --sprawdz take themselves.
  if (!command) {
    if (std::string error = read_variant(arguments, sorted); !error.empty()) return failed(error);
    arguments.fundamental = sorted.find("--podstawowe");
    arguments.depths = sorted.find("--glebokosci");
    arguments.compare = sorted.find("--porownaj");
    arguments.json = sorted.find("--json");
    arguments.csv = sorted.find("--csv");
    return {arguments, ""};
  }
  if (command->name == "--wezel") return node(arguments, sorted);
  if (command->name == "--oszacuj") return estimate(arguments, sorted);
  if (command->name == "--numer") return number(arguments, command->values);
  // Only --klasa and --wszystkie can reach this point. A name added to kCommands without a branch
  // above would end up here and run as AllSolutions.
  arguments.command = klasa ? Command::Class : Command::AllSolutions;
  return {arguments, ""};
}

ParsedArguments parse_arguments(int argc, const char* const* argv) {
  Sorted sorted;
  if (std::string error = sort_arguments(argc, argv, sorted); !error.empty())
    return failed(std::move(error));
  if (std::string error = combination_error(sorted); !error.empty())
    return failed(std::move(error));
  // The description and the version are answered where nothing else on the line is wrong: alone,
  // or beside a line that would run.
  const GivenOption* asked = sorted.first_of(kAlone);
  // Without a plain argument parse_command is skipped, as it would refuse a lone --help for its
  // missing N. "--help 8" is parsed and then answered with the help, while "--help 3" gives the
  // error about N.
  ParsedArguments parsed =
      asked && sorted.plain.empty() ? ParsedArguments{Arguments{}, ""} : parse_command(sorted);
  // Replaces the command that parse_command chose. Where several of these options are given, the
  // first on the line decides.
  if (parsed.arguments && asked)
    parsed.arguments->command = asked->name == "--version" ? Command::Version : Command::Help;
  return parsed;
}
