#pragma once

#include "presenters.h"

// A probe of the estimate, shown in place of the walk.
PlaceView present_probe(const TreeProbe& probe, TreeScenes& scenes, double room);
ListingView probe_listing(bool by_hand);
