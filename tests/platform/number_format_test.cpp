/*
 * Checks number formatting with a fixed count of decimals or of significant digits, and the
 * reading of numbers from text. In both directions the caller passes the decimal separator.
 */
#include "number_format.h"

#include <gtest/gtest.h>

#include "exceptions.h"
#include "text_to_number.h"

namespace {

TEST(NumberFormat, Fixed) {
  struct Case {
    long double value;
    int decimals;
    const char* text;
  };
  // Halves round away from zero, so -2.5 gives -3. A value that rounds to zero loses its minus
  // sign, and 1e18 already takes the exponent form.
  const Case cases[] = {
      {0, 3, "0.000"},
      {0.9995L, 3, "1.000"},
      {-0.0004L, 3, "0.000"},
      {-2.5L, 0, "-3"},
      {999.9996L, 3, "1000.000"},
      {0.4L, 0, "0"},
      {0.5L, 0, "1"},
      {1e17L, 0, "100000000000000000"},
      {1e18L, 0, "1E18"},
  };
  for (const Case& c : cases) EXPECT_EQ(format_fixed(c.value, c.decimals, '.'), c.text) << c.text;
}

TEST(NumberFormat, General) {
  struct Case {
    long double value;
    const char* text;
  };
  // With 15 digits, rounding can change the form: 999999999999999.5 becomes 1E15.
  const Case cases[] = {
      {0, "0"},
      {1.5L, "1.5"},
      {-1.25L, "-1.25"},
      {0.001L, "0.001"},
      {0.0001L, "0.0001"},
      {0.00001L, "1E-5"},
      {123456789012345.0L, "123456789012345"},
      {1234567890123456.0L, "1.23456789012346E15"},
      {999999999999999.5L, "1E15"},
      {-3e30L, "-3E30"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(format_general(c.value, 15, ','), [&] {
      // The table is written with points, the call asks for commas.
      std::string t = c.text;
      for (char& ch : t) ch = ch == '.' ? ',' : ch;
      return t;
    }()) << c.text;
}

TEST(TextToNumber, ReadsTheLocaleForm) {
  EXPECT_EQ(text_to_double("15721", ','), 15721.0);
  EXPECT_EQ(text_to_double(" -1,5 ", ','), -1.5);
  EXPECT_EQ(text_to_double("2.5E3", '.'), 2500.0);
  // "1.5" fails because the separator here is a comma.
  for (const char* bad : {"", "1.5", "abc", "1E", "--1", ","}) {
    EXPECT_THROW(text_to_double(bad, ','), EConvertError) << bad;
  }
}

}  // namespace
