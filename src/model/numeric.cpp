#include "model/numeric.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace sw {

// The floor goes towards minus infinity, so -2.5 gives -3, not -2.
double vbInt(double x) { return std::floor(x); }

double roundHalfEven(double x) {
  if (!std::isfinite(x)) return x;
  double r = std::floor(x);
  double diff = x - r;
  if (diff > 0.5) return r + 1.0;
  if (diff < 0.5) return r;
  // Exactly half: the even neighbour wins. 2.5 gives 2 and 3.5 gives 4; for -2.5 the floor is -3,
  // which is odd, so the result is -2.
  return std::fmod(r, 2.0) == 0.0 ? r : r + 1.0;
}

int16_t cint(double x) {
  if (std::isnan(x)) return 0;
  double r = roundHalfEven(x);
  // The range is tested on the rounded double because casting an out-of-range double is undefined.
  // 32767.5 rounds to 32768 and is held at 32767; infinities end at the limits too.
  if (r > 32767.0) return 32767;
  if (r < -32768.0) return -32768;
  return static_cast<int16_t>(r);
}

int32_t clng(double x) {
  if (std::isnan(x)) return 0;
  double r = roundHalfEven(x);
  if (r > 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (r < -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(r);
}

bool tryCInt(double x, int16_t& out) {
  if (!std::isfinite(x)) return false;
  double r = roundHalfEven(x);
  // Rounding comes before the test, so -32768.5 becomes -32768 and passes, while 32767.5 becomes
  // 32768 and is refused.
  if (r > 32767.0 || r < -32768.0) return false;
  out = static_cast<int16_t>(r);
  return true;
}

bool tryCLng(double x, int32_t& out) {
  if (!std::isfinite(x)) return false;
  double r = roundHalfEven(x);
  if (r > 2147483647.0 || r < -2147483648.0) return false;
  out = static_cast<int32_t>(r);
  return true;
}

int16_t clampInt16(long long v) {
  if (v > 32767) return 32767;
  if (v < -32768) return -32768;
  return static_cast<int16_t>(v);
}

double powerOfTen(int n) {
  // 10^0 .. 10^22 are exact doubles, the values pow gives for them.
  static constexpr double kExact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (n >= 0 && n <= 22) return kExact[n];
  return power(10.0, n);
}

double roundHalfUp(double x, int decimals) {
  double p = powerOfTen(decimals);
  return std::floor(x * p + 0.5) / p;
}

namespace {

// Zeros between the sign and the digits up to `width` characters in all.
std::string padAfterSign(std::string s, int width) {
  const size_t digitsAt = (!s.empty() && s[0] == '-') ? 1 : 0;
  if (static_cast<int>(s.size()) < width) s.insert(digitsAt, static_cast<size_t>(width) - s.size(), '0');
  return s;
}

// Shortest text with at most `digits` significant digits, in the form of the
// original program: plain digits while the decimal exponent lies in
// [-4, digits), otherwise mantissa and "E+NN"/"E-NN". Built in the caller's
// buffer: the tables write millions of numbers, and heap strings per number
// cost more than the digits.
template <class T>
NumberText formatSig(T x, int digits) {
  NumberText out;
  char* o = out.c;
  auto put = [&](const char* s) {
    while (*s) *o++ = *s++;
  };
  if (std::isnan(x)) {
    put("NaN");
  } else if (std::isinf(x)) {
    put(x < 0 ? "-Infinity" : "Infinity");
  } else if (x == 0) {
    put("0");
  } else {
    // Round to the significant digits first (scientific form gives the
    // rounded mantissa and the exponent), then lay it out.
    char buf[40];
    const auto res = std::to_chars(buf, buf + sizeof buf, static_cast<double>(x),
                                   std::chars_format::scientific, digits - 1);
    // buf: [-]d.ddddde[+-]xx
    const char* p = buf;
    const bool neg = *p == '-';
    if (neg) ++p;
    char mant[24];
    int nm = 0;
    while (*p != 'e') {
      if (*p != '.') mant[nm++] = *p;
      ++p;
    }
    ++p;  // past 'e'
    const bool expNeg = *p == '-';
    ++p;  // past the sign
    int exp10 = 0;
    for (; p < res.ptr; ++p) exp10 = exp10 * 10 + (*p - '0');
    if (expNeg) exp10 = -exp10;
    while (nm > 1 && mant[nm - 1] == '0') --nm;
    if (neg) *o++ = '-';
    if (exp10 >= digits || exp10 < -4) {
      *o++ = mant[0];
      if (nm > 1) {
        *o++ = '.';
        for (int i = 1; i < nm; ++i) *o++ = mant[i];
      }
      *o++ = 'E';
      *o++ = exp10 < 0 ? '-' : '+';
      const int e = exp10 < 0 ? -exp10 : exp10;
      if (e >= 100) *o++ = static_cast<char>('0' + e / 100);
      *o++ = static_cast<char>('0' + e / 10 % 10);
      *o++ = static_cast<char>('0' + e % 10);
    } else if (exp10 < 0) {
      *o++ = '0';
      *o++ = '.';
      for (int i = 0; i < -exp10 - 1; ++i) *o++ = '0';
      for (int i = 0; i < nm; ++i) *o++ = mant[i];
    } else {
      const int intDigits = exp10 + 1;
      if (nm <= intDigits) {
        for (int i = 0; i < nm; ++i) *o++ = mant[i];
        for (int i = nm; i < intDigits; ++i) *o++ = '0';
      } else {
        for (int i = 0; i < intDigits; ++i) *o++ = mant[i];
        *o++ = '.';
        for (int i = intDigits; i < nm; ++i) *o++ = mant[i];
      }
    }
  }
  out.n = static_cast<int>(o - out.c);
  return out;
}

// Str's form: one blank before a number that is not negative.
std::string blankBefore(bool negative, const std::string& number) {
  return std::string(negative ? 0 : 1, ' ').append(number);
}

}  // namespace

NumberText numChars(float x) { return formatSig(x, 7); }
NumberText numChars(double x) { return formatSig(x, 15); }
NumberText numChars(int v) {
  NumberText out;
  out.n = static_cast<int>(std::to_chars(out.c, out.c + sizeof out.c, v).ptr - out.c);
  return out;
}

std::string numText(float x) { return std::string(numChars(x).view()); }
std::string numText(double x) { return std::string(numChars(x).view()); }
std::string numText(int v) { return std::string(numChars(v).view()); }

std::string paddedDigits(long long v, int width) { return padAfterSign(std::to_string(v), width); }

std::string fixedText(double x, int decimals, int width) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x < 0 ? "-Infinity" : "Infinity";
  char buf[512];
  const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimals);
  if (res.ec != std::errc()) return numText(x);  // more digits than any caller asks for
  return padAfterSign(std::string(buf, res.ptr), width);
}

