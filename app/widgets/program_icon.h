#pragma once

#include <QIcon>

// The program's icon, at every size of the desktop's icon theme: the same drawing as the
// installed icons.
QIcon program_icon();
