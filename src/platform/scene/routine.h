#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace veyloran {

/// What a routine waits for: `co_await Wait(0.5)`, `co_await NextFrame()`, `co_await Until(test)`.
struct Pause {
  double seconds = 0;
  std::function<bool()> until;
};

/// Seconds of game time; at least until the next frame.
inline Pause Wait(double seconds) { return {seconds}; }
inline Pause NextFrame() { return {}; }
/// Goes on at once when `test` already holds. Keep a test that owns strings or lists in a variable of the
/// routine: g++ 12 destroys a lambda written inside `co_await` twice.
inline Pause Until(std::function<bool()> test) { return {0, std::move(test)}; }

/// A waiting routine: a coroutine that `Node::Start` runs, or that another routine awaits.
/// Write it as a function that takes its arguments by value, never as a lambda with captures.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct Awaiter {
    bool ready;
    bool await_ready() const { return ready; }
    void await_suspend(Frame /*waiting*/) const {}
    void await_resume() const {}
  };

  struct promise_type {
    promise_type() = default;  // not an aggregate, which would be filled from the routine's arguments
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    Awaiter await_transform(Pause next) {
      pause = std::move(next);
      return {pause.until && pause.until()};
    }
    Awaiter await_transform(Routine&& routine) {
      inner = &routine;  // it lives until the `co_await` is over
      const bool ended = routine.Begin();
      if (ended) inner = nullptr;
      return {ended};
    }

    Pause pause;
    Routine* inner = nullptr;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  /// Runs up to the first pause. True when the routine has ended.
  bool Begin() {
    frame_.resume();
    return frame_.done();
  }

  /// Lets `seconds` pass and runs on if the pause is over. True when the routine has ended.
  bool Advance(double seconds) {
    constexpr double kRounding = 1e-5;
    promise_type& state = frame_.promise();
    if (state.inner != nullptr) {
      if (!state.inner->Advance(seconds)) return false;
      state.inner = nullptr;
    } else if (state.pause.until) {
      if (!state.pause.until()) return false;
    } else {
      state.pause.seconds -= seconds;
      if (state.pause.seconds > kRounding) return false;
    }
    return Begin();
  }

 private:
  explicit Routine(Frame frame) : frame_(frame) {}
  Frame frame_;
};

}  // namespace veyloran
