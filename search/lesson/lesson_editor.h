#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "lesson.h"

// The lesson a teacher edits in the step window: its stops added at a node, removed, moved and
// noted, the stop last gone to, and whether anything changed since the lesson was opened or saved.
class LessonEditor {
 public:
  const Lesson& lesson() const { return lesson_; }
  bool changed() const { return changed_; }
  // The stop last gone to or added; none before the first.
  std::optional<size_t> current() const { return current_; }

  // A lesson opened, or saved: nothing changed since.
  void Opened(const Lesson& lesson);
  void Saved() { changed_ = false; }
  // What the window shows beside the stops, kept for the file: the board, the method and its
  // variant, the node and the settings. Changes the lesson only where it differs.
  void SetPlace(const Lesson& place);

  // A stop at the node, after the current one; why not, where the lesson has its most already.
  std::optional<std::string> AddStop(BigCount node);
  void RemoveStop(size_t index);
  // One place up or down the list; nothing at its end.
  void MoveStop(size_t index, bool up);
  // The note as typed; why not, where it is longer than a note may be.
  std::optional<std::string> SetNote(size_t index, const std::string& typed);
  // The next or the previous stop from the current one, made current; none past either end.
  std::optional<size_t> StepStop(bool forward);
  void GoToStop(size_t index) { current_ = index; }

 private:
  Lesson lesson_;
  std::optional<size_t> current_;
  bool changed_ = false;
};
