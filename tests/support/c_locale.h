// The C library's locale switched for as long as an object lives, as Qt
// sets it from LANG under a desktop of another language.
#pragma once

#include <clocale>
#include <string>

namespace swtest {

class CLocale {
 public:
  explicit CLocale(const char* name) {
    const char* old = std::setlocale(LC_ALL, nullptr);
    saved_ = old ? old : "C";
    ok_ = std::setlocale(LC_ALL, name) != nullptr;
  }
  ~CLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
  CLocale(const CLocale&) = delete;
  CLocale& operator=(const CLocale&) = delete;
  // Whether the system has the locale (without it nothing changed).
  bool ok() const { return ok_; }

 private:
  std::string saved_;
  bool ok_ = false;
};

}  // namespace swtest
