// The step window's pictures and animations of the walk, for slides, and its exercise.
#include <QFileDialog>
#include <QFileInfo>
#include <array>
#include <optional>

#include "animation_dialog.h"
#include "exceptions.h"
#include "exercise_window.h"
#include "picture_dialog.h"
#include "progress_texts.h"
#include "progress_window.h"
#include "shown_text.h"
#include "side_column.h"
#include "step_animation.h"
#include "step_board_view.h"
#include "step_picture.h"
#include "step_window.h"
#include "t_application.h"
#include "tree_column.h"
#include "walk_frames.h"
#include "write_target.h"

QString StepWindow::suggested_name(const char* suffix) const {
  const MethodWalk& walk = model_->Session().walk();
  return QString("szachownica-%1-%2-%3.%4")
      .arg(walk.n())
      .arg(walk.kind().file_place, QString::fromStdString(decimal_text(walk.place())), suffix);
}

QSize StepWindow::own_picture_size() const {
  return views_layout(*board(), *tree(), nullptr).size;
}

AnimationChoice StepWindow::sized(AnimationChoice choice) const {
  if (!choice.parts.size.isValid()) choice.parts.size = own_picture_size();
  return choice;
}

void StepWindow::ask_for_image() {
  model_->Pause();
  PictureDialog choices(this, own_picture_size(), picture_choice_);
  if (choices.exec() != QDialog::Accepted) return;
  picture_choice_ = choices.Choice();
  const QString suggested = suggested_name("png");
  const QString png = qi18n("Obraz PNG (*.png)"), jpeg = qi18n("Obraz JPEG (*.jpg *.jpeg)"),
                svg = qi18n("Obraz wektorowy SVG (*.svg)"), pdf = qi18n("Dokument PDF (*.pdf)");
  QString chosen = png;
  QString file =
      QFileDialog::getSaveFileName(this, qi18n("Zapisz obraz szachownicy i drzewa"), suggested,
                                   png + ";;" + jpeg + ";;" + svg + ";;" + pdf, &chosen);
  if (file.isEmpty()) return;
  // A name without a suffix takes the type chosen in the dialog; another suffix is refused, with
  // the types named, rather than saved under a name with two.
  if (QFileInfo(file).suffix().isEmpty())
    file += chosen == jpeg ? ".jpg" : chosen == svg ? ".svg" : chosen == pdf ? ".pdf" : ".png";
  SaveImage(file, picture_choice_);
}

bool StepWindow::SaveImage(const QString& file_name, const PictureChoice& choice) {
  const std::optional<PictureFormat> format = picture_format(file_name);
  if (!format) {
    model_->SetMessage(i18n("Nie wiadomo, jak zapisać „%1”: nazwa pliku musi się kończyć %2.",
                            file_name.toStdString(), translated(kPictureSuffixes)));
    return false;
  }
  // A name that cannot take the picture is said before it is painted.
  if (const std::optional<std::string> refusal = write_target_refusal(file_name.toStdString())) {
    model_->SetMessage(as_sentence(*refusal));
    return false;
  }
  // Painted by views of its own, laid out for the size, so that the window stays as it is.
  const int32_t n = model_->Session().n();
  WalkFrames views;
  try {
    views.Load(n);
  } catch (const Exception& error) {
    // A picture that cannot be read gives the error box it gives on screen, and no file.
    if (Application) Application->ShowException(error);
    return false;
  }
  views.board().SetAttacksShown(board()->AttacksShown());
  const PictureTexts texts{QString::fromStdString(model_->View().status),
                           QString::fromStdString(model_->View().explanation)};
  const PictureTexts* words = choice.texts ? &texts : nullptr;
  const PictureLayout layout = slide_layout(
      choice.size.isValid() ? choice.size : own_picture_size(), n, true, words, board()->font());
  fit_views(layout, views.board(), views.tree());
  views.Paint(model_->PresentFor(views.Scenes(), views.tree().ReadableUnits()));
  const std::optional<std::string> failure =
      save_step_picture(views.board(), views.tree(), words, layout, file_name, *format);
  if (!failure) {
    model_->SetMessage({});
    return true;
  }
  model_->SetMessage(qi18n("Nie udało się zapisać obrazu do pliku „%1”: %2.", file_name,
                           QString::fromStdString(*failure))
                         .toStdString());
  return false;
}

