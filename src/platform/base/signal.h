#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace veyloran {

/// Tells its listeners, in the order they were connected. A listener must outlive the signal's last call.
template <typename... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  void Connect(Listener listener) { listeners_.push_back(std::move(listener)); }
  void Clear() { listeners_.clear(); }
  bool empty() const { return listeners_.empty(); }

  /// Listeners may connect and clear while they are called; that counts from the next call.
  void operator()(Args... args) const {
    for (const Listener& listener : std::vector<Listener>(listeners_)) listener(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace veyloran
