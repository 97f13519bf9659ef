#pragma once

#include <string>

// krolowe-cli --lekcja PLIK: what a lesson file holds, for a script or a quick look; 0, or 2
// with the reason where the file is no lesson this program reads.
int print_lesson(const std::string& file);
