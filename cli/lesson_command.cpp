#include "lesson_command.h"

#include <cstdio>

#include "lesson_file.h"
#include "read_file.h"

namespace {

const char* yes_no(bool on) {
  return on ? "tak" : "nie";
}

}  // namespace

int print_lesson(const std::string& file) {
  const ReadFile read = read_file(
      file, off_t(kLargestLessonFile),
      "plik jest za duży na lekcję (najwyżej " + std::to_string(kLargestLessonFile) + " bajtów)");
  const LessonRead lesson_read =
      read.problem.empty() ? read_lesson(read.bytes) : LessonRead{std::nullopt, read.problem};
  if (!lesson_read.lesson) {
    std::fprintf(stderr, "krolowe-cli: „%s”: %s\n", file.c_str(), lesson_read.error.c_str());
    return 2;
  }
  const Lesson& lesson = *lesson_read.lesson;
  std::printf("Lekcja: %s\n", file.c_str());
  std::printf("Szachownica: %d × %d\n", lesson.n, lesson.n);
  std::printf("Metoda: %s\n", walk_kind(lesson.method).name);
  std::printf("Wariant: %s\n", variant_words(lesson.variant).c_str());
  std::printf("Węzeł: %s\n", decimal_text(lesson.node).c_str());
  std::printf("Sprawdź się: %s, pseudokod: %s, skala tekstu: %.2f\n", yes_no(lesson.quiz),
              yes_no(lesson.pseudocode), lesson.text_scale);
  if (const std::optional<LessonExercise>& exercise = lesson.exercise)
    std::printf("Ćwiczenie: szachownica %d × %d, ziarno %llu, pytań %d%s%s\n", exercise->n,
                exercise->n, static_cast<unsigned long long>(exercise->seed), exercise->count,
                exercise->results_at_end ? ", wyniki na końcu" : "",
                exercise->with_aids ? ", z pomocami" : "");
  std::printf("Przystanki: %zu\n", lesson.stops.size());
  for (size_t k = 0; k < lesson.stops.size(); ++k) {
    std::printf("%zu. węzeł %s\n", k + 1, decimal_text(lesson.stops[k].node).c_str());
    const std::string& note = lesson.stops[k].note;
    for (size_t at = 0; at < note.size();) {
      const size_t end = std::min(note.find('\n', at), note.size());
      std::printf("   %s\n", note.substr(at, end - at).c_str());
      at = end + 1;
    }
  }
  return 0;
}
