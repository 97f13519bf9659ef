#include "polish_texts.h"

#include "translation.h"

void speak_in_tests(const std::string& language) {
  start_language_named(language, KROLOWE_TEST_CATALOGS);
}

namespace {

// Before any test reads a text.
const bool kPolishFirst = (speak_in_tests("pl"), true);

}  // namespace
