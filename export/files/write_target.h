#pragma once

#include <optional>
#include <string>

// Where the program may write a file it makes (a picture, an animation, a table, a summary):
// over a regular file or a new name only, never over a device, a named pipe, a socket or a
// folder, whether named directly or behind a link. A link to a regular file is written through
// and stays a link.

// Why `path` may not be written, in Polish and naming it, or none where it may: the checks made
// before any work, so that nothing is made for a name that cannot take it.
std::optional<std::string> write_target_refusal(const std::string& path);

// The refusal as a window says it: a sentence, its first letter a capital and a full stop after.
std::string as_sentence(std::string words);