std::string singleNumText(double x) {
  const float f = sng(x);
  return std::isfinite(f) || !std::isfinite(x) ? numText(f) : numText(x);
}
std::string strText(float x) { return blankBefore(x < 0, numText(x)); }
std::string strText(double x) { return blankBefore(x < 0, numText(x)); }
std::string strText(int v) { return blankBefore(v < 0, numText(v)); }

bool parseNumber(const std::string& text, double& out) {
  size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t' || text[e - 1] == '\r' ||
                   text[e - 1] == '\n'))
    --e;
  if (b == e) return false;
  const char* first = text.data() + b;
  const char* last = text.data() + e;
  // from_chars accepts a leading minus but no plus, so the plus is stepped over here.
  if (*first == '+') ++first;
  if (first == last) return false;
  double v = 0;
  auto res = std::from_chars(first, last, v, std::chars_format::general);
  // "nan" and "inf" are not numbers anywhere in this program.
  if (res.ec != std::errc() || res.ptr != last || !std::isfinite(v)) return false;
  // Set only once the whole text has been read; "12cm" returns false and leaves `out` as it was.
  out = v;
  return true;
}

double val(const std::string& text) {
  // Longest prefix that reads as a number; blanks are skipped as Val does.
  std::string t;
  for (char c : text)
    if (c != ' ' && c != '\t') t.push_back(c);
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  size_t digitsStart = i;
  while (i < t.size() && (std::isdigit(static_cast<unsigned char>(t[i])) != 0)) ++i;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && (std::isdigit(static_cast<unsigned char>(t[i])) != 0)) ++i;
  }
  // A sign alone, or a point without digits, is no number: "-." stops here and gives 0.
  if (i == digitsStart || (i == digitsStart + 1 && t[digitsStart] == '.')) return 0.0;
  double v = 0;
  if (!parseNumber(t.substr(0, i), v) || !std::isfinite(v)) return 0.0;
  return v;
}

}  // namespace sw
