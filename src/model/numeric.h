// Number semantics shared by the whole program.
//
// Stored reals are single precision (float), stations and counts 16-bit
// integers. Work is done in double; a value is rounded to float where it is
// stored or where a comparison is made "in single precision". Keep every such
// conversion in this module so the rules live in one place.
#pragma once

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace sw {

// The program's one value of pi, in double and in single precision, and the
// angles derived from it. Write angles with these, never as literals.
inline constexpr double kPi = 3.14159265358979;
inline constexpr float kPiF = static_cast<float>(kPi);
inline constexpr double kHalfPi = kPi / 2;                       // 1.570796326794895
inline constexpr float kHalfPiF = static_cast<float>(kHalfPi);   // 1.5707964
inline constexpr float kQuarterPiF = static_cast<float>(kPi / 4);  // 0.7853982
inline constexpr double kTwoPi = 2 * kPi;                        // 6.28318530717958
inline constexpr double kDegToRad = kPi / 180;                   // 0.017453292519943278
inline constexpr double kRadToDeg = 180 / kPi;                   // 57.29577951308238

// Round to single precision (the storage type of every real field).
inline float sng(double x) { return static_cast<float>(x); }
// A drawing coordinate or scale in single precision; one beyond its range
// (only a length from a design file, scaled, gets there) stays at the
// largest single instead of becoming infinite.
inline double FiniteSingle(double v) {
  return sng(std::clamp(v, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

// The mathematical functions of the program, double in and double out. A
// float argument is widened before the call, so no computation can fall into
// the single-precision overloads of <cmath> by the type of its argument; a
// result is rounded to single only where it is stored (sng). Code outside
// this module calls these, never std::sin and its kin.
inline double sine(double x) { return std::sin(x); }
inline double cosine(double x) { return std::cos(x); }
inline double tangent(double x) { return std::tan(x); }
inline double arcTangent(double x) { return std::atan(x); }
inline double arcCosine(double x) { return std::acos(x); }
inline double squareRoot(double x) { return std::sqrt(x); }
inline double power(double base, double exponent) { return std::pow(base, exponent); }
inline double hypotenuse(double x, double y) { return std::hypot(x, y); }

// Int(): the floor, as a real.
double vbInt(double x);

// Round half to even to a whole number, as a double (CInt without narrowing).
double roundHalfEven(double x);

// CInt / assignment of a real to a 16-bit field: half to even, clamped to the
// int16 range; NaN gives 0. Never undefined behaviour.
int16_t cint(double x);
// CLng: the same into 32 bits.
int32_t clng(double x);

// Checked narrowing: true and the half-to-even value when x fits int16,
// false (out is untouched) when it does not or is not finite.
bool tryCInt(double x, int16_t& out);
bool tryCLng(double x, int32_t& out);

// Clamp a whole number to 16 bits (for values typed into boxes).
int16_t clampInt16(long long v);

// 10^n, the same double as power(10, n); a table where that is exact.
double powerOfTen(int n);

// Round half up to n decimals: floor(x * 10^n + 0.5) / 10^n.
double roundHalfUp(double x, int decimals);

// Number text in the program's form: shortest representation with at most 7
// (float) or 15 (double) significant digits, "." as decimal point in every
// locale, leading zero below 1, exponent form "1E-05" / "1.234568E+07" where
// the number is too small or too large for plain digits.
std::string numText(float x);
std::string numText(double x);
std::string numText(int v);
// The same text in a buffer of its own, for writers of many numbers.
struct NumberText {
  char c[32];  // the longest is "-1.23456789012346E-308"
  int n = 0;
  std::string_view view() const { return {c, static_cast<size_t>(n)}; }
};
NumberText numChars(float x);
NumberText numChars(double x);
NumberText numChars(int v);
// A single computed in double: shown as the single it rounds to, or, where
// no single holds it (a value from a file scaled for a box), in the double
// form rather than as an infinity.
std::string singleNumText(double x);
// The Str form: one blank in front of a number that is not negative.
std::string strText(float x);
std::string strText(double x);
std::string strText(int v);

// A whole number with zeros in front up to `width` characters, the sign
// included ("%0*d": 7 in width 3 is "007", -7 is "-07").
std::string paddedDigits(long long v, int width);
// A real with exactly `decimals` decimals, correctly rounded, "." as the
// point in every locale, zeros in front after the sign up to `width`
// characters ("%0*.*f": 5.25 with 1 decimal in width 4 is "05.2").
std::string fixedText(double x, int decimals, int width = 0);

// Parse a number the way the design file and the boxes read it ("." decimal,
// optional sign, optional exponent; surrounding blanks ignored). False for
// empty or malformed text.
bool parseNumber(const std::string& text, double& out);

// Val(): the leading number of a text, 0 when there is none (boxes).
double val(const std::string& text);

}  // namespace sw
