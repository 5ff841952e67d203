#pragma once

#include <functional>
#include <mutex>
#include <utility>

namespace kreto {

/// A function that any thread may call or swap for another.
template <class Signature>
class Swappable {
 public:
  explicit Swappable(Signature* standard) : standard_(standard) {}

  std::function<Signature> get() const {
    const std::lock_guard lock(mutex_);
    return swapped_ ? swapped_ : standard_;
  }

  /// An empty function brings the standard one back.
  void set(std::function<Signature> function) {
    const std::lock_guard lock(mutex_);
    swapped_ = std::move(function);
  }

 private:
  mutable std::mutex mutex_;
  Signature* standard_;
  std::function<Signature> swapped_;
};

}  // namespace kreto
