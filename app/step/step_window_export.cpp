// The step window's pictures and animations of the walk, for slides.
#include <QFileDialog>
#include <QFileInfo>
#include <array>
#include <optional>

#include "animation_dialog.h"
#include "board_column.h"
#include "exceptions.h"
#include "polish_plural.h"
#include "progress_texts.h"
#include "progress_window.h"
#include "side_column.h"
#include "step_animation.h"
#include "step_board_view.h"
#include "step_picture.h"
#include "step_window.h"
#include "t_application.h"
#include "tree_column.h"

QString StepWindow::suggested_name(const char* suffix) const {
  const ExhaustiveWalk* other = session_.other();
  const QString place = !other
                            ? QString("wezel-%1").arg(Walk().node())
                            : QString(other->method() == SearchMethod::WholeTree ? "bez-powrotow-%1"
                                                                                 : "permutacja-%1")
                                  .arg(QString::fromStdString(decimal_text(other->check())));
  return QString("szachownica-%1-%2.%3").arg(Walk().n()).arg(place, suffix);
}

void StepWindow::ask_for_image() {
  pause();
  const QString suggested = suggested_name("png");
  const QString png = "Obraz PNG (*.png)", svg = "Obraz wektorowy SVG (*.svg)",
                pdf = "Dokument PDF (*.pdf)";
  QString chosen = png;
  QString file = QFileDialog::getSaveFileName(this, "Zapisz obraz szachownicy i drzewa", suggested,
                                              png + ";;" + svg + ";;" + pdf, &chosen);
  if (file.isEmpty()) return;
  // A name without a known suffix takes the type chosen in the dialog.
  if (!picture_format(file)) file += chosen == svg ? ".svg" : chosen == pdf ? ".pdf" : ".png";
  SaveImage(file);
}

bool StepWindow::SaveImage(const QString& file_name) {
  const std::optional<PictureFormat> format = picture_format(file_name);
  if (!format) {
    side_->ShowMessage(QString("Nie wiadomo, jak zapisać „%1”: nazwa pliku musi się kończyć "
                               ".png, .svg lub .pdf.")
                           .arg(file_name));
    return false;
  }
  // A picture that cannot be read gives the error box it gives on screen, and no file.
  if (!board()->PicturesRead()) {
    try {
      board()->SetSize(session_.n());
    } catch (const Exception& error) {
      if (Application) Application->ShowException(error);
      return false;
    }
  }
  const PictureTexts texts{board_column_->Status(), board_column_->Explanation()};
  if (save_step_picture(*board(), *tree(), side_->SaveTexts() ? &texts : nullptr, file_name,
                        *format)) {
    side_->ShowMessage({});
    return true;
  }
  side_->ShowMessage(QString("Nie udało się zapisać obrazu do pliku „%1”.").arg(file_name));
  return false;
}

void StepWindow::ask_for_animation() {
  pause();
  std::array<StepsAhead, 3> ahead;
  for (size_t k = 0; k < ahead.size(); ++k)
    ahead[k] = steps_to_next_solution(session_, StepSize(k));
  // The pace and the parts as last chosen; the step as the window steps.
  AnimationChoice initial = animation_choice_;
  initial.step = board_column_->ChosenStepSize();
  AnimationDialog choices(this, ahead, initial);
  if (choices.exec() != QDialog::Accepted) return;
  animation_choice_ = choices.Choice();
  QString file = QFileDialog::getSaveFileName(this, "Zapisz animację przeszukiwania",
                                              suggested_name("gif"), "Animacja GIF (*.gif)");
  if (file.isEmpty()) return;
  if (!file.endsWith(".gif", Qt::CaseInsensitive)) file += ".gif";
  SaveAnimation(file, choices.Choice());
}

bool StepWindow::SaveAnimation(const QString& file_name, const AnimationChoice& choice) {
  pause();
  side_->ShowMessage({});
  if (!file_name.endsWith(".gif", Qt::CaseInsensitive)) {
    side_->ShowMessage(
        QString("Nie wiadomo, jak zapisać „%1”: nazwa pliku animacji musi się kończyć .gif.")
            .arg(file_name));
    return false;
  }
  std::optional<AnimationExport> exporting;
  try {
    exporting.emplace(session_, choice, file_name);
  } catch (const Exception& error) {
    // The same error box as on screen, and no file.
    if (Application) Application->ShowException(error);
    return false;
  }
  const ProgressWording wording{
      .caption = "Przeszukiwanie krok po kroku",
      .task = "Zapisywanie animacji: " + counted_noun(choice.steps, "krok", "kroki", "kroków"),
      .stop = "Przerwij",
      .elapsed = elapsed_text,
      .left = left_text};
  WaitWithProgress(this, wording, *exporting, progress_delay);
  const bool written = exporting->Finish();
  if (exporting->Stopped()) {
    side_->ShowMessage("Zapisywanie animacji przerwane: plik nie został zapisany.");
    return false;
  }
  if (!written) {
    side_->ShowMessage(QString("Nie udało się zapisać animacji do pliku „%1”.").arg(file_name));
    return false;
  }
  // Where the walk could not go on, the animation ends early, and the message says why.
  if (!exporting->EndedEarly().empty())
    side_->ShowMessage(
        QString::fromStdString(ended_early_text(exporting->Frames() - 1, exporting->EndedEarly())));
  return true;
}
