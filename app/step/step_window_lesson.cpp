// The step window's lesson: opened into the walk, saved from it, and its stops gone to.
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QShortcut>

#include "lesson_file.h"
#include "lesson_model.h"
#include "lesson_panel.h"
#include "presentation_view.h"
#include "shown_text.h"
#include "side_column.h"
#include "step_window.h"
#include "variant_model.h"
#include "variant_walk.h"
#include "whole_file.h"

namespace {

// A constant set at program start can only hold the source text, so it is just marked for
// extraction here and goes through translated() each time a dialog is opened.
const char* const kLessonFilter = I18N_NOOP("Lekcje (*.krolowe)");

// The file's bytes, where it is a regular file no larger than a lesson may be; or why not.
std::optional<std::string> lesson_bytes(const QString& file_name, std::string& bytes) {
  // The checks run from the broadest to the narrowest, so that each cause gets its own words: a
  // missing path would also fail isFile(), and so would a folder. The size is looked at before the
  // file is opened, which keeps an oversized file from being read into memory at all.
  const QFileInfo info(file_name);
  if (!info.exists()) return i18n("nie ma takiego pliku");
  if (info.isDir()) return i18n("to jest folder, a nie plik");
  if (!info.isFile()) return i18n("to nie jest zwykły plik");
  if (info.size() > qint64(kLargestLessonFile))
    return i18n("plik jest za duży na lekcję (najwyżej %1 bajtów)", kLargestLessonFile);
  QFile file(file_name);
  if (!file.open(QIODevice::ReadOnly))
    return i18n("nie można go odczytać: %1", file.errorString().toStdString());
  bytes = file.readAll().toStdString();
  return std::nullopt;
}

}  // namespace

// The lesson model is made before the panel, which is handed a reference to it, and both get the
// window as parent. The note is refreshed from two signals because either side of its test can
// change: the place of the walk or the stops of the lesson.
void StepWindow::connect_lesson() {
  lesson_ = new LessonModel(this);
  auto* panel = new LessonPanel(*lesson_, *model_, this);
  panel->setObjectName("lesson_page");
  side_->AddPage(panel, qi18n("Lekcja"));
  connect(panel, &LessonPanel::open, this, &StepWindow::ask_open_lesson);
  connect(panel, &LessonPanel::save, this, [this] { ask_save_lesson(false); });
  connect(panel, &LessonPanel::saveAs, this, [this] { ask_save_lesson(true); });
  connect(panel, &LessonPanel::goToStop, this, [this](int index) { go_to_stop(size_t(index)); });
  // Each shortcut is a child of the window and works wherever the focus is inside it. The lambda
  // is used only within this method, while the action it is given is copied into the connection
  // and lives on there.
  const auto key = [this](const QKeySequence& sequence, const std::function<void()>& action) {
    auto* shortcut = new QShortcut(sequence, this);
    connect(shortcut, &QShortcut::activated, this, action);
  };
  key(QKeySequence::Open, [this] { ask_open_lesson(); });
  key(QKeySequence::Save, [this] { ask_save_lesson(false); });
  key(QKeySequence("Ctrl+Shift+S"), [this] { ask_save_lesson(true); });
  connect(model_, &StepModel::placeChanged, this, &StepWindow::show_stop_note);
  connect(lesson_, &LessonModel::changed, this, &StepWindow::show_stop_note);
}

