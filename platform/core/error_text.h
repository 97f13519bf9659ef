#pragma once

#include <string>

// The text an error box shows for a message: a full stop is added after a last character that
// sorts after ".".
std::string error_box_text(const std::string& message);
