#pragma once

#include <optional>
#include <string>

// The times of a long count as the progress window and the command line show them:
// "Upłynęło 0:12", and "Pozostało około 1:05" once there is an estimate, else "Pozostało: …".
std::string elapsed_text(double elapsed);
std::string left_text(std::optional<double> left);
