#pragma once

#include <sys/types.h>

#include <string>

// A regular file's bytes, read whole where it holds at most `largest`; or why not, in Polish.
// A named pipe, a device or a folder in the file's place is refused before it is waited on.
struct ReadFile {
  std::string bytes;
  std::string problem;
};
ReadFile read_file(const std::string& name, off_t largest, const std::string& too_large);
