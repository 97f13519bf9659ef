/*
 * Checks summaries one by one and prints each result as it comes, as a sentence or as a CSV row.
 * Each file passes through read_file and then check_summary; a file that could not be read skips
 * the check and is reported by its reading problem. A bad file does not stop the rest, it only
 * changes the exit code.
 */
#include "exercise_commands.h"

#include <cerrno>
#include <cstdio>

#include "csv_tables.h"
#include "read_file.h"
#include "summary_check.h"
#include "translation.h"

namespace {

// A summary is a few kilobytes, its PDF some tens: a file larger than this is none.
constexpr off_t kLargestSummary = 16 << 20;

uint64_t percent(const SummaryCheck& check) {
  // Adding half the divisor rounds to the nearest whole: 2 right of 3 gives (200 + 1) / 3 = 67.
  // With nothing answered the result is 0, which avoids dividing by zero.
  return check.answered ? (check.right * 100 + check.answered / 2) / check.answered : 0;
}

// A spreadsheet takes a cell that begins so for a formula: a name typed by a student is text.
std::string as_text_cell(const std::string& cell) {
  // Only the first character matters: "=1+1" becomes "'=1+1", while "Anna-Maria" stays as it is.
  // An empty cell is tested first, since it has no first character.
  return !cell.empty() && std::string("=+-@").find(cell[0]) != std::string::npos ? "'" + cell
                                                                                 : cell;
}

std::string check_line(const std::string& file, const SummaryCheck& check,
                       const std::string& problem) {
  // A reading problem goes first, because `check` is then only a default value that says nothing
  // about the file.
  if (!problem.empty()) return i18n("%1: %2\n", file, problem);
  switch (check.state) {
    case SummaryCheck::State::Whole:
      return i18n("%1: cały — %2, próba %3, %4 z %5 (%6%), od %7 do %8\n", file,
                  check.setup.student, check.setup.attempt, check.right, check.answered,
                  percent(check), check.started, check.ended);
    case SummaryCheck::State::Edited:
      return i18n(
          "%1: ZMIENIONY — %2, próba %3: tekst albo kod kontrolny nie zgadza się z tym "
          "ćwiczeniem\n",
          file, check.setup.student, check.setup.attempt);
    case SummaryCheck::State::Unread:
      break;
  }
  return i18n("%1: %2\n", file, check.problem);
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
        read_file(file, kLargestSummary, i18n("plik jest za duży jak na podsumowanie ćwiczenia"));
    const SummaryCheck check = read.problem.empty() ? check_summary(read.bytes) : SummaryCheck{};
    const bool whole = read.problem.empty() && check.state == SummaryCheck::State::Whole;
    // Once false it stays false, so a single bad file makes the exit code 1 though the later files
    // are still checked.
    all_whole &= whole;
    if (!csv) {
      std::fputs(check_line(file, check, read.problem).c_str(), stdout);
      continue;
    }
    // An edited summary still shows its name, attempt and times, but its score cells stay blank;
    // an unreadable one fills only the file and the state.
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
