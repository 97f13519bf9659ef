/*
 * Checks the text by hand while copying it into a plain form with a dot, which from_chars then
 * converts without regard to the process's locale. With "," as the separator, " -1,5e3 " becomes
 * "-1.5e3" and yields -1500. Errors quote the text as it was given, blanks included.
 */
#include "text_to_number.h"

#include <cctype>
#include <charconv>
#include <string>

#include "exceptions.h"

double text_to_double(std::string_view text, char separator) {
  const auto fail = [&]() {
    return EConvertError("'" + std::string(text) + "' is not a valid floating point value");
  };
  std::string_view body = text;
  while (!body.empty() && std::isspace(static_cast<unsigned char>(body.front())))
    body.remove_prefix(1);
  while (!body.empty() && std::isspace(static_cast<unsigned char>(body.back())))
    body.remove_suffix(1);

  std::string normal;
  size_t i = 0;
  if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
    // A plus sign is dropped because from_chars does not accept one in front of a number.
    if (body[i] == '-') normal += '-';
    ++i;
  }
  bool any_digit = false;
  for (; i < body.size() && std::isdigit(static_cast<unsigned char>(body[i]));
       ++i, any_digit = true)
    normal += body[i];
  if (i < body.size() && body[i] == separator) {
    normal += '.';
    for (++i; i < body.size() && std::isdigit(static_cast<unsigned char>(body[i])); ++i)
      normal += body[i], any_digit = true;
  }
  // Digits on one side of the separator are enough, so ",5" and "5," pass but a lone separator
  // does not.
  if (!any_digit) throw fail();
  if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
    normal += 'e';
    ++i;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) normal += body[i++];
    bool exponent_digit = false;
    for (; i < body.size() && std::isdigit(static_cast<unsigned char>(body[i])); ++i)
      normal += body[i], exponent_digit = true;
    if (!exponent_digit) throw fail();
  }
  // Whatever is left over, such as a blank inside the number or a second separator, makes the text
  // invalid.
  if (i != body.size()) throw fail();

  double value = 0;
  const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), value);
  // A well-formed number outside the range of a double, such as 1e999, ends here with the same
  // error.
  if (result.ec != std::errc() || result.ptr != normal.data() + normal.size()) throw fail();
  return value;
}
