/*
 * Turns numbers, lengths, areas and clock readings into display text, and packs or unpacks decimal
 * digits. Most readouts scale by a power of ten, add 0.5, take the floor and scale back, then pass
 * the result to numText. The stamp functions that take the design read its clock afresh on each
 * call, so two calls may differ.
 */
#include "model/formatting.h"

#include <cmath>

#include "model/numeric.h"

namespace sw {

namespace {

constexpr float kCmPerInch = 2.54f;
constexpr float kCmPerFoot = 30.48f;

// Two digits of a clock field (the year keeps its last two), "07".
std::string twoDigits(int v) {
  // The remainder is taken before the sign is dropped, so even the lowest int can be negated
  // without overflow.
  const int r = v % 100;
  return paddedDigits(r < 0 ? -r : r, 2);
}

}  // namespace

double vRound(float x, int16_t digits) {
  if (digits == 0) return vbInt(static_cast<double>(x) + 0.5);
  const double p = powerOfTen(digits);
  // Halves go up, not away from zero: with two digits 0.125 gives 0.13 but -0.125 gives -0.12.
  return vbInt(static_cast<double>(x) * p + 0.5) / p;
}

std::string vRoundText(float x, int16_t digits) {
  if (digits == 0) return strText(vbInt(static_cast<double>(x) + 0.5));
  std::string s = numText(vRound(x, digits));
  // For 2.5 and two digits the point is at index 1, so the wanted size is 4 and the text becomes
  // "2.50".
  const size_t point = s.find('.');
  if (point == std::string::npos) return s;
  // The point sits at 1-based position point + 1; pad to that plus n.
  const long long wanted = static_cast<long long>(point) + 1 + digits;
  while (static_cast<long long>(s.size()) < wanted) s.push_back('0');
  return s;
}

std::string vRoundPlainText(float x, int16_t digits) {
  const double r = vRound(x, digits);
  if (!std::isfinite(r)) return "NA";
  return numText(r);
}

std::string vFeetInches(const DesignState& ds, double cm) {
  const float inches = sng(cm / kCmPerInch);
  if (ds.bDecimalFeet) {
    const int d = inches >= 20 ? 2 : 3;
    const double p = powerOfTen(d);
    return numText(vbInt(inches / 12.0 * p + 0.5) / p) + "'";
  }
  if (inches >= 40) {
    // Rounding to whole inches before the split keeps 12 out of the remainder: 191.8 becomes 192
    // and reads 16', not 15' 12". 500 cm is 196.85 inches, rounds to 197 and reads 16' 5".
    const double whole = roundHalfEven(inches);
    const double feet = std::trunc(whole / 12.0);
    const double rest = whole - 12.0 * feet;
    if (rest == 0) return numText(feet) + "'";
    return numText(feet) + "' " + numText(rest) + "\"";
  }
  return numText(sng(vbInt(static_cast<double>(inches) * 10.0 + 0.5) / 10.0)) + "\"";
}

std::string vDecimalFeet(double cm, int16_t digits) {
  const double p = powerOfTen(digits);
  const float feet = sng(cm / kCmPerFoot);
  return numText(vbInt(p * feet + 0.5) / p);
}

std::string FormatThreeDecimals(float x) {
  if (!std::isfinite(x)) return "NA";
  const double mag = std::floor(std::fabs(static_cast<double>(x)) * 1000.0 + 0.5) / 1000.0;
  // The sign is added only if the rounded size is not zero, so -0.0004 reads "0.000" without a
  // minus.
  return std::string(x < 0 && mag != 0 ? 1 : 0, '-').append(fixedText(mag, 3));
}

std::string SquareFeetText(double cm2) {
  const double feet = vbInt(cm2 / kSquareFoot * 100.0 + 0.5) / 100.0;
  if (!std::isfinite(feet)) return "NA";
  return numText(feet) + " ft^2";
}

int16_t GetDecimalDigit(double v, int16_t k) {
  if (k < 1) return 0;
  const double w = roundHalfEven(v);
  // fmod cuts off the higher digits and the division the lower ones: for 110 and k = 2, 110 mod
  // 100 is 10, and 10 / 10 gives 1.
  const double digit = std::trunc(std::fmod(w, powerOfTen(k)) / powerOfTen(k - 1));
  return cint(digit);
}

double SetDecimalDigit(double v, int16_t k, int16_t d) {
  // Adding does not replace: 5 and then 7 in the units make 12, which carries into the tens.
  return v + d * powerOfTen(k - 1);
}

std::string FileTimeStamp(const LocalTime& t) {
  return twoDigits(t.year) + twoDigits(t.month) + twoDigits(t.day) + "_" + twoDigits(t.hour) +
         twoDigits(t.minute);
}

std::string FileTimeStamp(DesignState& ds) { return FileTimeStamp(ds.clock().now()); }

std::string CreatedStamp(const LocalTime& t) {
  return numText(t.month) + "/" + numText(t.day) + "/" + twoDigits(t.year) + "  " + twoDigits(t.hour) + ":" +
         twoDigits(t.minute);
}

std::string CreatedStamp(DesignState& ds) { return CreatedStamp(ds.clock().now()); }

std::string SafeFileNamePart(const std::string& name) {
  std::string out = name;
  bool onlyDots = !out.empty();
  for (char& c : out) {
    // Where char is signed, bytes from 0x80 up are negative and would pass the below-0x20 test, so
    // accented letters would turn into "_" without this cast.
    const unsigned char u = static_cast<unsigned char>(c);
    // "/" and "\" separate folders; ":" names a drive or stream on Windows.
    if (c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7F) c = '_';
    if (c != '.') onlyDots = false;
  }
  // "." and ".." name folders, not files.
  if (onlyDots) out.assign(out.size(), '_');
  return out;
}

}  // namespace sw
