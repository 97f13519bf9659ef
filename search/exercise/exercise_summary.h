#pragma once

#include <string>
#include <string_view>

// The check code that ends a summary, over every byte before its line: "Kod kontrolny: " and
// four groups of four hexadecimal digits of a keyed SHA-256.
std::string summary_check_code(std::string_view body);

// The fixed words of a summary's lines, in the program's language: the summary is written in
// it, and read back in the language it was written in.
struct SummaryWords {
  std::string title, name, attempt, results, at_end, after_each, aids, allowed, unavailable,
      started, ended, check_code;
};
const SummaryWords& summary_words();
