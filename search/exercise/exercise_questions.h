#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board_path.h"

// The questions of "Ćwiczenie", drawn from the walk of one board: the same board, seed and
// number of questions give every student the same questions in the same order. Free of the
// toolkit, for the window, the command line and the tests alike.
enum class ExerciseKind {
  Promising,         // is the square tested at a node promising? (Tak/Nie)
  Attacker,          // which row's queen attacks a refused square? (a row)
  NextQueen,         // in which column of the next row does the next queen stand? (0: none)
  FirstSolution,     // how many nodes does the walk check up to its first solution?
  PromisingAtDepth,  // how many promising nodes are there at depth d?
  IsSolution,        // is this placing of n queens a solution? (Tak/Nie)
};
inline constexpr int kExerciseKinds = 6;

struct ExerciseQuestion {
  ExerciseKind kind = ExerciseKind::Promising;
  uint64_t node = 0;    // the walk's node the question stands at; 0 for none
  int32_t queens = 0;   // the queens shown stand in rows 1 to this,
  BoardPath columns{};  // at these columns
  int32_t row = 0;      // the square asked about, or the row of the next queen or the depth;
  int32_t column = 0;   // 0 where none
  std::string text;     // the question
  bool yes = false;     // the right answer to a Tak/Nie question,
  uint64_t number = 0;  // or to one that takes a number
  std::string why;      // the right answer and why, in a sentence or two
  bool takes_number() const {
    return kind != ExerciseKind::Promising && kind != ExerciseKind::IsSolution;
  }
};

// The boards an exercise takes: each walks its whole tree once, in well under a second.
inline constexpr int32_t kSmallestExerciseBoard = 4, kLargestExerciseBoard = 12;
inline constexpr int32_t kMostExerciseQuestions = 50;
inline constexpr uint64_t kLargestExerciseSeed = 999'999'999;

// `count` questions (1 to 50) of board n (4 to 12) from `seed`: of every kind in turn, the
// kinds' order and the places in the walk drawn from the seed all over the tree. The first
// solution is asked about once.
std::vector<ExerciseQuestion> draw_exercise(int32_t n, uint64_t seed, int32_t count);
