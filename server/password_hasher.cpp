#include "server/password_hasher.h"

#include <malloc.h>

#include <algorithm>
#include <exception>
#include <iterator>

#include "server/secrets.h"

namespace veyloran::server {
namespace {

using namespace std::chrono_literals;

constexpr int kMostThreads = 4;
/// The work that the queue holds at most.
constexpr PasswordHasher::Clock::duration kQueuedWork = 1s;
/// What a hash is taken to take until some have been timed.
constexpr PasswordHasher::Clock::duration kFirstGuess = 50ms;
/// The weight of the latest hash in the moving average.
constexpr int kAveragedHashes = 8;

}  // namespace

void PasswordHasher::HashTime::Add(Clock::duration took) {
  // The mean of the first few, then a moving average.
  timed = std::min(timed + 1, kAveragedHashes);
  average += (took - average) / timed;
}

PasswordHasher::PasswordHasher()
    : threadCount_(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, kMostThreads)) {
  hashTimes_.assign(threadCount_, {.average = kFirstGuess});
  for (int thread = 0; thread < threadCount_; ++thread) {
    threads_.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
  }
  threads_.emplace_back([this](const std::stop_token& stop) { Time(stop); });
}

PasswordHasher::~PasswordHasher() { Stop(); }

void PasswordHasher::Stop() {
  {
    const std::scoped_lock lock(mutex_);
    stopped_ = true;
  }
  for (auto& thread : threads_) thread.request_stop();
  threads_.clear();
  // Destroyed outside the lock, as what they hold may be the last of a connection.
  std::deque<Job> queued;
  std::multimap<Clock::time_point, Imitation> timed;
  const std::scoped_lock lock(mutex_);
  queued.swap(queue_);
  timed.swap(timers_);
}

bool PasswordHasher::Hash(std::string password, std::string salt, std::shared_ptr<Turn> turn,
                          std::function<void(std::optional<std::string>)> done) {
  std::vector<Job> dropped;
  {
    const std::scoped_lock lock(mutex_);
    if (stopped_ || !HasRoom(dropped)) return false;
    turn->Wait();
    queue_.push_back({.password = std::move(password),
                      .salt = std::move(salt),
                      .turn = std::move(turn),
                      .done = std::move(done)});
  }
  queued_.notify_one();
  return true;
}

bool PasswordHasher::Imitate(std::shared_ptr<Turn> turn, std::function<void()> done) {
  std::vector<Job> dropped;
  {
    const std::scoped_lock lock(mutex_);
    if (stopped_ || !HasRoom(dropped)) return false;
    turn->Wait();
    timers_.emplace(EndOfAHash(), Imitation{.turn = std::move(turn), .done = std::move(done)});
  }
  timed_.notify_one();
  return true;
}

bool PasswordHasher::HasRoom(std::vector<Job>& dropped) {
  const auto room = [&] {
    return std::ssize(queue_) <
           std::max<std::int64_t>(1, threadCount_ * kQueuedWork / hashTimes_.back().average);
  };
  if (room()) return true;
  const auto ended =
      std::ranges::stable_partition(queue_, [](const Job& job) { return !job.turn->HasEnded(); });
  std::ranges::move(ended, std::back_inserter(dropped));
  queue_.erase(ended.begin(), ended.end());
  return room();
}

PasswordHasher::Clock::time_point PasswordHasher::EndOfAHash() const {
  // The queued ones whose turn has ended will be dropped unhashed.
  const std::int64_t ahead =
      std::ranges::count_if(queue_, [](const Job& job) { return !job.turn->HasEnded(); }) + hashing_;
  // With a thread free, it begins at once, beside those ahead.
  if (ahead < threadCount_) return Clock::now() + hashTimes_[ahead].average;
  // Else once all of those ahead but one fewer than the threads have ended, the threads ending as many as
  // they are in a hash's time.
  const Clock::duration hash = hashTimes_.back().average;
  return Clock::now() + (ahead - threadCount_ + 1) * hash / threadCount_ + hash;
}

void PasswordHasher::Serve(const std::stop_token& stop) {
  bool untrimmed = false;
  std::unique_lock lock(mutex_);
  // Once stopped, even with jobs queued.
  while (queued_.wait(lock, stop, [&] { return !queue_.empty(); }) && !stop.stop_requested()) {
    Job job = std::move(queue_.front());
    queue_.pop_front();
    const bool taken = job.turn->Take();
    // The hashes under way as it begins and as it ends, whichever are more, itself among them.
    int together = taken ? ++hashing_ : 0;
    lock.unlock();
    if (taken) {
      const auto start = Clock::now();
      std::optional<std::string> hash;
      try {
        hash = HashPassword(job.password, job.salt);
      } catch (const std::exception&) {
      }
      const auto took = Clock::now() - start;
      const bool hashed = hash.has_value();
      job.turn->Wait();
      if (!stop.stop_requested()) job.done(std::move(hash));
      job = {};
      untrimmed = true;
      lock.lock();
      together = std::max(together, hashing_);
      --hashing_;
      // A failure may take no time, and tells nothing of what a hash takes.
      if (hashed) hashTimes_[together - 1].Add(took);
    } else {
      job = {};
      lock.lock();
    }
    if (!untrimmed || !queue_.empty()) continue;
    // The allocator keeps a thread's freed 16 MiB for its next hash, even in the game's process. When no
    // hash waits, they go back.
    lock.unlock();
    malloc_trim(0);
    untrimmed = false;
    lock.lock();
  }
}

void PasswordHasher::Time(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (!stop.stop_requested()) {
    if (timers_.empty()) {
      timed_.wait(lock, stop, [&] { return !timers_.empty(); });
      continue;
    }
    const auto next = timers_.begin()->first;
    if (Clock::now() < next) {
      timed_.wait_until(lock, stop, next, [&] { return timers_.begin()->first < next; });
      continue;
    }
    Imitation due = std::move(timers_.begin()->second);
    timers_.erase(timers_.begin());
    lock.unlock();
    if (!due.turn->HasEnded()) due.done();
    due = {};
    lock.lock();
  }
}

}  // namespace veyloran::server
