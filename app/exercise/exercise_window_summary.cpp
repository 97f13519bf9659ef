// The exercise's summary: shown when the last question is answered, saved as PDF or text.
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>

#include "exercise_window.h"
#include "form_rows.h"
#include "shown_text.h"
#include "summary_file.h"
#include "write_target.h"

QString ExerciseWindow::SummaryText() const {
  if (!exercise_) return {};
  // Made anew at each call from the exercise and the stored end time, so the page and the saved
  // file carry the same text.
  return QString::fromStdString(exercise_->summary_text(ended_.toStdString()));
}

void ExerciseWindow::show_summary() {
  summary_->setPlainText(SummaryText());
  summary_->moveCursor(QTextCursor::Start);
  say(saved_, qi18n("%1 Podsumowanie nie jest jeszcze zapisane: „Zapisz wynik…” zapisuje je jako "
                    "PDF albo tekst.",
                    exercise_->score_text()));
  pages_->setCurrentIndex(2);
}

void ExerciseWindow::ask_for_file() {
  const QString pdf = qi18n("Dokument PDF (*.pdf)"), text = qi18n("Tekst (*.txt)");
  // The filter picked in the dialog is written back here and decides the ending of a name typed
  // without one.
  QString chosen = pdf;
  QString file = QFileDialog::getSaveFileName(this, qi18n("Zapisz wynik ćwiczenia"),
                                              QString("cwiczenie-%1-%2-proba-%3.pdf")
                                                  .arg(exercise_->n())
                                                  .arg(exercise_->seed())
                                                  .arg(exercise_->setup().attempt),
                                              pdf + ";;" + text, &chosen);
  if (file.isEmpty()) return;
  // "wynik" becomes "wynik.pdf", or "wynik.txt" under the text filter. "jan.kowalski" already has
  // a suffix, so nothing is added and SaveSummary refuses it with a message.
  if (QFileInfo(file).suffix().isEmpty()) file += chosen == text ? ".txt" : ".pdf";
  SaveSummary(file);
}

bool ExerciseWindow::SaveSummary(const QString& file_name) {
  // Compared in lower case, so "WYNIK.PDF" is accepted.
  const QString suffix = QFileInfo(file_name).suffix().toLower();
  if (suffix != "pdf" && suffix != "txt") {
    say(saved_, qi18n("Nie wiadomo, jak zapisać „%1”: nazwa pliku musi się kończyć .pdf lub .txt.",
                      file_name));
    return false;
  }
  // An exercise with questions left is never written out.
  if (!exercise_ || !exercise_->over()) return false;
  // Asked before the summary is made, as the pictures are.
  if (const std::optional<std::string> refusal = write_target_refusal(file_name.toStdString())) {
    say(saved_, QString::fromStdString(as_sentence(*refusal)));
    return false;
  }
  if (const std::optional<std::string> failure = save_summary(SummaryText(), file_name)) {
    say(saved_, qi18n("Nie udało się zapisać wyniku do pliku „%1”: %2.", file_name,
                      QString::fromStdString(*failure)));
    return false;
  }
  // Set only after the write succeeded: from now on Unsaved is false, and closing or starting anew
  // no longer asks. A failed try leaves the flag as it was.
  saved_ok_ = true;
  say(saved_, qi18n("Wynik zapisany do pliku „%1”.", file_name));
  return true;
}
