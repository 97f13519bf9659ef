#pragma once

#include <string>
#include <vector>

#include "place_view.h"
#include "step_session.h"
#include "tree_estimate.h"

// The kinds of place the step window shows: the three methods' walks, and a probe of the
// estimate shown in place of the walk.
enum class PlaceKind { Backtracking, WholeTree, Arrangements, Probe };

// What a presenter is shown: the session, and the probe that stands in for its place, if any.
struct PlaceSource {
  StepSession& session;
  const TreeProbe* probe = nullptr;
};

PlaceKind place_kind(const PlaceSource& source);

// The place as the presenter of its kind shows it. `scenes` keeps the tree's rows from one place
// to the next; the tree is drawn whole where it fits `room` units across.
PlaceView present_place(const PlaceSource& source, TreeScenes& scenes, double room);

// Every listing a place may show, so that its panel can take the room of the largest.
std::vector<const std::vector<std::string>*> every_listing();
