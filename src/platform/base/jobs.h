#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace veyloran {

/// Lets a callback find out whether the object that holds this is still there.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  std::weak_ptr<void> Watch() const { return token_; }

 private:
  std::shared_ptr<void> token_ = std::make_shared<char>();
};

/// Work that must not hold up a frame: requests, downloads, opening packages.
class Jobs {
 public:
  /// Runs on the main thread, with what the work found.
  using Completion = std::function<void()>;
  /// Runs on a thread of its own, so it must own all it touches.
  using Work = std::function<Completion()>;

  Jobs();
  /// Waits for running work and drops its completions.
  ~Jobs();

  /// The completion is dropped when `owner` has gone by then.
  void Start(const Lifetime& owner, Work work);
  /// Runs the completions of finished work; called once a frame.
  void Pump();
  /// Completes all work in the order it was started, and all that its completions start.
  void Finish();
  bool idle() const { return running_.empty(); }

 private:
  struct Job;
  void Complete(size_t index);

  std::vector<std::unique_ptr<Job>> running_;
};

}  // namespace veyloran
