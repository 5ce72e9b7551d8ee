/*
 * Pins number rounding, narrowing to 16 bits, number formatting and text parsing to exact expected
 * results. The cases stand alone and share no state, so they can run in any order; most walk a
 * small table and print the failing input. Text is compared character for character, so a change
 * in digit count, exponent form or padding fails here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/numeric.h"
#include "support/c_locale.h"

using namespace sw;

TEST(Numeric, HalfToEvenAndHalfUp) {
  // Ties go to the even neighbour: 17.5 gives 18 but 40.5 gives 40. The last two rows sit just off
  // a tie and go to the nearest integer.
  struct Case { double x; int even; } cases[] = {
      {17.5, 18}, {40.5, 40}, {-2.5, -2}, {-3.5, -4}, {0.49999, 0}, {2.5000001, 3}};
  for (auto c : cases) EXPECT_EQ(cint(c.x), c.even) << c.x;
  EXPECT_DOUBLE_EQ(roundHalfUp(2.5, 0), 3.0);
  // A negative tie moves towards positive infinity, not away from zero.
  EXPECT_DOUBLE_EQ(roundHalfUp(-2.5, 0), -2.0);
  EXPECT_NEAR(roundHalfUp(1.23456, 3), 1.235, 1e-12);
  EXPECT_DOUBLE_EQ(vbInt(-0.5), -1.0);
}

// Rounding scales by powers of ten from a table where they are exact; they
// must be the very doubles the library's power gives, or a rounding moves.
TEST(Numeric, PowersOfTenAreTheLibrarys) {
  for (int n = -30; n <= 30; ++n) EXPECT_EQ(powerOfTen(n), power(10.0, n)) << n;
}

TEST(Numeric, NarrowingNeverOverflows) {
  EXPECT_EQ(cint(40000), 32767);
  EXPECT_EQ(cint(-40000), -32768);
  EXPECT_EQ(cint(std::nan("")), 0);
  int16_t v = 7;
  // A failed conversion must leave its output alone, hence the 7 still expected after both
  // refusals.
  EXPECT_FALSE(tryCInt(40000, v));
  EXPECT_FALSE(tryCInt(std::numeric_limits<double>::infinity(), v));
  EXPECT_EQ(v, 7);
  // Above the limit, yet accepted, because it rounds to 32767.
  EXPECT_TRUE(tryCInt(32767.4, v));
  EXPECT_EQ(v, 32767);
}

TEST(Numeric, NumberTextForms) {
  // Floats carry at most seven significant digits: 1234567 stays plain, while the eight digits of
  // 12345678 round to 1.234568E+07.
  struct Case { float x; const char* text; } cases[] = {
      {0.492f, "0.492"}, {1.4835298f, "1.48353"}, {500.0f, "500"}, {-0.5f, "-0.5"},
      {0.0f, "0"}, {1e-5f, "1E-05"}, {12345678.0f, "1.234568E+07"}, {0.26f, "0.26"},
      {1234567.0f, "1234567"}, {0.0001f, "0.0001"}};
  for (auto c : cases) EXPECT_EQ(numText(c.x), c.text) << c.x;
  EXPECT_EQ(numText(3.14159265358979), "3.14159265358979");
  EXPECT_EQ(numText(0.1), "0.1");
  // Doubles carry up to fifteen digits, so 1e15, needing sixteen, turns to exponent form. Negative
  // zero loses its sign here, unlike in fixedText.
  struct DoubleCase { double x; const char* text; } doubles[] = {
      {-0.0, "0"}, {1e-300, "1E-300"}, {-2.5e100, "-2.5E+100"}, {123456789012345.0, "123456789012345"},
      {1e15, "1E+15"}, {0.00012345, "0.00012345"}, {9.99999999999999e-5, "9.99999999999999E-05"},
      {-1234.5, "-1234.5"}, {std::numeric_limits<double>::infinity(), "Infinity"},
      {-std::numeric_limits<double>::infinity(), "-Infinity"}, {std::nan(""), "NaN"}};
  for (auto c : doubles) EXPECT_EQ(numText(c.x), c.text) << c.x;
  EXPECT_EQ(numText(1e38f), "1E+38");
  EXPECT_EQ(numText(-1500000.0f), "-1500000");
  EXPECT_EQ(numText(-32768), "-32768");
  // The buffer form is the same text.
  EXPECT_EQ(numChars(-0.00123f).view(), "-0.00123");
  // A non-negative number gets a leading space where the minus would stand.
  EXPECT_EQ(strText(2.5f), " 2.5");
  EXPECT_EQ(strText(-2.5f), "-2.5");
}

// Fixed decimals and zero-padded digits, as printf's "%0*.*f" and "%0*d"
// would give them in the C locale.
TEST(Numeric, FixedAndPaddedText) {
  // The stored binary value decides the rounding: 0.0625 is an exact tie and goes to even, 0.062.
  // Width counts the sign and the point, so -5.3 at width 5 gains one zero.
  struct Fixed { double x; int decimals, width; const char* text; } fixed[] = {
      {0.537, 3, 0, "0.537"},   {0.0625, 3, 0, "0.062"},  {0.0635, 3, 0, "0.064"},
      {31.25, 1, 4, "31.2"},    {5.3, 1, 4, "05.3"},      {-5.3, 1, 5, "-05.3"},
      {-0.04, 1, 0, "-0.0"},    {150, 1, 4, "150.0"},     {123456.5, 0, 0, "123456"},
      {1e20, 2, 0, "100000000000000000000.00"}};
  for (const Fixed& c : fixed) EXPECT_EQ(fixedText(c.x, c.decimals, c.width), c.text) << c.x;
  struct Padded { long long v; int width; const char* text; } padded[] = {
      {7, 3, "007"}, {-7, 3, "-07"}, {1234, 2, "1234"}, {0, 2, "00"}, {5, 0, "5"}};
  for (const Padded& c : padded) EXPECT_EQ(paddedDigits(c.v, c.width), c.text) << c.v;
}

TEST(Numeric, TextIgnoresTheLocale) {
  const swtest::CLocale german("de_DE.UTF-8");
  if (!german.ok()) GTEST_SKIP() << "no German locale";
  EXPECT_EQ(numText(0.5f), "0.5");
  EXPECT_EQ(numText(1234567.0), "1234567");
  EXPECT_EQ(numText(1.5e-7), "1.5E-07");
  EXPECT_EQ(fixedText(0.537, 3), "0.537");
  EXPECT_EQ(fixedText(31.2, 1, 4), "31.2");
  EXPECT_EQ(paddedDigits(1234567, 9), "001234567");
  double v = 0;
  EXPECT_TRUE(parseNumber("1.25", v));
  EXPECT_DOUBLE_EQ(v, 1.25);
  // A German decimal comma must still be refused.
  EXPECT_FALSE(parseNumber("1,25", v));
  EXPECT_DOUBLE_EQ(val("2.5"), 2.5);
}

TEST(Numeric, ParseAndVal) {
  double v = 0;
  EXPECT_TRUE(parseNumber(" -12.5 ", v));
  EXPECT_DOUBLE_EQ(v, -12.5);
  EXPECT_FALSE(parseNumber("", v));
  EXPECT_FALSE(parseNumber("12a", v));
  EXPECT_FALSE(parseNumber("nan", v));
  EXPECT_FALSE(parseNumber("inf", v));
  EXPECT_FALSE(parseNumber("1e999", v));
  // val keeps the leading number and drops the rest, where parseNumber refuses the whole text.
  EXPECT_DOUBLE_EQ(val("12a"), 12.0);
  EXPECT_DOUBLE_EQ(val(""), 0.0);
  EXPECT_DOUBLE_EQ(val("."), 0.0);
  EXPECT_DOUBLE_EQ(val("3.25"), 3.25);
}