// Returns a sentence for the user, or nothing on success. Reading, parsing and the check of the
// node numbers all come before the first setter, so a refused file leaves the board, the method
// and the current lesson in place. `problem` carries the first failure past the later checks.
std::optional<std::string> StepWindow::OpenLesson(const QString& file_name) {
  std::string bytes;
  std::optional<std::string> problem = lesson_bytes(file_name, bytes);
  LessonRead read;
  if (!problem) {
    read = read_lesson(bytes);
    if (!read.lesson) problem = read.error;
  }
  // Every node within its tree, before anything of the lesson is shown.
  if (!problem)
    if (const std::optional<BigCount> nodes = lesson_tree_nodes(*read.lesson))
      problem = lesson_nodes_refusal(*read.lesson, *nodes);
  if (problem)
    return i18n("Nie można otworzyć lekcji „%1”: %2.",
                QFileInfo(file_name).fileName().toStdString(), *problem);
  const Lesson& lesson = *read.lesson;
  // The size, method and variant decide which tree a node number refers to, so they are set before
  // GoToTypedNode; the other way round, the number would be looked up in the previous tree.
  SetBoardSize(lesson.n);
  model_->SetMethod(lesson.method);
  variants_->SetVariant(lesson.variant);
  model_->SetQuiz(lesson.quiz);
  SetTextScale(lesson.text_scale);
  // Kept even when there is no presentation yet, since lesson_place() then reads the setting back
  // from here when the lesson is saved.
  lesson_pseudocode_ = lesson.pseudocode;
  if (presentation_) presentation_->SetPseudocodeShown(lesson.pseudocode);
  model_->GoToTypedNode(QString::fromStdString(decimal_text(lesson.node)));
  lesson_->Opened(lesson, file_name);
  // Students open one file and begin the exercise it holds, the numbers filled in for them.
  if (const std::optional<LessonExercise>& exercise = lesson.exercise) OpenExerciseAt(*exercise);
  return std::nullopt;
}

// The number of nodes in the tree the lesson walks, or nothing where it was not counted.
// OpenLesson then skips the check of node numbers and opens the lesson all the same. For a method
// other than backtracking the variant plays no part.
std::optional<BigCount> StepWindow::lesson_tree_nodes(const Lesson& lesson) {
  if (lesson.method != SearchMethod::Backtracking)
    return new_walk(lesson.method, lesson.n)->total(nullptr);
  // A variant's tree counted where that takes a moment; else its nodes are walked to later.
  if (!lesson.variant.standard()) return VariantWalk(lesson.n, lesson.variant).total(nullptr);
  // A table already counted is used first; only without one is the count run with its progress
  // shown. Still no table after that means no count, not an error.
  const SubtreeTable* table = tables_.counted_table(lesson.n);
  if (!table) table = count_with_progress(lesson.n);
  if (!table) return std::nullopt;
  const SubtreeSizes sizes(lesson.n, table);
  const BoardPath root{};
  // A path of length 0 is the root with no queen placed, so the size of its subtree is the size of
  // the whole tree.
  return BigCount(sizes.checked(sizes.of(root.data(), 0)));
}

// Starts from a copy of the current lesson, so that what the window has no state of its own for,
// such as the stops and the exercise, is carried into the saved file. The fields the user can
// change by walking or by settings are then overwritten with their present values.
Lesson StepWindow::lesson_place() const {
  Lesson place = lesson_->Current();
  const StepSession& session = model_->Session();
  place.n = session.n();
  place.method = session.method();
  place.variant = variants_->View().variant;
  place.node = session.walk().place();
  place.quiz = session.quiz_on();
  place.pseudocode = presentation_ ? presentation_->PseudocodeShown() : lesson_pseudocode_;
  place.text_scale = text_scale_;
  return place;
}

// The place is taken once, so the text written and the lesson reported as saved are the same.
// Saved() is called only after the write has succeeded; before it, a failed write would pass for a
// saved lesson.
std::optional<std::string> StepWindow::SaveLesson(const QString& file_name) {
  const Lesson place = lesson_place();
  if (std::optional<std::string> failure =
          write_whole_file(file_name, QByteArray::fromStdString(lesson_text(place))))
    return i18n("Nie udało się zapisać lekcji do „%1”: %2.", file_name.toStdString(), *failure);
  lesson_->Saved(place, file_name);
  model_->SetMessage(i18n("Zapisano lekcję „%1”.", QFileInfo(file_name).fileName().toStdString()));
  return std::nullopt;
}

