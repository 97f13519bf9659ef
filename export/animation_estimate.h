#pragma once

#include <string>

#include "animation_export.h"

// What an animation will be before it is written: its frames, how long it plays (its last frame
// held two seconds) and about how large its file is. The size is measured on a few of its own
// frames, ten at each of four places of the walk, written to a scratch file.
struct AnimationSize {
  uint64_t frames = 0;
  double seconds = 0;
  double bytes = 0;
};
// Raises as reading the board's pictures does.
AnimationSize estimate_animation(const StepSession& from, const AnimationChoice& choice);

// "27 klatek, 13,5 s, około 270 KB", as the dialog says it.
std::string animation_size_text(const AnimationSize& size);
