// A lesson's file: every field written and read back, and a damaged file refused in words.
#include "lesson_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

Lesson full_lesson() {
  Lesson lesson;
  lesson.n = 6;
  lesson.method = SearchMethod::Backtracking;
  lesson.variant.rising_diagonal = false;
  lesson.variant.forward_checking = true;
  lesson.variant.fewest_free_first = true;
  lesson.variant.order = ColumnOrder::FromMiddle;
  lesson.variant.fixed = {{2, 4}, {5, 1}};
  lesson.node = 120;
  lesson.quiz = true;
  lesson.pseudocode = true;
  lesson.text_scale = 1.25;
  lesson.stops = {{27, "Pierwsze rozwiązanie.\nZwróćcie uwagę na przekątne."}, {5, ""}};
  lesson.exercise = LessonExercise{8, 4711, 12, true, false};
  return lesson;
}

// The file with line `number` (from 1) replaced; an empty text drops it.
std::string with_line(std::string text, size_t number, const std::string& line) {
  size_t at = 0;
  for (size_t k = 1; k < number; ++k) at = text.find('\n', at) + 1;
  const size_t end = text.find('\n', at) + 1;
  // Dropping a line takes its line break too, so the next key moves up and stands at the number
  // where the missing one is reported.
  return text.replace(at, end - at, line.empty() ? "" : line + "\n");
}

}  // namespace

TEST(LessonFile, EveryFieldComesBackAsWritten) {
  std::vector<Lesson> lessons = {Lesson{}, full_lesson()};
  // Each setting of the variant alone, and every method.
  for (const ColumnOrder order : {ColumnOrder::FromLeft, ColumnOrder::FromRight}) {
    Lesson lesson;
    lesson.variant.order = order;
    // The two tests are switched off while the rising diagonal keeps its default, so a mix-up
    // between the three would show.
    lesson.variant.same_column = lesson.variant.falling_diagonal = false;
    lessons.push_back(lesson);
  }
  // A note whose last line is empty, as the fuzzer found one.
  Lesson blank_line;
  // The first note has a second line that is empty and the other note is two empty lines, so a
  // reader that skipped empty note lines would lose them.
  blank_line.stops = {{9, "Pusty wiersz na końcu\n"}, {10, "\n"}};
  lessons.push_back(blank_line);
  Lesson none;
  // With all three tests off the list has no names to write, so this state needs a form of its own
  // in the file.
  none.variant.same_column = none.variant.falling_diagonal = none.variant.rising_diagonal = false;
  lessons.push_back(none);
  for (const SearchMethod method : {SearchMethod::WholeTree, SearchMethod::Arrangements}) {
    Lesson lesson;
    lesson.n = 19;
    lesson.method = method;
    // The literal still fits in 64 bits; the multiplication is done in BigCount, so the product of
    // about 2 * 10^24 does not overflow.
    lesson.node = BigCount(2088331858752553232ull) * 1000000 + 964200;  // past 64 bits
    lessons.push_back(lesson);
  }
  for (const Lesson& lesson : lessons) {
    const std::string text = lesson_text(lesson);
    const LessonRead read = read_lesson(text);
    ASSERT_TRUE(read.lesson) << read.error << "\n" << text;
    EXPECT_EQ(*read.lesson, lesson) << text;
    // Comparing the text as well catches a value that reads back equal but would be written
    // differently the second time.
    EXPECT_EQ(lesson_text(*read.lesson), text);
  }
}

TEST(LessonFile, AFileAsAPersonWritesItIsRead) {
  // Line endings of both kinds are mixed, and a comment and an empty line stand among the keys.
  // There is no exercise line, so that key may be left out.
  const LessonRead read = read_lesson(
      "krolowe-lekcja 1\r\n# 4 × 4, jak w podręczniku\r\n\r\nrozmiar 4\nmetoda z-powrotami\n"
      "test kolumna,przekatna,antyprzekatna\nw-przod nie\nnajmniej-wolnych nie\n"
      "kolejnosc od-lewej\nustaw brak\nwezel 1\nsprawdz-sie nie\npseudokod tak\nskala 1\n"
      "przystanek 27\nnotatka Pierwsze rozwiązanie.\n");
  ASSERT_TRUE(read.lesson) << read.error;
  EXPECT_EQ(read.lesson->n, 4);
  ASSERT_EQ(read.lesson->stops.size(), 1u);
  EXPECT_EQ(read.lesson->stops[0].note, "Pierwsze rozwiązanie.");
}

