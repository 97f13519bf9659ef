#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plural_rule.h"

// A compiled gettext catalog (a .mo file as msgfmt writes it), read whole into memory and
// looked up by binary search; it is never changed after reading, so threads share it freely.
class MessageCatalog {
 public:
  // None where the bytes are no catalog or point outside themselves.
  static std::optional<MessageCatalog> read(std::string bytes);

  // The translation of a message, or none where the catalog has it not or leaves it empty.
  // A context goes before the message, parted by the byte 4, as gettext keeps it.
  std::optional<std::string_view> find(std::string_view message) const;
  // The form of a plural message for a count, by the catalog's own rule.
  std::optional<std::string_view> find_plural(std::string_view one, uint64_t count) const;

 private:
  MessageCatalog() = default;
  // The index of the original whose first part (up to a zero byte) is the key.
  std::optional<size_t> index_of(std::string_view key) const;

  // Held apart, so that the views into it stay where they are when the catalog moves.
  std::unique_ptr<const std::string> bytes_;
  std::vector<std::string_view> originals_, translations_;
  PluralRule rule_;
  size_t plural_forms_ = 2;
};
