#pragma once

#include <string_view>

// Reads a decimal number written with the given separator, optional sign and exponent and blanks
// around it. Raises EConvertError for anything else.
double text_to_double(std::string_view text, char separator);
