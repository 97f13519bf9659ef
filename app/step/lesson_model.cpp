/*
 * Hands each change to the editor and then emits changed(), on which the views read the state
 * again. An edit that is refused emits it as well, and the refusal goes back to the caller as
 * text.
 */
#include "lesson_model.h"

void LessonModel::Opened(const Lesson& lesson, const QString& file) {
  editor_.Opened(lesson);
  file_ = file;
  emit changed();
}

void LessonModel::Saved(const Lesson& place, const QString& file) {
  editor_.SetPlace(place);
  editor_.Saved();
  file_ = file;
  emit changed();
}

std::optional<std::string> LessonModel::AddStop(BigCount node) {
  std::optional<std::string> refusal = editor_.AddStop(node);
  emit changed();
  return refusal;
}

void LessonModel::RemoveStop(size_t index) {
  editor_.RemoveStop(index);
  emit changed();
}

void LessonModel::MoveStop(size_t index, bool up) {
  editor_.MoveStop(index, up);
  emit changed();
}

std::optional<std::string> LessonModel::SetNote(size_t index, const std::string& note) {
  std::optional<std::string> refusal = editor_.SetNote(index, note);
  emit changed();
  return refusal;
}

std::optional<size_t> LessonModel::StepStop(bool forward) {
  const std::optional<size_t> stop = editor_.StepStop(forward);
  // With no stop that way nothing has moved, so the views are not told.
  if (stop) emit changed();
  return stop;
}

void LessonModel::GoToStop(size_t index) {
  editor_.GoToStop(index);
  emit changed();
}
