#include "animation_estimate.h"

#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "step_animation.h"
#include "translation.h"

namespace {

constexpr uint64_t kPlaces = 4, kFramesAPlace = 10;

// The walk goes no further than the counts it has, as an export's does.
const SubtreeTable* no_count(int32_t) {
  return nullptr;
}

// One decimal, with the decimal point of the program's language.
std::string one_decimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  std::string written = text;
  std::replace(written.begin(), written.end(), '.', language_decimal_point());
  return written;
}

}  // namespace

AnimationSize estimate_animation(const StepSession& from, const AnimationChoice& choice) {
  // The steps there are, up to those chosen: a walk's steps cost nothing beside a frame's.
  uint64_t steps = 0;
  {
    StepSession session(from, no_count);
    session.set_step_size(choice.step);
    while (steps < choice.steps && !session.at_end() && session.Step(true).moved) ++steps;
  }
  AnimationSize size;
  size.frames = steps + 1;
  const int delay_cs = frame_delay_cs(choice.fps);
  size.seconds = (double(steps) * delay_cs + std::max(delay_cs, GifAnimation::kHeldCs)) / 100.0;

  QTemporaryDir scratch;
  StepSession session(from, no_count);
  session.set_step_size(choice.step);
  WalkFrames frames(choice.parts);
  frames.Load(session.n());
  QRect changed;
  const QImage& first = frames.Frame(session, changed);
  GifAnimation gif(scratch.filePath("oszacowanie.gif"), first.size(), delay_cs);
  gif.Add(first);
  const double first_bytes = double(gif.BytesWritten());
  // Ten frames at each of four places, each after a frame of its own: the first frame after a
  // gap holds every change of the gap, which no frame of the animation holds.
  double sampled = 0;
  uint64_t counted = 0, at = 0;
  for (uint64_t place = 0; place < kPlaces && at < steps; ++place) {
    const uint64_t start = std::max(at, place * steps / kPlaces);
    for (; at < start; ++at) session.Step(true);
    if (place > 0) {
      if (at >= steps) break;
      session.Step(true);
      ++at;
      gif.Add(frames.Frame(session, changed), changed);
    }
    for (uint64_t k = 0; k < kFramesAPlace && at < steps; ++k, ++at) {
      session.Step(true);
      const double before = double(gif.BytesWritten());
      if (!gif.Add(frames.Frame(session, changed), changed)) return size;
      sampled += double(gif.BytesWritten()) - before;
      ++counted;
    }
  }
  size.bytes = first_bytes + (counted ? sampled / double(counted) * double(steps) : 0) + 1;
  return size;
}

std::string animation_size_text(const AnimationSize& size) {
  const double seconds = std::round(size.seconds * 10) / 10;
  const std::string time =
      seconds < 60 ? i18n("%1 s", one_decimal(seconds))
                   : i18n("%1 min %2 s", int(seconds) / 60, int(std::lround(seconds)) % 60);
  const std::string bytes = size.bytes < 1e6 ? i18n("%1 KB", std::lround(size.bytes / 1e3))
                                             : i18n("%1 MB", one_decimal(size.bytes / 1e6));
  return i18np("%1 klatka, %2, około %3", "%1 klatki, %2, około %3", size.frames, time, bytes);
}
