#pragma once

#include <QString>

// An exercise's summary, to hand in: a PDF of A4 pages where the name ends in .pdf, else plain
// text in UTF-8. Written whole to a temporary file beside it and renamed, so that a failure
// leaves no half-written file and an existing one as it was; false where that fails.
bool save_summary(const QString& summary, const QString& file_name);
