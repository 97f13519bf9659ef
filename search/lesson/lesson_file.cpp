/*
 * Writes a lesson as lines of text and reads such text back. lesson_text puts out a magic line
 * with the version, a comment, one line for each setting, an exercise line where there is one, and
 * the stops with their notes. read_lesson cuts the bytes into Lines, lets the readers in keys()
 * take the settings in turn, then handles the exercise and the stops itself; the order in keys()
 * and in lesson_text must therefore stay the same. Reading ends at the first thing wrong and
 * returns a reason instead of a lesson. lesson_nodes_refusal is a further check, for a caller that
 * knows the size of the tree.
 */
#include "lesson_file.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "exercise_questions.h"
#include "number_reading.h"
#include "printable_utf8.h"
#include "translation.h"
#include "variant_arguments.h"

namespace {

const char* const kMagic = "krolowe-lekcja";

const char* yes_no(bool on) {
  return on ? "tak" : "nie";
}

std::string test_list(const SearchVariant& variant) {
  std::string list;
  for (const char* name : test_part_names(variant))
    list += (list.empty() ? "" : ",") + std::string(name);
  return list.empty() ? "brak" : list;
}

// Two decimals, 1.25 as "1.25"; the reader rounds to hundredths too, so a lesson read from a file
// is written back with the same scale.
std::string scale_text(double scale) {
  char text[16];
  std::snprintf(text, sizeof text, "%.2f", scale);
  return text;
}

// One line of the file: its number from 1, its key and what follows the key's space.
struct Line {
  // `key` and `value` are views into the bytes being read and must not outlive them. `number`
  // counts skipped comments and blank lines too, so that a message points to the line an editor
  // shows.
  size_t number = 0;
  std::string_view key, value;
};

// The file's lines, comments and blank lines left out; none where a line is not printable
// UTF-8 (its number in `bad`).
std::optional<std::vector<Line>> lines_of(std::string_view bytes, size_t& bad) {
  std::vector<Line> lines;
  size_t number = 0;
  for (size_t at = 0; at < bytes.size();) {
    size_t end = bytes.find('\n', at);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view text = bytes.substr(at, end - at);
    at = end + 1;
    ++number;
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    if (!printable_utf8(text)) {
      bad = number;
      return std::nullopt;
    }
    if (text.empty() || text.front() == '#') continue;
    // Only the first space parts key from value, so a note keeps its own spaces and may begin with
    // '#', standing behind "notatka ". A line without a space is all key, with an empty value.
    const size_t space = text.find(' ');
    lines.push_back(
        {number, text.substr(0, space),
         space == std::string_view::npos ? std::string_view() : text.substr(space + 1)});
  }
  return lines;
}

std::string at_line(size_t number, const std::string& why) {
  return i18n("wiersz %1: %2", number, why);
}

// Reads the value of one key into the lesson; what is wrong with it, or "".
using Field = std::function<std::string(std::string_view value, Lesson& lesson)>;

// Both ends are allowed. `into` is written only on success, so that a caller's starting value
// stays after a refusal; `what` opens the message.
std::string whole(std::string_view value, uint64_t low, uint64_t high, uint64_t& into,
                  const std::string& what) {
  const std::optional<uint64_t> number = whole_number(value);
  if (!number || *number < low || *number > high)
    return i18n("%1 musi być liczbą od %2 do %3", what, low, high);
  into = *number;
  return "";
}

std::string flag(std::string_view value, bool& into) {
  if (value != "tak" && value != "nie") return i18n("podaj tak albo nie");
  into = value == "tak";
  return "";
}

struct Key {
  const char* name;
  Field read;
};

// The keys in the order the file has them, each once.
const std::vector<Key>& keys() {
  // Built once, at the first call. The i18n calls stand inside the readers, so a message is
  // translated when it is needed and not when the table is made.
  static const std::vector<Key> keys = {
      {"rozmiar",
       [](std::string_view value, Lesson& lesson) {
         uint64_t n = 0;
         std::string wrong = whole(value, 4, 19, n, i18n("rozmiar szachownicy"));
         // n is still 0 after a refusal; that reaches only a lesson read_lesson then throws away.
         lesson.n = int32_t(n);
         return wrong;
       }},
      {"metoda",
       [](std::string_view value, Lesson& lesson) -> std::string {
         const std::optional<SearchMethod> method = method_of_option(value);
         if (!method) return i18n("metoda to z-powrotami, bez-powrotow lub permutacje");
         lesson.method = *method;
         return "";
       }},
      {"test",
       [](std::string_view value, Lesson& lesson) -> std::string {
         SearchVariant& variant = lesson.variant;
         if (value == "brak") {
           variant.same_column = variant.falling_diagonal = variant.rising_diagonal = false;
           return "";
         }
         if (read_test_parts(value, variant))
           return i18n(
               "części testu to kolumna, przekatna i antyprzekatna, po przecinku, albo brak");
         return "";
       }},
      {"w-przod", [](std::string_view value,
                     Lesson& lesson) { return flag(value, lesson.variant.forward_checking); }},
      {"najmniej-wolnych",
       [](std::string_view value, Lesson& lesson) {
         return flag(value, lesson.variant.fewest_free_first);
       }},
      {"kolejnosc",
       [](std::string_view value, Lesson& lesson) -> std::string {
         if (read_column_order(value, lesson.variant))
           return i18n("kolejność kolumn to od-lewej, od-srodka lub od-prawej");
         return "";
       }},
      {"ustaw",
       [](std::string_view value, Lesson& lesson) -> std::string {
         if (value == "brak") return "";
         const std::optional<std::vector<FixedQueen>> queens = fixed_queens_of(value);
         if (!queens || queens->empty())
           return i18n("podaj królowe ustawione z góry jako W:K po przecinku albo brak");
         lesson.variant.fixed = *queens;
         return "";
       }},
      {"wezel",
       [](std::string_view value, Lesson& lesson) -> std::string {
         // Only the lower end can be checked here; the upper one depends on the size of the tree,
         // which lesson_nodes_refusal is given.
         const std::optional<BigCount> node = big_number(value);
         if (!node || *node < 1) return i18n("numer węzła musi być liczbą całkowitą od 1");
         lesson.node = *node;
         return "";
       }},
      {"sprawdz-sie",
       [](std::string_view value, Lesson& lesson) { return flag(value, lesson.quiz); }},
      {"pseudokod",
       [](std::string_view value, Lesson& lesson) { return flag(value, lesson.pseudocode); }},
      {"skala",
       [](std::string_view value, Lesson& lesson) -> std::string {
         // strtod needs a string ending in a null, hence the copy. A character left at `end`
         // refuses "1.5x", and isfinite is there for "nan", which would pass both range tests
         // because each comparison with it is false.
         const std::string text(value);
         char* end = nullptr;
         const double scale = std::strtod(text.c_str(), &end);
         if (text.empty() || *end || !std::isfinite(scale) || scale < kSmallestLessonScale ||
             scale > kLargestLessonScale)
           return i18n("skala tekstu musi być liczbą od 0.50 do 3.00, z kropką");
         // In hundredths, as the file writes it.
         lesson.text_scale = std::round(scale * 100) / 100;
         return "";
       }},
  };
  return keys;
}

// "cwiczenie N S Q [wyniki-na-koncu] [z-pomocami]"
std::string read_exercise(std::string_view value, Lesson& lesson) {
  std::vector<std::string_view> words;
  // Every space ends a word and the loop runs once more at the very end, so a trailing space makes
  // an empty word: "8 5 10 " gives four, and the empty fourth is refused as no known option.
  for (size_t at = 0; at <= value.size();) {
    const size_t space = std::min(value.find(' ', at), value.size());
    words.push_back(value.substr(at, space - at));
    at = space + 1;
  }
  std::string usage = i18n(
      "podaj rozmiar szachownicy N, ziarno S i liczbę pytań Q, a po nich wyniki-na-koncu i "
      "z-pomocami, jeśli mają być");
  if (words.size() < 3 || words.size() > 5) return usage;
  LessonExercise exercise;
  uint64_t n = 0, questions = 0;
  // All three numbers are read before the first message is looked at, and the leftmost wrong one
  // is reported. `exercise` reaches the lesson only after everything has passed.
  for (const std::string& wrong :
       {whole(words[0], uint64_t(kSmallestExerciseBoard), uint64_t(kLargestExerciseBoard), n,
              i18n("rozmiar szachownicy ćwiczenia")),
        whole(words[1], 1, kLargestExerciseSeed, exercise.seed, i18n("ziarno")),
        whole(words[2], 1, uint64_t(kMostExerciseQuestions), questions, i18n("liczba pytań"))})
    if (!wrong.empty()) return wrong;
  for (size_t k = 3; k < words.size(); ++k) {
    // Any word other than wyniki-na-koncu points at with_aids, and the next line refuses it unless
    // it is z-pomocami. An option already true means the word came twice. The two may come in
    // either order.
    bool& option = words[k] == "wyniki-na-koncu" ? exercise.results_at_end : exercise.with_aids;
    if ((words[k] != "wyniki-na-koncu" && words[k] != "z-pomocami") || option) return usage;
    option = true;
  }
  exercise.n = int32_t(n);
  exercise.count = int32_t(questions);
  lesson.exercise = exercise;
  return "";
}

}  // namespace

