#include "animation_export.h"

#include "step_animation.h"
#include "translation.h"

AnimationExport::AnimationExport(const StepSession& from, const AnimationChoice& choice,
                                 const QString& file)
    : choice_(choice),
      // Counting a tree would wait behind a progress window of its own: a step that needs a
      // count (asked for only where none is kept) ends the animation instead.
      session_(from,
               [this](int32_t) -> const SubtreeTable* {
                 // Set during session_.Step and read by Advance right after, to choose the
                 // message.
                 count_needed_ = true;
                 return nullptr;
               }),
      frames_(choice.parts) {
  session_.set_step_size(choice.step);
  frames_.Load(session_.n());
  QRect changed;
  const QImage& first = frames_.Frame(session_, changed);
  gif_.emplace(file, first.size(), frame_delay_cs(choice.fps));
  written_ = gif_->Add(first);
  walk_ended_ = choice_.steps > 0 && session_.at_end();
}

bool AnimationExport::Advance() {
  if (!written_ || taken_ >= choice_.steps || session_.at_end()) return false;
  const StepSession::Outcome step = session_.Step(true);
  if (!step.moved) {
    ended_early_ = count_needed_ ? i18n(
                                       "Następnego rozwiązania trzeba szukać w policzonym "
                                       "drzewie: policz je („Policz drzewo”) i zapisz animację "
                                       "ponownie.")
                                 : step.message;
    return false;
  }
  ++taken_;
  QRect changed;
  const QImage& frame = frames_.Frame(session_, changed);
  written_ = gif_->Add(frame, changed);
  walk_ended_ = taken_ < choice_.steps && session_.at_end();
  return written_ && taken_ < choice_.steps && !session_.at_end();
}

bool AnimationExport::Finish() {
  if (Stopped()) {
    gif_.reset();
    return false;
  }
  // A failed animation has dropped its file already, and keeps why.
  return written_ && gif_->Finish();
}
