/*
 * Runs work on threads of its own and hands the results back to the thread that calls `Pump` or
 * `Finish`.
 */
#include "platform/base/jobs.h"

#include <future>

namespace veyloran {

struct Jobs::Job {
  std::weak_ptr<void> owner;
  std::future<Completion> completion;
};

Jobs::Jobs() = default;
// Destroying a future from `std::async` waits for its thread.
Jobs::~Jobs() = default;

void Jobs::Start(const Lifetime& owner, Work work) {
  running_.push_back(std::make_unique<Job>(owner.Watch(), std::async(std::launch::async, std::move(work))));
}

void Jobs::Pump() {
  for (size_t index = 0; index < running_.size();) {
    if (running_[index]->completion.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      Complete(index);
    } else {
      ++index;
    }
  }
}

void Jobs::Finish() {
  while (!idle()) Complete(0);
}

void Jobs::Complete(size_t index) {
  // The job leaves the list before its completion runs, as that may call `Start` and move the
  // list's elements.
  const std::unique_ptr<Job> job = std::move(running_[index]);
  running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(index));
  const Completion completion = job->completion.get();
  if (completion && !job->owner.expired()) completion();
}

}  // namespace veyloran
