#pragma once

#include <string_view>

// Whether the bytes are well-formed UTF-8 with no control character: text from outside (a
// name typed, a file read) that may be shown and written back as it is.
bool printable_utf8(std::string_view text);