void StepWindow::ask_for_animation() {
  model_->Pause();
  std::array<StepsAhead, 3> ahead;
  for (size_t k = 0; k < ahead.size(); ++k)
    ahead[k] = steps_to_next_solution(model_->Session(), StepSize(k));
  // The pace and the parts as last chosen; the step as the window steps.
  AnimationChoice initial = animation_choice_;
  initial.step = model_->Session().step_size();
  AnimationDialog choices(this, ahead, initial, model_->Session().kind(), own_picture_size(),
                          [this](const AnimationChoice& choice) -> std::optional<AnimationSize> {
                            try {
                              return estimate_animation(model_->Session(), sized(choice));
                            } catch (const Exception&) {
                              return std::nullopt;  // the save says why
                            }
                          });
  if (choices.exec() != QDialog::Accepted) return;
  animation_choice_ = choices.Choice();
  QString file = QFileDialog::getSaveFileName(this, qi18n("Zapisz animację przeszukiwania"),
                                              suggested_name("gif"), qi18n("Animacja GIF (*.gif)"));
  if (file.isEmpty()) return;
  if (!file.endsWith(".gif", Qt::CaseInsensitive)) file += ".gif";
  SaveAnimation(file, choices.Choice());
}

bool StepWindow::SaveAnimation(const QString& file_name, const AnimationChoice& choice) {
  model_->Pause();
  model_->SetMessage({});
  if (!file_name.endsWith(".gif", Qt::CaseInsensitive)) {
    model_->SetMessage(
        qi18n("Nie wiadomo, jak zapisać „%1”: nazwa pliku animacji musi się kończyć .gif.",
              file_name)
            .toStdString());
    return false;
  }
  if (const std::optional<std::string> refusal = write_target_refusal(file_name.toStdString())) {
    model_->SetMessage(as_sentence(*refusal));
    return false;
  }
  std::optional<AnimationExport> exporting;
  try {
    exporting.emplace(model_->Session(), sized(choice), file_name);
  } catch (const Exception& error) {
    // The same error box as on screen, and no file.
    if (Application) Application->ShowException(error);
    return false;
  }
  const ProgressWording wording{.caption = i18n("Przeszukiwanie krok po kroku"),
                                .task = i18np("Zapisywanie animacji: %1 krok",
                                              "Zapisywanie animacji: %1 kroki", choice.steps),
                                .stop = i18n("Przerwij"),
                                .elapsed = elapsed_text,
                                .left = left_text};
  WaitWithProgress(this, wording, *exporting, progress_delay);
  const bool written = exporting->Finish();
  if (exporting->Stopped()) {
    model_->SetMessage(i18n("Zapisywanie animacji przerwane: plik nie został zapisany."));
    return false;
  }
  if (!written) {
    model_->SetMessage(qi18n("Nie udało się zapisać animacji do pliku „%1”: %2.", file_name,
                             QString::fromStdString(exporting->Error()))
                           .toStdString());
    return false;
  }
  // Where the walk could not go on, the animation ends early, and the message says why.
  if (!exporting->EndedEarly().empty())
    model_->SetMessage(ended_early_text(exporting->Frames() - 1, exporting->EndedEarly()));
  else if (exporting->WalkEnded())
    model_->SetMessage(walk_ended_text(exporting->Frames() - 1));
  return true;
}

ExerciseWindow* StepWindow::OpenExercise() {
  const int32_t n =
      std::clamp(model_->Session().n(), kSmallestExerciseBoard, kLargestExerciseBoard);
  return OpenExerciseAt({.n = n});
}

ExerciseWindow* StepWindow::OpenExerciseAt(const ExerciseWindow::Start& start) {
  model_->Pause();
  // Of the main window, so that closing this one loses no answer; one open already is kept.
  if (!exercise_) exercise_ = new ExerciseWindow(parentWidget() ? parentWidget() : this, start);
  exercise_->show();
  exercise_->raise();
  exercise_->activateWindow();
  return exercise_;
}
