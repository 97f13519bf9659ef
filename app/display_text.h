#pragma once

#include <optional>
#include <string>

// What the program says where it has no display to show its window on, in place of the
// toolkit's English end.

// Where neither DISPLAY nor WAYLAND_DISPLAY is set (an empty one counts as unset) and no
// platform is asked for by name: the text to print before the toolkit is started.
std::optional<std::string> missing_display_text();
// Where the display that is set cannot be reached: the text to print when the toolkit gives up.
std::string unreachable_display_text();
