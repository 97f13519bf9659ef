#pragma once

#include <optional>

// The threads a count runs on: one per core, or as many as KROLOWE_THREADS names, for a machine
// shared with other work. Read once; a wrong value is said on standard error.
unsigned worker_threads();

// The number of threads a text names: a whole number from 1 to 1024, digits only.
std::optional<unsigned> thread_count(const char* text);
