/*
 * Keeps one lesson being edited, with the index of the current stop and a mark of unsaved changes.
 * The methods that shift the list of stops move the index along with it, and those that edit the
 * lesson set the mark; stepping between stops leaves it alone. A refused edit returns its reason
 * as a translated sentence and leaves the lesson as it was.
 */
#include "lesson_editor.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "printable_utf8.h"
#include "translation.h"

void LessonEditor::Opened(const Lesson& lesson) {
  lesson_ = lesson;
  current_.reset();
  changed_ = false;
}

void LessonEditor::SetPlace(const Lesson& place) {
  Lesson placed = place;
  // Stops and exercise are taken from the lesson held, so that `place` can neither drop them nor
  // count as a change through them.
  placed.stops = lesson_.stops;
  placed.exercise = lesson_.exercise;
  if (placed == lesson_) return;
  lesson_ = std::move(placed);
  changed_ = true;
}

std::optional<std::string> LessonEditor::AddStop(BigCount node) {
  if (lesson_.stops.size() == kMostLessonStops)
    return i18n("Lekcja ma już %1 przystanków, najwięcej, ile może.", kMostLessonStops);
  const size_t at = current_ ? *current_ + 1 : lesson_.stops.size();
  lesson_.stops.insert(lesson_.stops.begin() + int64_t(at), {node, {}});
  current_ = at;
  changed_ = true;
  return std::nullopt;
}

void LessonEditor::RemoveStop(size_t index) {
  if (index >= lesson_.stops.size()) return;
  lesson_.stops.erase(lesson_.stops.begin() + int64_t(index));
  // The stops behind the removed one move down by one: with 3 current, removing 1 leaves 2.
  // Removing the current stop makes the one before it current, or none when it was the first.
  if (current_ && *current_ >= index)
    current_ = *current_ == 0 ? std::nullopt : std::optional<size_t>(*current_ - 1);
  changed_ = true;
}

void LessonEditor::MoveStop(size_t index, bool up) {
  if (index >= lesson_.stops.size() || (up && index == 0) ||
      (!up && index + 1 == lesson_.stops.size()))
    return;
  const size_t other = up ? index - 1 : index + 1;
  std::swap(lesson_.stops[index], lesson_.stops[other]);
  if (current_ == index) {
    current_ = other;
  } else if (current_ == other) {
    current_ = index;
  }
  changed_ = true;
}

std::optional<std::string> LessonEditor::SetNote(size_t index, const std::string& typed) {
  // Tabs as spaces and no carriage returns: each line of it is a line of the file.
  std::string note;
  for (const char c : typed)
    if (c != '\r') note += c == '\t' ? ' ' : c;
  if (index >= lesson_.stops.size() || lesson_.stops[index].note == note) return std::nullopt;
  for (size_t at = 0; at <= note.size();) {
    const size_t end = std::min(note.find('\n', at), note.size());
    if (!printable_utf8(std::string_view(note).substr(at, end - at)))
      return i18n("Notatka przystanku może mieć tylko zwykły tekst.");
    at = end + 1;
  }
  // Seven line breaks make eight lines, so a count of breaks equal to kMostStopNoteLines is
  // already one line too many.
  if (note.size() > kLongestStopNote ||
      size_t(std::count(note.begin(), note.end(), '\n')) >= kMostStopNoteLines)
    return i18n("Notatka przystanku ma najwyżej %1 wierszy i %2 bajtów.", kMostStopNoteLines,
                kLongestStopNote);
  lesson_.stops[index].note = note;
  changed_ = true;
  return std::nullopt;
}

std::optional<size_t> LessonEditor::StepStop(bool forward) {
  const size_t count = lesson_.stops.size();
  if (count == 0) return std::nullopt;
  if (!current_) {
    if (!forward) return std::nullopt;
    current_ = 0;
    return current_;
  }
  if (forward ? *current_ + 1 >= count : *current_ == 0) return std::nullopt;
  current_ = forward ? *current_ + 1 : *current_ - 1;
  return current_;
}
