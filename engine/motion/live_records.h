#pragma once

// The records that the engine hands to a host and takes back: each kind lives in one table
// from its constructor to its destructor, so that a pointer the engine did not give out, or
// one already given back, is told apart from a live record and never read.

#include <algorithm>
#include <memory>
#include <vector>

namespace trigonel {

template <typename T>
class TRecordsVivants {
 public:
  T* Cree() {
    records_.push_back(std::make_unique<T>());
    return records_.back().get();
  }
  bool Contient(const T* record) const {
    return record != nullptr && std::any_of(records_.begin(), records_.end(),
                                            [record](const std::unique_ptr<T>& r) { return r.get() == record; });
  }
  // Frees a live record and sets the pointer to nil; a nil or foreign pointer is left alone.
  void Libere(T*& record) {
    const auto it = std::find_if(records_.begin(), records_.end(),
                                 [record](const std::unique_ptr<T>& r) { return r.get() == record; });
    if (record == nullptr || it == records_.end()) return;
    records_.erase(it);
    record = nullptr;
  }

 private:
  std::vector<std::unique_ptr<T>> records_;
};

}  // namespace trigonel
