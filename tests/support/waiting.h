#pragma once

#include <chrono>
#include <thread>

namespace veyloran {

/// How long a test waits at most for a state that the design guarantees will come: far longer than it takes
/// even on a machine busy with other work, so that only a state that never comes runs it out.
inline constexpr std::chrono::seconds kGenerousDeadline{30};

/// Looks at `holds` every 20 ms until it gives true or `deadline` has passed, and gives what it gave last.
template <typename Holds>
bool WaitFor(const Holds& holds, std::chrono::milliseconds deadline = kGenerousDeadline) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  while (!holds()) {
    if (std::chrono::steady_clock::now() >= end) return holds();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

}  // namespace veyloran
