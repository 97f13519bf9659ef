#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "exercise_setup.h"

// A handed-in summary checked by the teacher: read, its exercise drawn again from the numbers,
// the name and the attempt, its answers graded again, and the summary so made compared with the
// one handed in, its check code included.
struct SummaryCheck {
  enum class State { Whole, Edited, Unread };
  State state = State::Unread;
  std::string problem;  // for Unread: why it is no summary, in Polish
  ExerciseSetup setup;  // as the summary says, and for Edited as far as it could be read
  std::string started, ended;
  uint64_t right = 0, answered = 0;  // graded anew from the answers the summary gives
};

// `bytes` are a summary's text in UTF-8 (lines may end in CR LF, as a Windows editor saves them)
// or a PDF the exercise wrote, which carries the same text in its metadata.
SummaryCheck check_summary(std::string_view bytes);

// The XMP metadata packet of a summary's PDF: its title and the summary's text, for
// check_summary to find again without reading the PDF's pages.
std::string summary_pdf_metadata(std::string_view summary);
