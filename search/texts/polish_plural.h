#pragma once

#include <cstdint>
#include <string>

#include "big_count.h"

// A count with its noun in the Polish form it takes: "1 węzeł", "2 węzły", "5 węzłów",
// "22 węzły", "112 węzłów".
std::string counted_noun(uint64_t count, const char* one, const char* few, const char* many);
std::string counted_big_noun(BigCount count, const char* one, const char* few, const char* many);