// Each field out of its range, a key missing, repeated or out of place, another version, a
// truncated file, bytes that are no text and a file too large: refused with its own words.
TEST(LessonFile, ADamagedFileIsRefusedSayingWhere) {
  const std::string good = lesson_text(full_lesson());
  const std::string nine_stops = [&] {
    std::string text = good;
    for (int k = 0; k < 9; ++k) text += "notatka wiersz\n";
    return text;
  }();
  // An error found in one line starts with that line's number. Queens that clash or stand off the
  // board are reported for the variant as a whole, without a line: 2:4 and 3:5 are each well
  // formed, but lie one row and one column apart, on the same diagonal. A wrong first line and a
  // file over the size limit are also reported without a number.
  const struct {
    std::string bytes, error;
  } cases[] = {
      {with_line(good, 3, "rozmiar 20"),
       "wiersz 3: rozmiar: rozmiar szachownicy musi być liczbą od 4 do 19"},
      {with_line(good, 4, "metoda wszerz"),
       "wiersz 4: metoda: metoda to z-powrotami, bez-powrotow lub permutacje"},
      {with_line(good, 5, "test kolumna,ukos"),
       "wiersz 5: test: części testu to kolumna, przekatna i antyprzekatna, po przecinku, albo "
       "brak"},
      {with_line(good, 6, "w-przod może"), "wiersz 6: w-przod: podaj tak albo nie"},
      {with_line(good, 8, "kolejnosc losowo"),
       "wiersz 8: kolejnosc: kolejność kolumn to od-lewej, od-srodka lub od-prawej"},
      {with_line(good, 9, "ustaw 2-4"),
       "wiersz 9: ustaw: podaj królowe ustawione z góry jako W:K po przecinku albo brak"},
      {with_line(good, 9, "ustaw 2:4,3:5"),
       "wariant algorytmu: ustawione królowe 2:4 i 3:5 atakują się na tej samej przekątnej"},
      {with_line(good, 9, "ustaw 7:1"),
       "wariant algorytmu: królowa 7:1 stoi poza szachownicą 6 × 6"},
      {with_line(good, 10, "wezel 0"),
       "wiersz 10: wezel: numer węzła musi być liczbą całkowitą od 1"},
      {with_line(good, 13, "skala 1,5"),
       "wiersz 13: skala: skala tekstu musi być liczbą od 0.50 do 3.00, z kropką"},
      {with_line(good, 14, "cwiczenie 13 1 10"),
       "wiersz 14: cwiczenie: rozmiar szachownicy ćwiczenia musi być liczbą od 4 do 12"},
      {with_line(good, 14, "cwiczenie 8 1 10 z-pomocami z-pomocami"),
       "wiersz 14: cwiczenie: podaj rozmiar szachownicy N, ziarno S i liczbę pytań Q, a po nich "
       "wyniki-na-koncu i z-pomocami, jeśli mają być"},
      {with_line(good, 15, "przystanek -3"),
       "wiersz 15: przystanek: numer węzła musi być liczbą całkowitą od 1"},
      {with_line(good, 4, ""), "wiersz 4: brak klucza „metoda”"},
      {with_line(good, 4, "rozmiar 6"), "wiersz 4: „rozmiar” powtórzony (był już w wierszu 3)"},
      {with_line(with_line(good, 4, "test brak"), 5, "metoda z-powrotami"),
       "wiersz 4: oczekiwano „metoda”: klucze idą w ustalonej kolejności"},
      {good + "wezel 3\n", "wiersz 19: „wezel” nie może stać tutaj"},
      {good + "kolor niebieski\n", "wiersz 19: nieznany klucz „kolor”"},
      {with_line(good, 1, "krolowe-lekcja 2"),
       "wiersz 1: wersji pliku „2” ten program nie czyta (czyta wersję 1)"},
      {"<html>\n", "to nie jest plik lekcji: pierwszy wiersz to „krolowe-lekcja 1”"},
      {good.substr(0, good.find("wezel")), "wiersz 10: brak klucza „wezel”: plik się urywa"},
      {with_line(good, 16, "notatka \xC5\x82\xFF"), "wiersz 16: znaki, które nie są tekstem UTF-8"},
      {with_line(good, 16, "notatka \x1b[31m"), "wiersz 16: znaki, które nie są tekstem UTF-8"},
      {nine_stops, "wiersz 27: notatka przystanku ma najwyżej 8 wierszy"},
      {good + "notatka " + std::string(700, 'a') + "\n",
       "wiersz 19: notatka przystanku ma najwyżej 600 bajtów"},
      {good + std::string(10 * 1024 * 1024, '#'),
       "plik jest za duży na lekcję (" + std::to_string(good.size() + 10 * 1024 * 1024) +
           " bajtów, najwyżej 262144)"},
  };
  for (const auto& [bytes, error] : cases) {
    const LessonRead read = read_lesson(bytes);
    EXPECT_FALSE(read.lesson) << error;
    // The whole message is compared, so a change to its wording or to the line it names fails
    // here.
    EXPECT_EQ(read.error, error);
  }
}

TEST(LessonFile, AVariantIsBacktrackingsAlone) {
  Lesson lesson;
  lesson.method = SearchMethod::Arrangements;
  lesson.variant.forward_checking = true;
  // The writer puts out this combination as it stands; it is the reader that refuses a changed
  // variant with another method.
  EXPECT_EQ(read_lesson(lesson_text(lesson)).error,
            "wariant algorytmu zmienia tylko metodę z-powrotami");
}

// A node past its tree's last, the lesson's own or a stop's, is said before anything opens.
TEST(LessonFile, ANodePastItsTreeIsNamed) {
  Lesson lesson;
  lesson.n = 4;
  lesson.node = 61;
  lesson.stops = {{27, ""}, {62, ""}};
  // The second argument is the tree's last node and is itself allowed: the lesson's own 61 passes
  // and the stop at 62 does not. Stops are counted from 1 in the message, so the one at index 1 is
  // called 2.
  EXPECT_EQ(lesson_nodes_refusal(lesson, 61),
            "przystanek 2: 62 jest poza drzewem, bo drzewo szachownicy 4 × 4 ma 61 węzłów");
  // Now both the lesson's node and the second stop are past the end, and the lesson's own is named
  // first.
  lesson.node = 70;
  EXPECT_EQ(lesson_nodes_refusal(lesson, 61),
            "wezel: 70 jest poza drzewem, bo drzewo szachownicy 4 × 4 ma 61 węzłów");
  lesson.node = 1;
  // Without the stop at 62, what remains is node 1 and a stop at 27, both within the 61, so there
  // is nothing to refuse.
  lesson.stops.pop_back();
  EXPECT_EQ(lesson_nodes_refusal(lesson, 61), std::nullopt);
}
