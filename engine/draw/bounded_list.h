#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace trigonel {

// At most N elements in place: an element past the bound is refused, never written, and an
// index is checked against the bound.
template <typename T, std::size_t N>
class TListeBornee {
 public:
  static constexpr std::size_t kMax = N;

  std::size_t nombre() const { return nombre_; }
  bool vide() const { return nombre_ == 0; }
  bool pleine() const { return nombre_ >= N; }
  void efface() { nombre_ = 0; }

  // False, and nothing stored, when the list is full.
  bool ajoute(const T& element) {
    if (pleine()) return false;
    elements_[nombre_++] = element;
    return true;
  }
  // A fresh element at the end, or null when the list is full.
  T* ajoute() {
    if (pleine()) return nullptr;
    T& e = elements_[nombre_++];
    e = T{};
    return &e;
  }

  T& operator[](std::size_t i) { return elements_.at(i); }
  const T& operator[](std::size_t i) const { return elements_.at(i); }
  std::span<T> elements() { return {elements_.data(), nombre_}; }
  std::span<const T> elements() const { return {elements_.data(), nombre_}; }
  auto begin() { return elements().begin(); }
  auto end() { return elements().end(); }
  auto begin() const { return elements().begin(); }
  auto end() const { return elements().end(); }

 private:
  std::size_t nombre_ = 0;
  std::array<T, N> elements_{};
};

}  // namespace trigonel
