#pragma once

#include <string>
#include <vector>

#include "place_view.h"
#include "step_session.h"
#include "tree_estimate.h"

// What the step window shows: the session's place, or the probe that stands in for it.
struct PlaceSource {
  StepSession& session;
  const TreeProbe* probe = nullptr;
};

// The place as the window shows it. `scenes` keeps the tree's rows from one place to the next;
// the tree is drawn whole where it fits `room` units across.
PlaceView present_place(const PlaceSource& source, TreeScenes& scenes, double room);

// Every listing a place may show, so that its panel can take the room of the largest.
std::vector<const std::vector<std::string>*> every_listing();
