#pragma once

#include <QImage>

class StepBoardView;
class StepTreeView;

// The step window's picture: the board with its marks and the tree beside it, as on screen.
QImage step_picture(StepBoardView& board, StepTreeView& tree);