std::string lesson_text(const Lesson& lesson) {
  const SearchVariant& variant = lesson.variant;
  std::string text = std::string(kMagic) + " " + std::to_string(kLessonVersion) + "\n";
  // A '#' line, which lines_of skips, so its translation may change freely.
  text += i18n("# Lekcja programu krolowe: szachownica, metoda, węzeł i przystanki z notatkami.\n");
  text += "rozmiar " + std::to_string(lesson.n) + "\n";
  text += std::string("metoda ") + walk_kind(lesson.method).option + "\n";
  text += "test " + test_list(variant) + "\n";
  text += std::string("w-przod ") + yes_no(variant.forward_checking) + "\n";
  text += std::string("najmniej-wolnych ") + yes_no(variant.fewest_free_first) + "\n";
  text += std::string("kolejnosc ") + column_order_name(variant.order) + "\n";
  std::string fixed;
  for (const FixedQueen& queen : variant.fixed)
    fixed +=
        (fixed.empty() ? "" : ",") + std::to_string(queen.row) + ":" + std::to_string(queen.column);
  text += "ustaw " + (fixed.empty() ? std::string("brak") : fixed) + "\n";
  text += "wezel " + decimal_text(lesson.node) + "\n";
  text += std::string("sprawdz-sie ") + yes_no(lesson.quiz) + "\n";
  text += std::string("pseudokod ") + yes_no(lesson.pseudocode) + "\n";
  text += "skala " + scale_text(lesson.text_scale) + "\n";
  if (const std::optional<LessonExercise>& exercise = lesson.exercise)
    text += "cwiczenie " + std::to_string(exercise->n) + " " + std::to_string(exercise->seed) +
            " " + std::to_string(exercise->count) +
            (exercise->results_at_end ? " wyniki-na-koncu" : "") +
            (exercise->with_aids ? " z-pomocami" : "") + "\n";
  for (const LessonStop& stop : lesson.stops) {
    text += "przystanek " + decimal_text(stop.node) + "\n";
    if (stop.note.empty()) continue;
    // Every line, an empty last one too, so that the note reads back as it was.
    for (size_t at = 0;;) {
      // For the note "a\n" this writes "notatka a" and then "notatka " with nothing behind it. On
      // the last line `end` is npos, and substr cuts the overlong count down to what is left.
      const size_t end = stop.note.find('\n', at);
      text += "notatka " + stop.note.substr(at, end - at) + "\n";
      if (end == std::string::npos) break;
      at = end + 1;
    }
  }
  return text;
}

