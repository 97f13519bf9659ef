#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

// What every driver of the real program shares: its arguments, and the tally of its checks.

// Prints the check as "ok: …" or "FAILED: …" and counts it.
void check(bool ok, const std::string& what);
// Prints the tally; the driver's exit code, 1 where a check failed.
int tally();

// The driver's arguments after its name, `names` of them (the first the program, made absolute),
// or none after printing the usage.
std::optional<QStringList> driver_arguments(int argc, char** argv, const char* usage, int names);