// Changed stops are settled before a file is chosen. Answering Discard does not drop them yet: if
// the file dialog is then cancelled, the lesson is still there with its changes.
void StepWindow::ask_open_lesson() {
  model_->Pause();
  if (!settle_lesson()) return;
  const QString file = QFileDialog::getOpenFileName(this, qi18n("Otwórz lekcję"),
                                                    lesson_->FileName(), translated(kLessonFilter));
  if (file.isEmpty()) return;
  if (const std::optional<std::string> problem = OpenLesson(file))
    QMessageBox::warning(this, qi18n("Otwórz lekcję"), QString::fromStdString(*problem));
}

// True only when the file has been written. A cancelled dialog and a failed write both give false,
// which settle_lesson() relies on to keep unsaved stops.
bool StepWindow::ask_save_lesson(bool as) {
  model_->Pause();
  QString file = lesson_->FileName();
  if (as || file.isEmpty()) {
    file = QFileDialog::getSaveFileName(
        this, as ? qi18n("Zapisz lekcję jako") : qi18n("Zapisz lekcję"),
        file.isEmpty() ? "lekcja.krolowe" : file, translated(kLessonFilter));
    if (file.isEmpty()) return false;
    if (QFileInfo(file).suffix().isEmpty()) file += ".krolowe";
  }
  if (const std::optional<std::string> failure = SaveLesson(file)) {
    model_->SetMessage(*failure);
    return false;
  }
  return true;
}

// True means the caller may go on and replace the lesson or close the window. Choosing Save is not
// enough for that: if the save dialog is cancelled or the write fails, the answer is false, as for
// Cancel.
bool StepWindow::settle_lesson() {
  if (!lesson_->Editor().changed()) return true;
  const QMessageBox::StandardButton answer = QMessageBox::question(
      this, qi18n("Lekcja"),
      qi18n("Przystanki lekcji zmieniły się od ostatniego zapisu. Zapisać je?"),
      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
  if (answer == QMessageBox::Cancel) return false;
  return answer == QMessageBox::Discard || ask_save_lesson(false);
}

void StepWindow::go_to_stop(size_t index) {
  // This also catches a negative index from the panel: -1 cast to size_t becomes the largest value
  // there is, which is past any list of stops.
  if (index >= lesson_->Current().stops.size()) return;
  // The stop becomes the current one before the walk moves, because the move can bring
  // show_stop_note(), which compares the walk's place with the node of the current stop.
  lesson_->GoToStop(index);
  model_->GoToTypedNode(QString::fromStdString(decimal_text(lesson_->Current().stops[index].node)));
}

void StepWindow::step_stop(bool forward) {
  if (const std::optional<size_t> stop = lesson_->StepStop(forward)) go_to_stop(*stop);
}

// The note is shown only while the walk stands on the current stop's node. One step away clears
// it, and coming back to that node brings it up again without the stop being chosen anew.
void StepWindow::show_stop_note() {
  if (!presentation_) return;
  presentation_->SetStopsShown(!lesson_->Current().stops.empty());
  const std::optional<size_t> current = lesson_->Editor().current();
  const std::vector<LessonStop>& stops = lesson_->Current().stops;
  // The order matters: the index is tested for being there and in range before it is used to read
  // the stop.
  const bool here = current && *current < stops.size() &&
                    stops[*current].node == model_->Session().walk().place();
  if (!here) {
    presentation_->SetNote({});
    return;
  }
  // The note's lines flow as one paragraph in the presentation's large type, an empty line
  // beginning the next.
  QString note;
  // For example, the lines "a", "b", "" and "c" give "a", then "a b", then a line break, then "c"
  // with no space before it: two paragraphs, "a b" and "c".
  for (const QString& line : QString::fromStdString(stops[*current].note).split('\n'))
    note +=
        line.isEmpty() ? QString("\n") : (note.isEmpty() || note.endsWith('\n') ? "" : " ") + line;
  // Stops are counted from 0 inside and from 1 on the screen, so index 0 of 4 stops reads as 1 of
  // 4.
  presentation_->SetNote(
      qi18n("Przystanek %1 z %2. %3", *current + 1, stops.size(), note.trimmed()));
}

// Ignoring the event keeps the window open, with the stops still unsaved in it.
void StepWindow::closeEvent(QCloseEvent* event) {
  if (!settle_lesson()) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}
