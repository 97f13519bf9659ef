#pragma once

#include <string>

// The tests read the program's texts in a language they choose, whatever the caller's
// environment asks for: Polish unless a test says otherwise.
void speak_in_tests(const std::string& language);

// Polish again when it goes out of scope.
class SpokenLanguage {
 public:
  explicit SpokenLanguage(const std::string& language) { speak_in_tests(language); }
  ~SpokenLanguage() { speak_in_tests("pl"); }
  SpokenLanguage(const SpokenLanguage&) = delete;
  SpokenLanguage& operator=(const SpokenLanguage&) = delete;
};
