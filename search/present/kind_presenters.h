#pragma once

#include "presenters.h"

// The presenter of each kind of place, each in a file of its own; presenters.cpp finds them.
PlaceView present_walk(const PlaceSource& source, TreeScenes& scenes, double room);
PlaceView present_whole_tree(const PlaceSource& source, TreeScenes& scenes, double room);
PlaceView present_arrangements(const PlaceSource& source, TreeScenes& scenes, double room);
PlaceView present_probe(const PlaceSource& source, TreeScenes& scenes, double room);

// The listings of the kinds, each with what a screen reader calls it.
struct Listing {
  const std::vector<std::string>* lines;
  const char* name;
};
Listing walk_listing();
Listing whole_tree_listing();
Listing arrangements_listing();
Listing probe_listing(bool by_hand);

// The question waiting, where the session asks one, outlined on the board.
void show_question(const StepSession& session, PlaceView& view);
