/*
 * Turns the bytes of a compiled catalog into two parallel tables of views, originals and
 * translations, and answers lookups by binary search in the first. All bounds are checked once, in
 * read(), so the lookups use the views without checks of their own. The plural rule is taken last,
 * because its header is itself an entry found through find(). The views handed out point into
 * bytes_ and last as long as the catalog.
 */
#include "message_catalog.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint32_t kMagic = 0x950412de;

// The value of a header field ("Plural-Forms: nplurals=3; plural=...;") up to its line's end.
std::string_view header_field(std::string_view header, std::string_view name) {
  for (size_t start = 0; start < header.size();) {
    size_t end = header.find('\n', start);
    if (end == std::string_view::npos) end = header.size();
    const std::string_view line = header.substr(start, end - start);
    if (line.substr(0, name.size()) == name) return line.substr(name.size());
    start = end + 1;
  }
  return {};
}

// The text after "key=" in a field, up to the semicolon that ends it.
std::string_view setting(std::string_view field, std::string_view key) {
  // Searching for "plural=" cannot stop inside "nplurals=3", where an "s" stands before the equals
  // sign. Without a semicolon the value runs to the field's end.
  const size_t at = field.find(key);
  if (at == std::string_view::npos) return {};
  std::string_view value = field.substr(at + key.size());
  return value.substr(0, value.find(';'));
}

}  // namespace

std::optional<MessageCatalog> MessageCatalog::read(std::string bytes) {
  MessageCatalog catalog;
  // The bytes must be in their final place before table() makes views into them.
  catalog.bytes_ = std::make_unique<const std::string>(std::move(bytes));
  const std::string& data = *catalog.bytes_;
  // 20 bytes reach to the end of the last header word read below, at 16.
  if (data.size() < 20) return std::nullopt;
  uint32_t magic = 0;
  std::memcpy(&magic, data.data(), 4);
  // msgfmt writes in the machine's own order; a catalog of the other order is read swapped.
  const bool swapped = magic != kMagic;
  if (swapped && __builtin_bswap32(magic) != kMagic) return std::nullopt;
  const auto word = [&](size_t at) -> std::optional<uint32_t> {
    // The first test keeps the subtraction from wrapping around when the offset lies past the end.
    if (at > data.size() || data.size() - at < 4) return std::nullopt;
    uint32_t value = 0;
    std::memcpy(&value, data.data() + at, 4);
    return swapped ? __builtin_bswap32(value) : value;
  };
  const auto count = word(8), originals = word(12), translations = word(16);
  if (!count || !originals || !translations) return std::nullopt;
  const auto table = [&](uint32_t offset, std::vector<std::string_view>& into) {
    // The count comes from the file, so nothing is reserved for it: an inflated one fails at the
    // first entry outside the bytes.
    for (uint32_t k = 0; k < *count; ++k) {
      // An entry is two words, length then place. The strict comparison leaves room for the
      // closing zero: 3 bytes at place 10 need a file of at least 14.
      const auto length = word(size_t(offset) + 8 * size_t(k)),
                 place = word(size_t(offset) + 8 * size_t(k) + 4);
      // Every string ends with a zero byte within the file.
      if (!length || !place || *place > data.size() || data.size() - *place <= *length ||
          data[*place + *length] != '\0')
        return false;
      into.emplace_back(data.data() + *place, *length);
    }
    return true;
  };
  if (!table(*originals, catalog.originals_) || !table(*translations, catalog.translations_))
    return std::nullopt;
  if (!std::is_sorted(catalog.originals_.begin(), catalog.originals_.end())) return std::nullopt;

  if (const auto header = catalog.find("")) {
    const std::string_view forms = header_field(*header, "Plural-Forms:");
    const std::string_view expression = setting(forms, "plural=");
    const std::string number(setting(forms, "nplurals="));
    auto rule = PluralRule::read(expression);
    const unsigned long plurals = number.empty() ? 0 : std::strtoul(number.c_str(), nullptr, 10);
    // Rule and number of forms are taken together or not at all; otherwise the default rule with
    // its two forms stays.
    if (rule && plurals >= 1 && plurals <= 6) {
      catalog.rule_ = std::move(*rule);
      catalog.plural_forms_ = plurals;
    }
  }
  return catalog;
}

std::optional<size_t> MessageCatalog::index_of(std::string_view key) const {
  // A plural original holds its two forms parted by a zero byte: the key is the first.
  const auto first = [](std::string_view original) {
    return original.substr(0, original.find('\0'));
  };
  // The table is sorted by whole originals, yet searching by first parts works, since a zero byte
  // sorts before any other and so keeps first parts in order too.
  const auto at = std::lower_bound(
      originals_.begin(), originals_.end(), key,
      [&](std::string_view original, std::string_view wanted) { return first(original) < wanted; });
  if (at == originals_.end() || first(*at) != key) return std::nullopt;
  return size_t(at - originals_.begin());
}

std::optional<std::string_view> MessageCatalog::find(std::string_view message) const {
  const auto index = index_of(message);
  if (!index || translations_[*index].empty()) return std::nullopt;
  const std::string_view translation = translations_[*index];
  return translation.substr(0, translation.find('\0'));
}

std::optional<std::string_view> MessageCatalog::find_plural(std::string_view one,
                                                            uint64_t count) const {
  const auto index = index_of(one);
  if (!index) return std::nullopt;
  uint64_t form = rule_.form_of(count);
  // A rule may compute more than the header's number of forms: with three forms, a result of 3
  // falls back to form 0.
  if (form >= plural_forms_) form = 0;
  std::string_view forms = translations_[*index];
  // Each round drops one form and its zero byte; an entry with fewer forms than the rule asks for
  // gives none.
  for (uint64_t k = 0; k < form; ++k) {
    const size_t end = forms.find('\0');
    if (end == std::string_view::npos) return std::nullopt;
    forms.remove_prefix(end + 1);
  }
  forms = forms.substr(0, forms.find('\0'));
  if (forms.empty()) return std::nullopt;
  return forms;
}
