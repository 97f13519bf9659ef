#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The teacher's numbers and options alone, as the command line or a lesson gives them before a
// student's name is known.
struct ExerciseNumbers {
  int32_t n = 8;
  uint64_t seed = 1;
  int32_t count = 10;
  bool results_at_end = false;
  bool with_aids = false;
  bool operator==(const ExerciseNumbers&) const = default;
};

// What an exercise is made of: the teacher's numbers and options, written on the board, and the
// student's name and attempt. The questions are a function of all but the options, so that two
// students, or two attempts of one, never share a sheet and the teacher can recompute any.
struct ExerciseSetup {
  int32_t n = 8;
  uint64_t seed = 1;
  int32_t count = 10;
  std::string student;  // tidied by tidy_student_name
  int32_t attempt = 1;
  bool results_at_end = false;  // right or wrong only in the summary, as in a test
  bool with_aids = false;       // the step window and the main window's counts stay open
};

inline constexpr int32_t kMostAttempts = 999;
inline constexpr size_t kLongestStudentName = 120;  // bytes of UTF-8

// The name with its spaces trimmed and runs of them made one, as the summary writes it.
std::string tidy_student_name(std::string_view typed);
// Why a tidied name cannot stand in a summary (empty, too long, a control character, not
// UTF-8), in Polish; none where it can.
std::optional<std::string> student_name_refusal(std::string_view name);

// The seed the questions are drawn from: the teacher's seed, the name and the attempt, mixed by
// SHA-256 so that a letter or an attempt more changes every question.
uint64_t student_draw_seed(const ExerciseSetup& setup);
