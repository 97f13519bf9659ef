#include "exercise_commands.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "csv_tables.h"
#include "summary_check.h"
#include "write_error_text.h"

namespace {

// A summary is a few kilobytes, its PDF some tens: a file larger than this is none.
constexpr off_t kLargestSummary = 16 << 20;

struct ReadFile {
  std::string bytes;
  std::string problem;  // why it was not read, in Polish
};

std::string read_error_text(int error) {
  switch (error) {
    case ENOENT:
      return "nie ma takiego pliku";
    case EACCES:
      return "brak uprawnień do odczytu";
    default:
      return write_error_text(error);
  }
}

ReadFile read_file(const std::string& name) {
  // Asked first, so that a named pipe or a device in a summary's place is not waited on.
  struct stat status {};
  if (stat(name.c_str(), &status) != 0)
    return {"", "nie można odczytać pliku: " + read_error_text(errno)};
  if (S_ISDIR(status.st_mode)) return {"", "to jest folder, a nie plik"};
  if (!S_ISREG(status.st_mode)) return {"", "to nie jest zwykły plik"};
  if (status.st_size > kLargestSummary)
    return {"", "plik jest za duży jak na podsumowanie ćwiczenia"};
  errno = 0;
  std::ifstream file(name, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (!file.is_open() || file.bad())
    return {"", "nie można odczytać pliku: " + read_error_text(errno ? errno : EIO)};
  return {std::move(bytes), ""};
}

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
    const ReadFile read = read_file(file);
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
