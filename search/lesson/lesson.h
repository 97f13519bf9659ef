#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "big_count.h"
#include "exercise_setup.h"
#include "search_variant.h"
#include "walk_kinds.h"

// A lesson a teacher prepares for the step window: the board, the method and its variant, the
// node shown and the window's settings, and the stops of the walk, each with a note for the
// class; and, where students are to begin one, an exercise's numbers.
struct LessonStop {
  BigCount node = 1;
  std::string note;  // lines apart by '\n'; may be empty
  bool operator==(const LessonStop&) const = default;
};

using LessonExercise = ExerciseNumbers;

struct Lesson {
  int32_t n = 8;
  SearchMethod method = kDefaultMethod;
  SearchVariant variant;  // backtracking's, as "Zmień algorytm" sets it
  BigCount node = 1;
  bool quiz = false;        // "Sprawdź się"
  bool pseudocode = false;  // the listing beside the presentation's board
  double text_scale = 1;
  std::vector<LessonStop> stops;
  std::optional<LessonExercise> exercise;
  bool operator==(const Lesson&) const = default;
};

// What a lesson may hold at most, so that a file from outside cannot ask for more.
inline constexpr size_t kLargestLessonFile = 256 * 1024;  // bytes
inline constexpr size_t kMostLessonStops = 200;
inline constexpr size_t kLongestStopNote = 600;  // bytes of UTF-8
inline constexpr size_t kMostStopNoteLines = 8;
inline constexpr double kSmallestLessonScale = 0.5, kLargestLessonScale = 3;
