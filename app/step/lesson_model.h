#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <string>

#include "lesson_editor.h"

// The lesson open in the step window: its file and its stops as the teacher edits them. The
// "Lekcja" page and the presentation follow it; the window opens and saves it.
class LessonModel : public QObject {
  Q_OBJECT

 public:
  explicit LessonModel(QObject* parent) : QObject(parent) {}

  const LessonEditor& Editor() const { return editor_; }
  const Lesson& Current() const { return editor_.lesson(); }
  // The file it was opened from or last saved to; empty for a lesson never saved.
  const QString& FileName() const { return file_; }

  void Opened(const Lesson& lesson, const QString& file);
  // Saved to `file`, as the window's place then stood.
  void Saved(const Lesson& place, const QString& file);
  std::optional<std::string> AddStop(BigCount node);
  void RemoveStop(size_t index);
  void MoveStop(size_t index, bool up);
  std::optional<std::string> SetNote(size_t index, const std::string& note);
  // The next or the previous stop made current; none past either end.
  std::optional<size_t> StepStop(bool forward);
  void GoToStop(size_t index);

 signals:
  void changed();

 private:
  LessonEditor editor_;
  QString file_;
};
