// Rounded readouts, lengths in feet and inches, packed decimal digits, the
// file-name and header stamps, and the file-name-safe form of a design name.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "model/design_state.h"
#include "model/services.h"

namespace sw {

// Round half up to n decimals: floor(x * 10^n + 0.5) / 10^n, in double from
// the single x.
double vRound(float x, int16_t digits);
// The same as text; with decimals, padded with zeros to n places when the
// text has a point (a whole number stays without one). With n = 0 the Str
// form (a blank before a number that is not negative).
std::string vRoundText(float x, int16_t digits);
// vRound written into a box or label: plain number text, "NA" for a value
// that is not a number.
std::string vRoundPlainText(float x, int16_t digits);
// A length in cm as feet and inches (16' 5", 39.4"), or as decimal feet
// (16.4') when bDecimalFeet is set.
std::string vFeetInches(const DesignState& ds, double cm);
// A length in cm as decimal feet to n decimals, without a unit sign.
std::string vDecimalFeet(double cm, int16_t digits);

// The larger / smaller of two values; equal values give the first from vMax
// and the second from vMin.
template <class A, class B>
constexpr std::common_type_t<A, B> vMax(A a, B b) {
  return a >= b ? a : b;
}
template <class A, class B>
constexpr std::common_type_t<A, B> vMin(A a, B b) {
  return a >= b ? b : a;
}

// The text "##0.000": three decimals, at least one digit before the point,
// halves away from zero; "NA" for a value that is not a number.
std::string FormatThreeDecimals(float x);

inline constexpr double kSquareFoot = 929.0304;  // cm²

// An area in cm² as square feet, half up to 2 decimals, followed by
// " ft^2"; "NA" for a value that is not a number.
std::string SquareFeetText(double cm2);

// The k-th decimal digit of v counted from the units (1 units, 2 tens, ...),
// v first rounded half to even; 0 for k below 1.
int16_t GetDecimalDigit(double v, int16_t k);
// v plus d * 10^(k-1): adds the digit's weight (build packed numbers from 0).
double SetDecimalDigit(double v, int16_t k, int16_t d);

// yymmdd_hhmm, every field two digits with leading zeros.
std::string FileTimeStamp(const LocalTime& t);
std::string FileTimeStamp(DesignState& ds);
// m/d/yy, two blanks, hh:mm (month and day without leading zeros).
std::string CreatedStamp(const LocalTime& t);
std::string CreatedStamp(DesignState& ds);

// A design name made safe to be part of a generated file name: path
// separators and control characters become "_", and a name of only dots
// cannot step out of the current folder. The stored name is not changed.
std::string SafeFileNamePart(const std::string& name);

}  // namespace sw
