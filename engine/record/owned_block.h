#pragma once

#include <memory>
#include <utility>

namespace trigonel {

// A block that a record owns on the heap: nil or one T. Copying the record copies the
// block, so a copy of a figure never shares a block with its source.
template <typename T>
class TBloc {
 public:
  TBloc() = default;
  TBloc(const TBloc& other) : p_(other.p_ ? std::make_unique<T>(*other.p_) : nullptr) {}
  TBloc& operator=(const TBloc& other) {
    if (this != &other) p_ = other.p_ ? std::make_unique<T>(*other.p_) : nullptr;
    return *this;
  }
  TBloc(TBloc&&) noexcept = default;
  TBloc& operator=(TBloc&&) noexcept = default;
  ~TBloc() = default;

  explicit operator bool() const { return p_ != nullptr; }
  T* get() const { return p_.get(); }
  T& operator*() const { return *p_; }
  T* operator->() const { return p_.get(); }

  // A new value-initialised block in place of the old one.
  T& cree() {
    p_ = std::make_unique<T>();
    return *p_;
  }
  void libere() { p_.reset(); }
  // Hands the block over to the caller; the record holds nil afterwards.
  std::unique_ptr<T> prend() { return std::move(p_); }
  void adopte(std::unique_ptr<T> block) { p_ = std::move(block); }

 private:
  std::unique_ptr<T> p_;
};

// Frees a block through the LibereBloc that the layer defining its type gives for it.
struct TLibereBloc {
  template <typename T>
  void operator()(T* p) const {
    LibereBloc(p);
  }
};
template <typename T>
using TPointeurBloc = std::unique_ptr<T, TLibereBloc>;

// A block whose type a higher layer defines: the record holds it knowing only its name, and
// that layer defines, next to the type, `void LibereBloc(T*)` and
// `TPointeurBloc<T> CopieBloc(const T&)` (declared where the record names T). Copying the
// record copies the block, as TBloc does.
template <typename T>
class TBlocExterne {
 public:
  TBlocExterne() = default;
  TBlocExterne(const TBlocExterne& other) : p_(other.p_ ? CopieBloc(*other.p_) : nullptr) {}
  TBlocExterne& operator=(const TBlocExterne& other) {
    if (this != &other) p_ = other.p_ ? CopieBloc(*other.p_) : nullptr;
    return *this;
  }
  TBlocExterne(TBlocExterne&&) noexcept = default;
  TBlocExterne& operator=(TBlocExterne&&) noexcept = default;
  ~TBlocExterne() = default;

  explicit operator bool() const { return p_ != nullptr; }
  T* get() const { return p_.get(); }
  T& operator*() const { return *p_; }
  T* operator->() const { return p_.get(); }

  void libere() { p_.reset(); }
  TPointeurBloc<T> prend() { return std::move(p_); }
  void adopte(TPointeurBloc<T> block) { p_ = std::move(block); }

 private:
  TPointeurBloc<T> p_;
};

}  // namespace trigonel
