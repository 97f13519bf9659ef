#pragma once

#include <string>

// What `krolowe --help` prints: the ways to start the program and what each does.
std::string usage_text();
