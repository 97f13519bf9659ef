#include "exercise_commands.h"

#include <cerrno>
#include <cstdio>

#include "csv_tables.h"
#include "read_file.h"
#include "summary_check.h"

namespace {

// A summary is a few kilobytes, its PDF some tens: a file larger than this is none.
constexpr off_t kLargestSummary = 16 << 20;

uint64_t percent(const SummaryCheck& check) {
  return check.answered ? (check.right * 100 + check.answered / 2) / check.answered : 0;
}

// A spreadsheet takes a cell that begins so for a formula: a name typed by a student is text.
std::string as_text_cell(const std::string& cell) {
  return !cell.empty() && std::string("=+-@").find(cell[0]) != std::string::npos ? "'" + cell
                                                                                 : cell;
}

std::string check_line(const std::string& file, const SummaryCheck& check,
                       const std::string& problem) {
  const std::string who = check.setup.student + ", próba " + std::to_string(check.setup.attempt);
  if (!problem.empty()) return file + ": " + problem + "\n";
  switch (check.state) {
    case SummaryCheck::State::Whole:
      return file + ": cały — " + who + ", " + std::to_string(check.right) + " z " +
             std::to_string(check.answered) + " (" + std::to_string(percent(check)) + "%), od " +
             check.started + " do " + check.ended + "\n";
    case SummaryCheck::State::Edited:
      return file + ": ZMIENIONY — " + who +
             ": tekst albo kod kontrolny nie zgadza się z tym ćwiczeniem\n";
    case SummaryCheck::State::Unread:
      break;
  }
  return file + ": " + check.problem + "\n";
}

}  // namespace

int print_summary_checks(const std::vector<std::string>& files, bool csv) {
  if (csv)
    std::fputs(csv_row({"plik", "imię i nazwisko", "próba", "dobre", "pytania", "procent",
                        "początek", "koniec", "stan"})
                   .c_str(),
               stdout);
  bool all_whole = true;
  for (const std::string& file : files) {
    const ReadFile read =
        read_file(file, kLargestSummary, "plik jest za duży jak na podsumowanie ćwiczenia");
    const SummaryCheck check = read.problem.empty() ? check_summary(read.bytes) : SummaryCheck{};
    const bool whole = read.problem.empty() && check.state == SummaryCheck::State::Whole;
    all_whole &= whole;
    if (!csv) {
      std::fputs(check_line(file, check, read.problem).c_str(), stdout);
      continue;
    }
    const bool known = read.problem.empty() && check.state != SummaryCheck::State::Unread;
    const char* state = whole ? "cały" : known ? "zmieniony" : "nieczytelny";
    std::fputs(csv_row({file, known ? as_text_cell(check.setup.student) : "",
                        known ? std::to_string(check.setup.attempt) : "",
                        whole ? std::to_string(check.right) : "",
                        whole ? std::to_string(check.answered) : "",
                        whole ? std::to_string(percent(check)) : "", known ? check.started : "",
                        known ? check.ended : "", state})
                   .c_str(),
               stdout);
  }
  return all_whole ? 0 : 1;
}
