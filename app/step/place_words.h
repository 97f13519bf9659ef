#pragma once

#include "place_view.h"

class QLabel;

// The place's status and explanation in their labels, which a screen reader hears where the
// view is announced: the same in the window and in the presentation.
void show_place_words(QLabel* status, QLabel* explanation, const PlaceView& view);
