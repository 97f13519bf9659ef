#pragma once

#include <QString>
#include <optional>
#include <string>

// An exercise's summary, to hand in: a PDF of A4 pages where the name ends in .pdf, else plain
// text in UTF-8. Written whole to a temporary file beside it and renamed, so that a failure
// leaves no half-written file and an existing one as it was. Why it was not written, in Polish,
// or none where it was.
std::optional<std::string> save_summary(const QString& summary, const QString& file_name);
