#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Reads a whole regular file, opened read-only. Raises EFOpenError "Cannot open file <name>" when
// the name is missing, unreadable or anything but a regular file, and EStreamError when the file
// is larger than max_size.
std::vector<uint8_t> read_regular_file(const std::string& name, size_t max_size);
