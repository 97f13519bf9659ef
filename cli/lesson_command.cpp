/*
 * Reads a lesson file and prints what it sets, followed by its stops with their notes. Reading and
 * parsing failures are brought into one LessonRead, so a single branch reports both. That branch
 * returns before anything goes to stdout, so a refused lesson leaves only a message on stderr and
 * the code 2.
 */
#include "lesson_command.h"

#include <cstdio>

#include "lesson_file.h"
#include "read_file.h"
#include "translation.h"

namespace {

std::string yes_no(bool on) {
  return on ? i18nc("włączone", "tak") : i18nc("włączone", "nie");
}

}  // namespace

int print_lesson(const std::string& file) {
  const ReadFile read =
      read_file(file, off_t(kLargestLessonFile),
                i18n("plik jest za duży na lekcję (najwyżej %1 bajtów)", kLargestLessonFile));
  // A file that could not be read never reaches read_lesson; its problem is carried as the error
  // of an empty result.
  const LessonRead lesson_read =
      read.problem.empty() ? read_lesson(read.bytes) : LessonRead{std::nullopt, read.problem};
  if (!lesson_read.lesson) {
    std::fputs(i18n("krolowe-cli: „%1”: %2\n", file, lesson_read.error).c_str(), stderr);
    return 2;
  }
  const Lesson& lesson = *lesson_read.lesson;
  char scale[16];
  std::snprintf(scale, sizeof scale, "%.2f", lesson.text_scale);
  std::string text = i18n("Lekcja: %1\n", file);
  text += i18n("Szachownica: %1 × %1\n", lesson.n);
  text += i18n("Metoda: %1\n", walk_kind(lesson.method).name);
  text += i18n("Wariant: %1\n", variant_words(lesson.variant));
  text += i18n("Węzeł: %1\n", decimal_text(lesson.node));
  text += i18n("Sprawdź się: %1, pseudokod: %2, skala tekstu: %3\n", yes_no(lesson.quiz),
               yes_no(lesson.pseudocode), scale);
  if (const std::optional<LessonExercise>& exercise = lesson.exercise) {
    // Each part brings its own leading comma, so the text can follow the number of questions
    // directly and may be empty.
    std::string options;
    if (exercise->results_at_end) options += i18n(", wyniki na końcu");
    if (exercise->with_aids) options += i18n(", z pomocami");
    text += i18n("Ćwiczenie: szachownica %1 × %1, ziarno %2, pytań %3%4\n", exercise->n,
                 exercise->seed, exercise->count, options);
  }
  text += i18n("Przystanki: %1\n", lesson.stops.size());
  std::fputs(text.c_str(), stdout);
  for (size_t k = 0; k < lesson.stops.size(); ++k) {
    std::fputs(i18n("%1. węzeł %2\n", k + 1, decimal_text(lesson.stops[k].node)).c_str(), stdout);
    const std::string& note = lesson.stops[k].note;
    // Prints the note line by line, each indented. For "a\nb" `end` is 1, then 3: the last line
    // has no newline, so the size stands in for npos. Stepping past `end` then ends the loop. An
    // empty note prints nothing, and a final newline adds no blank line.
    for (size_t at = 0; at < note.size();) {
      const size_t end = std::min(note.find('\n', at), note.size());
      std::printf("   %s\n", note.substr(at, end - at).c_str());
      at = end + 1;
    }
  }
  return 0;
}