LessonRead read_lesson(std::string_view bytes) {
  // Tested before anything is split, so the size bounds the work and the memory that follow.
  if (bytes.size() > kLargestLessonFile)
    return {std::nullopt, i18n("plik jest za duży na lekcję (%1 bajtów, najwyżej %2)", bytes.size(),
                               kLargestLessonFile)};
  size_t bad = 0;
  const std::optional<std::vector<Line>> lines = lines_of(bytes, bad);
  if (!lines) return {std::nullopt, at_line(bad, i18n("znaki, które nie są tekstem UTF-8"))};
  if (lines->empty() || lines->front().key != kMagic)
    return {std::nullopt, i18n("to nie jest plik lekcji: pierwszy wiersz to „krolowe-lekcja 1”")};
  const Line& magic = lines->front();
  if (magic.value != std::to_string(kLessonVersion))
    return {std::nullopt,
            at_line(magic.number, i18n("wersji pliku „%1” ten program nie czyta (czyta wersję %2)",
                                       magic.value, kLessonVersion))};
  Lesson lesson;
  size_t at = 1;
  // Each key must be there, in the table's order; `at` is the next line to read and starts past
  // the magic line. A reader sees only its own value, so checks that need several keys wait until
  // after the stops.
  for (const Key& key : keys()) {
    if (at == lines->size()) {
      return {std::nullopt, at_line(lines->back().number + 1,
                                    i18n("brak klucza „%1”: plik się urywa", key.name))};
    }
    const Line& here = (*lines)[at];
    if (here.key != key.name) {
      // A key read already, one further on, or none.
      for (size_t before = 1; before < at; ++before)
        if ((*lines)[before].key == here.key)
          return {std::nullopt, at_line(here.number, i18n("„%1” powtórzony (był już w wierszu %2)",
                                                          here.key, (*lines)[before].number))};
      // Where metoda is due and test stands, a metoda line further on means a wrong order, and no
      // such line means it is missing.
      const bool later = std::any_of(lines->begin() + int64_t(at), lines->end(),
                                     [&](const Line& line) { return line.key == key.name; });
      return {std::nullopt,
              at_line(here.number,
                      later ? i18n("oczekiwano „%1”: klucze idą w ustalonej kolejności", key.name)
                            : i18n("brak klucza „%1”", key.name))};
    }
    const Line& line = (*lines)[at++];
    if (std::string wrong = key.read(line.value, lesson); !wrong.empty())
      return {std::nullopt, at_line(line.number, i18n("%1: %2", key.name, wrong))};
  }
  // The exercise is optional and has its place between the last key and the first stop; anywhere
  // later the loop below refuses it.
  if (at < lines->size() && (*lines)[at].key == "cwiczenie") {
    const Line& line = (*lines)[at++];
    if (std::string wrong = read_exercise(line.value, lesson); !wrong.empty())
      return {std::nullopt, at_line(line.number, i18n("%1: %2", "cwiczenie", wrong))};
  }
  size_t note_lines = 0;  // of the last stop's note
  for (; at < lines->size(); ++at) {
    const Line& line = (*lines)[at];
    // A note line before the first stop has nothing to belong to and falls through to the refusal
    // below.
    if (line.key == "notatka" && !lesson.stops.empty()) {
      std::string& note = lesson.stops.back().note;
      if (note_lines == kMostStopNoteLines)
        return {std::nullopt, at_line(line.number, i18n("notatka przystanku ma najwyżej %1 wierszy",
                                                        kMostStopNoteLines))};
      // The count, not the note's length, decides on the line break: an empty first line followed
      // by "b" gives "\nb", where a test for an empty note would lose the first line.
      note += (note_lines++ ? "\n" : "") + std::string(line.value);
      if (note.size() > kLongestStopNote)
        return {std::nullopt, at_line(line.number, i18n("notatka przystanku ma najwyżej %1 bajtów",
                                                        kLongestStopNote))};
      continue;
    }
    if (line.key != "przystanek") {
      const bool known = line.key == "notatka" || line.key == "cwiczenie" ||
                         std::any_of(keys().begin(), keys().end(),
                                     [&](const Key& key) { return line.key == key.name; });
      return {std::nullopt, at_line(line.number, known ? i18n("„%1” nie może stać tutaj", line.key)
                                                       : i18n("nieznany klucz „%1”", line.key))};
    }
    if (lesson.stops.size() == kMostLessonStops)
      return {std::nullopt,
              at_line(line.number, i18n("lekcja ma najwyżej %1 przystanków", kMostLessonStops))};
    const std::optional<BigCount> node = big_number(line.value);
    if (!node || *node < 1)
      return {std::nullopt,
              at_line(line.number, i18n("przystanek: numer węzła musi być liczbą całkowitą od 1"))};
    lesson.stops.push_back({*node, {}});
    note_lines = 0;
  }
  // The variant is backtracking's, and must be a search of the board.
  if (const std::optional<std::string> refusal = variant_refusal(lesson.n, lesson.variant))
    return {std::nullopt, i18n("wariant algorytmu: %1", *refusal)};
  // A standard variant passes with every method, since lesson_text writes the variant's keys for
  // all of them.
  if (!lesson.variant.standard() && lesson.method != SearchMethod::Backtracking)
    return {std::nullopt, i18n("wariant algorytmu zmienia tylko metodę z-powrotami")};
  return {lesson, ""};
}

