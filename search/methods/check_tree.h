#pragma once

#include "exhaustive_walk.h"
#include "step_tree.h"

// The tree beside the board for a method without backtracking, folded as the walk's large trees
// are: the current path with the siblings of each of its nodes, and the children of the current
// node to come. The whole tree has every sequence of columns; the arrangements' tree only the
// columns not taken above, so its folds count the arrangements walked and to come.
TreeScene check_tree_scene(const ExhaustiveWalk& walk);
