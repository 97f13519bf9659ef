#pragma once

#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "gif_animation.h"
#include "step_session.h"
#include "stepped_work.h"
#include "walk_frames.h"

// What an animation of the walk holds.
struct AnimationChoice {
  StepSession::StepSize step = StepSession::StepSize::Node;
  uint64_t steps = 1;
  int fps = 2;
  FrameParts parts;
};

// An animated GIF of the walk from a session's place, a frame a step, written in the gaps of the
// window's wait: a copy of the session walks, so that the window stays where it is.
class AnimationExport : public SteppedWork {
 public:
  // Raises as reading the board's pictures does.
  AnimationExport(const StepSession& from, const AnimationChoice& choice, const QString& file);

  double Fraction() const override { return double(taken_) / double(choice_.steps); }
  uint64_t Frames() const { return taken_ + 1; }
  // Why the walk ended before its steps were taken; empty where it did not.
  const std::string& EndedEarly() const { return ended_early_; }
  // The walk itself came to its end before the steps chosen were taken.
  bool WalkEnded() const { return walk_ended_; }
  // Puts the file in place where every frame was written and the work was not stopped; a
  // stopped or failed export leaves no file behind.
  bool Finish();
  // Why the file could not be written, in Polish, once the export failed.
  const std::string& Error() const {
    static const std::string none;
    return gif_ ? gif_->Error() : none;
  }

 protected:
  bool Advance() override;

 private:
  AnimationChoice choice_;
  bool count_needed_ = false;
  StepSession session_;
  WalkFrames frames_;
  std::optional<GifAnimation> gif_;
  uint64_t taken_ = 0;
  bool written_ = false;
  std::string ended_early_;
  bool walk_ended_ = false;
};
