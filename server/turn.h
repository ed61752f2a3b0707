#pragma once

#include <atomic>

namespace veyloran::server {

/// The turn of a command whose steps may run on several threads, one after the other: on a command thread, on
/// a hashing thread, after a timer. Between its steps a command waits, and while it waits its peer may leave;
/// its next step then gets no turn and is dropped, with the rest of the command. A step that runs is never
/// ended. Any thread may call.
class Turn {
 public:
  /// Whether the next step may run; it then runs until it waits again or the command ends.
  bool Take() {
    State waiting = State::kWaiting;
    return state_.compare_exchange_strong(waiting, State::kRunning);
  }
  /// The step that runs hands the command on to its next step, and so waits.
  void Wait() {
    State running = State::kRunning;
    state_.compare_exchange_strong(running, State::kWaiting);
  }
  /// The peer has left: no step runs from now on.
  void End() { state_.store(State::kEnded); }
  bool IsWaiting() const { return state_.load() == State::kWaiting; }
  bool HasEnded() const { return state_.load() == State::kEnded; }

 private:
  enum class State { kWaiting, kRunning, kEnded };
  std::atomic<State> state_{State::kWaiting};
};

}  // namespace veyloran::server
