/*
 * Checks the translation layer from the choice of language down to the bytes of a catalog: plural
 * forms, the language asked for by environment variables, placeholder filling, parsing of plural
 * rules and reading of binary catalogs. The Polish source text serves as the lookup key, so i18n
 * and i18np answer in Polish until a SpokenLanguage object for English comes into scope.
 * Expectations about Polish therefore stand before that object in a test. The catalog tests build
 * their input in memory with catalog_of and then damage it.
 */
#include "translation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "message_catalog.h"
#include "plural_rule.h"
#include "polish_texts.h"

namespace {

TEST(Translation, PluralFormsOfEachLanguage) {
  struct Row {
    uint64_t count;
    const char *polish, *english;
  };
  const Row rows[] = {
      {0, "Klasa rozwiązania 1 (0 rozwiązań):\n", "Class of solution 1 (0 solutions):\n"},
      {1, "Klasa rozwiązania 1 (1 rozwiązanie):\n", "Class of solution 1 (1 solution):\n"},
      {2, "Klasa rozwiązania 1 (2 rozwiązania):\n", "Class of solution 1 (2 solutions):\n"},
      {4, "Klasa rozwiązania 1 (4 rozwiązania):\n", "Class of solution 1 (4 solutions):\n"},
      {5, "Klasa rozwiązania 1 (5 rozwiązań):\n", "Class of solution 1 (5 solutions):\n"},
      {12, "Klasa rozwiązania 1 (12 rozwiązań):\n", "Class of solution 1 (12 solutions):\n"},
      {21, "Klasa rozwiązania 1 (21 rozwiązań):\n", "Class of solution 1 (21 solutions):\n"},
      {22, "Klasa rozwiązania 1 (22 rozwiązania):\n", "Class of solution 1 (22 solutions):\n"},
      {25, "Klasa rozwiązania 1 (25 rozwiązań):\n", "Class of solution 1 (25 solutions):\n"},
  };
  // The count comes first and fills %1, the class number 1 fills %2, although the sentence names
  // them the other way round.
  const auto text = [](uint64_t count) {
    return i18np("Klasa rozwiązania %2 (%1 rozwiązanie):%3\n",
                 "Klasa rozwiązania %2 (%1 rozwiązania):%3\n", count, 1, "");
  };
  // This loop has to run before english is constructed: from there on the same calls give English.
  for (const Row& row : rows) EXPECT_EQ(text(row.count), row.polish) << row.count;
  const SpokenLanguage english("en");
  for (const Row& row : rows) EXPECT_EQ(text(row.count), row.english) << row.count;
}

TEST(Translation, TheLanguageTheEnvironmentAsksFor) {
  struct Row {
    std::map<std::string, std::string> variables;
    const char* language;
  };
  const Row rows[] = {
      {{}, "pl"},
      {{{"LANG", "en_GB.UTF-8"}}, "en"},
      {{{"LANG", "de_DE.UTF-8"}}, "pl"},
      {{{"LANG", "C.UTF-8"}}, "pl"},
      {{{"LANGUAGE", "en"}, {"LANG", "pl_PL.UTF-8"}}, "en"},
      {{{"LANGUAGE", "de:en:pl"}}, "en"},
      {{{"LANGUAGE", "pl:en"}, {"LC_ALL", "en_US.UTF-8"}}, "pl"},
      // LANGUAGE names none offered: the locale's own.
      {{{"LANGUAGE", "fr"}, {"LC_ALL", "en_US.UTF-8"}}, "en"},
      // LC_ALL, then LC_MESSAGES, then LANG: the first set decides.
      {{{"LC_ALL", "pl_PL.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, "pl"},
      {{{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "pl_PL.UTF-8"}}, "en"},
      {{{"LC_ALL", ""}, {"LANG", "en_US.UTF-8@euro"}}, "en"},
  };
  for (const Row& row : rows) {
    // A null result stands for a variable that is not set. The pointer refers into row.variables,
    // which outlives the call.
    const auto variable = [&](const char* name) -> const char* {
      const auto found = row.variables.find(name);
      return found == row.variables.end() ? nullptr : found->second.c_str();
    };
    const auto offered = [](const std::string& name) { return name == "pl" || name == "en"; };
    EXPECT_EQ(language_asked(variable, offered), row.language)
        << ::testing::PrintToString(row.variables);
  }
}

TEST(Translation, PlaceholdersTakeTheirValuesInAnyOrder) {
  const std::string values[] = {"a", "b"};
  // With two values %3 has nothing to take and stays as written, as does a percent sign with no
  // digit after it.
  EXPECT_EQ(filled("%2 po %1, znów %2; 100%, %3", values), "b po a, znów b; 100%, %3");
  EXPECT_EQ(i18n("Węzeł %1 z %2", 3, "drzewa"), "Węzeł 3 z drzewa");
  const SpokenLanguage english("en");
  EXPECT_EQ(i18n("%1 nie łączy się z %2", "--csv", "--json"), "--csv does not go with --json");
  // A text no catalog knows stands as written.
  EXPECT_EQ(i18n("Nieznane zdanie %1", 7), "Nieznane zdanie 7");
}

TEST(Translation, PluralRulesOfCatalogs) {
  const auto polish =
      PluralRule::read("(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)");
  ASSERT_TRUE(polish);
  // For 22, 22 % 10 is 2 and 22 % 100 is at least 20, so form 1; for 12 the last digit fits too,
  // but 12 is neither below 10 nor at least 20, so form 2.
  const std::pair<uint64_t, uint64_t> forms[] = {{0, 2},   {1, 0},   {2, 1},   {4, 1},  {5, 2},
                                                 {12, 2},  {14, 2},  {21, 2},  {22, 1}, {25, 2},
                                                 {104, 1}, {112, 2}, {1002, 1}};
  for (const auto& [n, form] : forms) EXPECT_EQ(polish->form_of(n), form) << n;
  EXPECT_EQ(PluralRule().form_of(1), 0u);
  EXPECT_EQ(PluralRule().form_of(0), 1u);
  // A rule that divides by zero is still accepted; evaluating it gives form 0.
  EXPECT_EQ(PluralRule::read("n/0")->form_of(5), 0u);
  for (const char* broken : {"", "n ==", "(n", "n ? 1", "n == 1 : 0", "m", "1 2"})
    EXPECT_FALSE(PluralRule::read(broken)) << broken;
  // The parentheses balance, so it is the size or nesting alone that gets this rule refused.
  EXPECT_FALSE(PluralRule::read(std::string(200, '(') + "n" + std::string(200, ')')));
}

// A catalog as msgfmt writes it: the header, then the originals, sorted.
std::string catalog_of(const std::vector<std::pair<std::string, std::string>>& entries) {
  std::string bytes(28, '\0');
  const auto put = [&](size_t at, uint32_t value) { std::memcpy(&bytes[at], &value, 4); };
  const uint32_t count = uint32_t(entries.size());
  put(0, 0x950412de);
  put(8, count);
  put(12, 28);
  put(16, 28 + 8 * count);
  // Room for both tables of (length, offset) pairs before any string is added: with 3 entries the
  // originals' table is at 28, the translations' at 52 and the strings start at 76.
  bytes.resize(28 + 16 * count);
  for (size_t side = 0; side < 2; ++side)
    for (uint32_t k = 0; k < count; ++k) {
      const std::string& text = side ? entries[k].second : entries[k].first;
      put(28 + 8 * (side * count + k), uint32_t(text.size()));
      // The offset is taken before the text is appended, so it is where the text will start. The
      // length written above leaves out the closing NUL.
      put(28 + 8 * (side * count + k) + 4, uint32_t(bytes.size()));
      bytes += text + '\0';
    }
  return bytes;
}

TEST(Translation, CatalogsAreReadOrRefused) {
  const std::string header =
      "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: nplurals=2; plural=(n != 1);\n";
  // The explicit lengths 15 and 20 keep the NUL between the plural forms, where a plain literal
  // would end. Entries must be in sorted order, or the reader refuses them.
  const std::string good =
      catalog_of({{"", header},
                  {std::string("%1 okno\0%1 okna", 15), std::string("%1 window\0%1 windows", 20)},
                  {"Tak", "Yes"}});
  const auto catalog = MessageCatalog::read(good);
  ASSERT_TRUE(catalog);
  EXPECT_EQ(catalog->find("Tak"), "Yes");
  EXPECT_FALSE(catalog->find("Nie"));
  EXPECT_EQ(catalog->find_plural("%1 okno", 1), "%1 window");
  EXPECT_EQ(catalog->find_plural("%1 okno", 3), "%1 windows");
  // Damaged: too short, another magic number, a string running past the end, unsorted.
  EXPECT_FALSE(MessageCatalog::read(good.substr(0, 12)));
  std::string other = good;
  other[0] = 'x';
  EXPECT_FALSE(MessageCatalog::read(other));
  // Three bytes less cut off the last NUL and the "es" of "Yes".
  EXPECT_FALSE(MessageCatalog::read(good.substr(0, good.size() - 3)));
  EXPECT_FALSE(MessageCatalog::read(catalog_of({{"Tak", "Yes"}, {"Nie", "No"}})));
}

}  // namespace
