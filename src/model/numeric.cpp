#include "model/numeric.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace sw {

double vbInt(double x) { return std::floor(x); }

double roundHalfEven(double x) {
  if (!std::isfinite(x)) return x;
  double r = std::floor(x);
  double diff = x - r;
  if (diff > 0.5) return r + 1.0;
  if (diff < 0.5) return r;
  return std::fmod(r, 2.0) == 0.0 ? r : r + 1.0;
}

int16_t cint(double x) {
  if (std::isnan(x)) return 0;
  double r = roundHalfEven(x);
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

double roundHalfUp(double x, int decimals) {
  double p = power(10.0, decimals);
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
// [-4, digits), otherwise mantissa and "E+NN"/"E-NN".
template <class T>
std::string formatSig(T x, int digits) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x < 0 ? "-Infinity" : "Infinity";
  if (x == 0) return "0";
  // Round to the significant digits first (scientific form gives us the
  // rounded mantissa and the exponent), then lay it out.
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, static_cast<double>(x),
                           std::chars_format::scientific, digits - 1);
  *res.ptr = '\0';
  // buf: [-]d.ddddde[+-]xx
  std::string s(buf);
  bool neg = s[0] == '-';
  if (neg) s.erase(0, 1);
  size_t epos = s.find('e');
  int exp10 = 0;
  const char* e = s.c_str() + epos + 1;
  if (*e == '+') ++e;
  std::from_chars(e, s.c_str() + s.size(), exp10);
  std::string mant;
  for (size_t i = 0; i < epos; ++i)
    if (s[i] != '.') mant.push_back(s[i]);
  while (mant.size() > 1 && mant.back() == '0') mant.pop_back();
  std::string out;
  if (exp10 >= digits || exp10 < -4) {
    out = mant.substr(0, 1);
    if (mant.size() > 1) out.append(1, '.').append(mant, 1);
    out.append(1, 'E').append(1, exp10 < 0 ? '-' : '+').append(paddedDigits(std::abs(exp10), 2));
  } else if (exp10 < 0) {
    out.assign("0.").append(static_cast<size_t>(-exp10 - 1), '0').append(mant);
  } else {
    size_t intDigits = static_cast<size_t>(exp10) + 1;
    if (mant.size() <= intDigits) {
      out = mant + std::string(intDigits - mant.size(), '0');
    } else {
      out.assign(mant, 0, intDigits).append(1, '.').append(mant, intDigits);
    }
  }
  if (neg) out.insert(0, 1, '-');
  return out;
}

// Str's form: one blank before a number that is not negative.
std::string blankBefore(bool negative, const std::string& number) {
  return std::string(negative ? 0 : 1, ' ').append(number);
}

}  // namespace

std::string paddedDigits(long long v, int width) { return padAfterSign(std::to_string(v), width); }

std::string fixedText(double x, int decimals, int width) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x < 0 ? "-Infinity" : "Infinity";
  char buf[512];
  const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimals);
  if (res.ec != std::errc()) return numText(x);  // more digits than any caller asks for
  return padAfterSign(std::string(buf, res.ptr), width);
}

std::string numText(float x) { return formatSig(x, 7); }
std::string numText(double x) { return formatSig(x, 15); }
std::string numText(int v) { return std::to_string(v); }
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
  if (*first == '+') ++first;
  if (first == last) return false;
  double v = 0;
  auto res = std::from_chars(first, last, v, std::chars_format::general);
  // "nan" and "inf" are not numbers anywhere in this program.
  if (res.ec != std::errc() || res.ptr != last || !std::isfinite(v)) return false;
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
  if (i == digitsStart || (i == digitsStart + 1 && t[digitsStart] == '.')) return 0.0;
  double v = 0;
  if (!parseNumber(t.substr(0, i), v) || !std::isfinite(v)) return 0.0;
  return v;
}

}  // namespace sw
