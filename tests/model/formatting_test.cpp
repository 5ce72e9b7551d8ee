/*
 * Pins down the exact text and rounding of the helpers that turn design values into what is shown
 * or used in file names. Most tests run a table of inputs against literal results, because a stray
 * space or a trailing zero counts as a failure. Only the feet-and-inches test and the end of the
 * stamp test need a design record: the first takes the unit choice from it, the second its clock.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/design_state.h"
#include "model/formatting.h"
#include "support/scripted_services.h"

using namespace sw;

// Halves go towards plus infinity, not away from zero: 2.5 gives 3 but -2.5 gives -2. 1.005f gives
// 1.0 because the nearest single lies just below 1.005.
TEST(Formatting, RoundHalfUp) {
  struct Case { float x; int16_t n; double want; } cases[] = {
      {2.5f, 0, 3},      {-2.5f, 0, -2},     {0.125f, 2, 0.13}, {1.005f, 2, 1.0},
      {2.4999f, 0, 2},   {-2.6f, 0, -3},     {12.3456f, 3, 12.346},
      {510.0f, 3, 510},  {-0.125f, 2, -0.12}};
  for (auto c : cases) EXPECT_DOUBLE_EQ(vRound(c.x, c.n), c.want) << c.x << " / " << c.n;
}

// With no decimals, a value that is not negative gets a leading space where the sign would stand.
// With decimals, a result that rounds to a whole number loses them: 84.99999 at four places
// becomes "85", while 0.5 at three stays "0.500".
TEST(Formatting, RoundedText) {
  struct Case { float x; int16_t n; const char* want; } cases[] = {
      {2.6f, 0, " 3"},        {-2.6f, 0, "-3"},      {0.0f, 0, " 0"},
      {85.04f, 4, "85.0400"}, {85.0f, 4, "85"},      {1.5f, 1, "1.5"},
      {0.5f, 3, "0.500"},     {-1.5f, 2, "-1.50"},   {84.99999f, 4, "85"},
      {1.23456f, 2, "1.23"},  {0.05f, 1, "0.1"}};
  for (auto c : cases) EXPECT_EQ(vRoundText(c.x, c.n), c.want) << c.x << " / " << c.n;
}

TEST(Formatting, FeetAndInches) {
  DesignState ds;
  StartUpDesign(ds);
  struct Case { double cm; const char* off; const char* on; } cases[] = {
      {500, "16' 5\"", "16.4'"},  // 196.85 inches, 197 whole
      {101.6, "3' 4\"", "3.33'"},
      {121.92, "4'", "4'"},
      {100, "39.4\"", "3.28'"},  // 39.37 inches, below 40
      {58, "22.8\"", "1.9'"},    // 22.8 inches: two decimals
      {33, "13\"", "1.083'"},    // 13.0 inches: three decimals
      {15, "5.9\"", "0.492'"},
      {0, "0\"", "0'"},
  };
  for (auto c : cases) {
    // Both modes run on the same length. For 500 cm, 197 whole inches are 16 feet (192) and 5
    // over, while 500 / 30.48 gives 16.4 decimal feet.
    ds.bDecimalFeet = false;
    EXPECT_EQ(vFeetInches(ds, c.cm), c.off) << c.cm;
    ds.bDecimalFeet = true;
    EXPECT_EQ(vFeetInches(ds, c.cm), c.on) << c.cm;
  }
}

TEST(Formatting, DecimalFeet) {
  EXPECT_EQ(vDecimalFeet(500, 3), "16.404");
  EXPECT_EQ(vDecimalFeet(14, 3), "0.459");
  EXPECT_EQ(vDecimalFeet(30.48, 2), "1");
  EXPECT_EQ(vDecimalFeet(500, 0), "16");
}

TEST(Formatting, LargerAndSmaller) {
  EXPECT_EQ(vMax(2.0, 3.5), 3.5);
  EXPECT_EQ(vMin(2.0, 3.5), 2.0);
  EXPECT_EQ(vMax(-1, -4), -1);
  // Equal values: vMax gives the first, vMin the second; -0.0 == 0.0 shows it.
  EXPECT_TRUE(std::signbit(vMax(-0.0, 0.0)));
  EXPECT_FALSE(std::signbit(vMin(-0.0, 0.0)));
  EXPECT_FALSE(std::signbit(vMax(0.0, -0.0)));
  EXPECT_TRUE(std::signbit(vMin(0.0, -0.0)));
  EXPECT_EQ(vMax(1.5f, 2.0), 2.0);  // mixed single and double
}

TEST(Formatting, PackedDecimalDigits) {
  EXPECT_EQ(GetDecimalDigit(101, 1), 1);
  EXPECT_EQ(GetDecimalDigit(101, 2), 0);
  EXPECT_EQ(GetDecimalDigit(101, 3), 1);
  EXPECT_EQ(GetDecimalDigit(110.5, 1), 0);  // 110.5 rounds to 110
  EXPECT_EQ(GetDecimalDigit(111.5, 1), 2);  // 111.5 rounds to 112
  EXPECT_EQ(GetDecimalDigit(102, 1), 2);
  EXPECT_EQ(GetDecimalDigit(-21, 1), -1);  // the modulo keeps the sign
  EXPECT_EQ(GetDecimalDigit(101, 0), 0);   // no digit below the units

  // Packing starts from 0 and adds 1, then 0, then 100. Each digit must be set just once.
  double packed = 0;
  packed = SetDecimalDigit(packed, 1, 1);
  packed = SetDecimalDigit(packed, 2, 0);
  packed = SetDecimalDigit(packed, 3, 1);
  EXPECT_EQ(packed, 101.0);
  // It adds the weight; it does not replace an existing digit.
  EXPECT_EQ(SetDecimalDigit(101, 1, 1), 102.0);
}

TEST(Formatting, Stamps) {
  // The file stamp pads every part to two digits so that its length is fixed; the created stamp
  // pads only the time and the year.
  struct Case { LocalTime t; const char* file; const char* created; } cases[] = {
      {{2001, 3, 3, 14, 5, 0}, "010303_1405", "3/3/01  14:05"},
      {{2001, 1, 3, 9, 7, 0}, "010103_0907", "1/3/01  09:07"},
      {{2026, 12, 31, 23, 59, 59}, "261231_2359", "12/31/26  23:59"},
      {{2000, 1, 1, 0, 0, 0}, "000101_0000", "1/1/00  00:00"},
  };
  for (auto c : cases) {
    EXPECT_EQ(FileTimeStamp(c.t), c.file);
    EXPECT_EQ(CreatedStamp(c.t), c.created);
  }
  // Through the record's clock.
  DesignState ds;
  swtest::ScriptedServices svc;
  svc.install(ds);
  // Set after install, so the stamps have to read the clock when they are called.
  svc.clock.time = {2001, 3, 3, 14, 5, 0};
  EXPECT_EQ(FileTimeStamp(ds), "010303_1405");
  EXPECT_EQ(CreatedStamp(ds), "3/3/01  14:05");
}

TEST(Formatting, SafeFileNamePart) {
  // Separators, colons and control characters each become one underscore, so "\r\n" gives two.
  // Dots survive inside a longer name, but a name that is only "." or ".." would mean a folder and
  // is replaced whole.
  struct Case { const char* name; const char* want; } cases[] = {
      {"Generic", "Generic"},
      {"Sea Kayak 5.1", "Sea Kayak 5.1"},
      {"../up", ".._up"},
      {"a/b\\c", "a_b_c"},
      {"C:boat", "C_boat"},
      {"tab\there", "tab_here"},
      {"line\r\nend", "line__end"},
      {"..", "__"},
      {".", "_"},
      {"", ""},
      {"Kajak \xc3\xbc", "Kajak \xc3\xbc"},  // UTF-8 letters stay
  };
  for (auto c : cases) EXPECT_EQ(SafeFileNamePart(c.name), c.want) << c.name;
}
