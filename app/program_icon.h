#pragma once

#include <QIcon>

// The program's icon: a white rook with a black outline on a grey square, 32 x 32.
QIcon program_icon();
