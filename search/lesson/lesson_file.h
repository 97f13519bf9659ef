#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lesson.h"

// A lesson as a small text file (*.krolowe) a person can read and edit: its first line names the
// format and its version, then one "key value" a line in a fixed order, each stop a line
// "przystanek K" and its note's lines "notatka …" under it:
//
//   krolowe-lekcja 1
//   rozmiar 4
//   metoda z-powrotami
//   test kolumna,przekatna,antyprzekatna
//   ...
//   przystanek 27
//   notatka Pierwsze rozwiązanie.
//
// Lines starting with '#' are comments.
inline constexpr int kLessonVersion = 1;

std::string lesson_text(const Lesson& lesson);

// The lesson a file's bytes hold, or why they hold none, in Polish, naming the line; every field
// is checked, and nothing of a refused file is kept.
struct LessonRead {
  std::optional<Lesson> lesson;
  std::string error;  // "wiersz 3: …", or of the whole file
};
LessonRead read_lesson(std::string_view bytes);

// Where a node of the lesson, its own or a stop's, lies past the last of its tree's `nodes`:
// why the lesson cannot be opened, in Polish; none where every node is within it.
std::optional<std::string> lesson_nodes_refusal(const Lesson& lesson, BigCount nodes);
