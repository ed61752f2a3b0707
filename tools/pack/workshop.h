#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "pack/bundle.h"

namespace veyloran::pack {

struct Step;
using StepRef = std::shared_ptr<const Step>;
using Steps = std::vector<StepRef>;

/// One piece of work whose result depends on nothing but what its key fingerprints.
struct Step {
  /// Receives the results of `inputs`, one after the other.
  using Work = std::function<Bundle(Bundle)>;

  std::string label;  ///< Names the source in error messages.
  std::string key;
  Steps inputs;
  Work work;
};

/// `content` is everything besides `inputs` that the result depends on.
StepRef MakeStep(std::string label, std::vector<std::string_view> content, Steps inputs, Step::Work work);

/// Runs steps in parallel and keeps their results in a folder that several builds may share at once.
class Workshop {
 public:
  Workshop(Path cacheFolder, int jobs);

  /// Brings the results of `steps` into the cache, running only what is missing there.
  void Prepare(const Steps& steps);
  /// The results of prepared steps, one after the other.
  Bundle Results(const Steps& steps) const;
  /// Calls `task` for 0 to `count` - 1 on all jobs; the failures are thrown together at the end.
  void ForEach(std::size_t count, const std::function<void(std::size_t)>& task) const;

  int stepsRun() const { return stepsRun_; }

 private:
  enum class IfBusy { Skip, Wait };

  Path EntryOf(const Step& step) const;
  void Run(const Step& step, IfBusy ifBusy);

  Path cacheFolder_;
  int jobs_;
  std::atomic<int> stepsRun_ = 0;
};

}  // namespace veyloran::pack
