#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

// The rule a catalog's "Plural-Forms" header gives for choosing a form by a count: a C
// expression in n, such as "n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2".
class PluralRule {
 public:
  struct Node;

  // None where the text is no such expression.
  static std::optional<PluralRule> read(std::string_view expression);
  // The rule of a catalog that gives none: the first form for one, the second otherwise.
  PluralRule();
  PluralRule(PluralRule&&) noexcept;
  PluralRule& operator=(PluralRule&&) noexcept;
  ~PluralRule();

  uint64_t form_of(uint64_t n) const;

 private:
  explicit PluralRule(std::unique_ptr<Node> root);
  std::unique_ptr<Node> root_;
};
