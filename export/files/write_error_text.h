#pragma once

#include <string>

// Why a file or an answer could not be written, in Polish, from the system's error number.
std::string write_error_text(int error);
