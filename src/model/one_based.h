// Resizable array with indices from 1, empty until first sized (the design
// record's point lists and per-station results).
#pragma once

#include <cstddef>
#include <vector>

namespace sw {

template <class T>
class OneBased {
 public:
  // Size to 1..n, keeping existing elements (ReDim Preserve); n <= 0 empties it.
  void redim(int n) { v_.resize(n > 0 ? static_cast<size_t>(n) : 0); }
  int ubound() const { return static_cast<int>(v_.size()); }
  bool empty() const { return v_.empty(); }
  bool has(int i) const { return i >= 1 && i <= ubound(); }
  T& operator[](int i) { return v_.at(static_cast<size_t>(i - 1)); }
  const T& operator[](int i) const { return v_.at(static_cast<size_t>(i - 1)); }
  // Value at i, or `fallback` when i is outside 1..ubound (for readers that
  // must never fail on a short array).
  T get(int i, T fallback = T{}) const { return has(i) ? (*this)[i] : fallback; }
  void clear() { v_.clear(); }
  bool operator==(const OneBased&) const = default;

 private:
  std::vector<T> v_;
};

}  // namespace sw
