/*
 * Makes the player's five buttons and keeps them in step with the walk. A click only calls the
 * model; the buttons' own state changes when follow() is given a view, so Make has to run first.
 */
#include "player_buttons.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QStyle>

#include "form_rows.h"
#include "shown_text.h"
#include "step_model.h"

void PlayerButtons::Make(QWidget* parent, QLayout* row, StepModel& model, const QString& prefix) {
  const auto make = [&](QStyle::StandardPixmap icon, const QString& text, const QString& key,
                        const char* name) {
    // A local, so that the pointer from constData() stays valid through the call.
    const QByteArray named = (prefix + name).toUtf8();
    QPushButton* button = media_button(parent, icon, text, key, named.constData());
    row->addWidget(button);
    return button;
  };
  start =
      make(QStyle::SP_MediaSkipBackward, qi18n("Na początek"), qi18nc("klawisz", "Home"), "start");
  back = make(QStyle::SP_MediaSeekBackward, qi18n("Wstecz"), qi18n("strzałka w lewo"), "back");
  play = make(QStyle::SP_MediaPlay, qi18n("Odtwarzaj"), qi18n("spacja"), "play");
  forward =
      make(QStyle::SP_MediaSeekForward, qi18n("Naprzód"), qi18n("strzałka w prawo"), "forward");
  end = make(QStyle::SP_MediaSkipForward, qi18n("Na koniec"), qi18nc("klawisz", "End"), "end");
  QObject::connect(start, &QPushButton::clicked, &model, &StepModel::ToStart);
  // With the model as context, the connection ends when the model does, and the captured reference
  // is not used after it.
  QObject::connect(back, &QPushButton::clicked, &model, [&model] { model.Step(false); });
  QObject::connect(play, &QPushButton::clicked, &model, &StepModel::TogglePlay);
  QObject::connect(forward, &QPushButton::clicked, &model, [&model] { model.Step(true); });
  QObject::connect(end, &QPushButton::clicked, &model, &StepModel::ToEnd);
}

bool PlayerButtons::follow(const PlaceView& view) {
  // A view that says nothing of the ends leaves the buttons as they are and repeats the last known
  // state.
  if (!view.ends) return playing_;
  const auto [at_start, at_end, playing] = *view.ends;
  playing_ = playing;
  start->setEnabled(!at_start);
  back->setEnabled(!at_start);
  forward->setEnabled(!at_end);
  end->setEnabled(!at_end);
  // At the end there is nothing left to play, but a walk still playing there must be able to be
  // paused.
  play->setEnabled(!at_end || playing);
  play->setIcon(
      play->style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
  return playing;
}