// Kept apart from read_lesson because `nodes`, the size of the tree, comes from the caller. Nodes
// count from 1, so a number equal to `nodes` is still inside. The first one outside is named, the
// lesson's own node before the stops, and stops are counted from 1 in the message. For
// Arrangements only the wording differs.
std::optional<std::string> lesson_nodes_refusal(const Lesson& lesson, BigCount nodes) {
  const bool arrangements = lesson.method == SearchMethod::Arrangements;
  const std::string count = decimal_text(nodes);
  // TRANSLATORS: the end of a sentence: "… jest poza drzewem, bo drzewo szachownicy 4 × 4 ma …".
  const std::string tree = arrangements
                               ? i18n("drzewo szachownicy %1 × %1 ma %2 ustawień", lesson.n, count)
                               : i18n("drzewo szachownicy %1 × %1 ma %2 węzłów", lesson.n, count);
  if (lesson.node > nodes)
    return i18n("wezel: %1 jest poza drzewem, bo %2", decimal_text(lesson.node), tree);
  for (size_t k = 0; k < lesson.stops.size(); ++k)
    if (lesson.stops[k].node > nodes)
      return i18n("przystanek %1: %2 jest poza drzewem, bo %3", k + 1,
                  decimal_text(lesson.stops[k].node), tree);
  return std::nullopt;
}
