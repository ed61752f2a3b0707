/*
 * Hashing threads take jobs from one queue in order, while a single timer thread calls the
 * imitations as they fall due. Hash and Imitate ask HasRoom under the same mutex, which guards the
 * queue, the timers, the counters and the schedule, and is released while a hash or a callback
 * runs. Each hash that succeeds reports its time to the schedule, which later decides admissions
 * and when imitations end. Stop refuses new work, joins the threads, then discards what is left.
 */
#include "server/password_hasher.h"

#include <malloc.h>

#include <algorithm>
#include <exception>
#include <iterator>

#include "server/secrets.h"

namespace veyloran::server {
namespace {

constexpr int kMostThreads = 4;

// A count above 0 is taken as it is, even beyond `kMostThreads`. Otherwise 6 cores give 3 threads
// and 32 give 4; where the system cannot tell its cores and reports 0, the lower bound makes it 1.
int ThreadCount(int asked) {
  if (asked > 0) return asked;
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, kMostThreads);
}

}  // namespace

PasswordHasher::PasswordHasher() : PasswordHasher(Options()) {}

PasswordHasher::PasswordHasher(Options options)
    : hash_(options.hash ? std::move(options.hash)
                         : [](std::string_view password,
                              std::string_view salt) { return HashPassword(password, salt); }),
      schedule_(ThreadCount(options.threads), options.firstGuess) {
  // Started in the body, once every member that the threads use has been built.
  for (int thread = 0; thread < schedule_.threads(); ++thread) {
    threads_.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
  }
  threads_.emplace_back([this](const std::stop_token& stop) { Time(stop); });
}

PasswordHasher::~PasswordHasher() { Stop(); }

void PasswordHasher::Stop() {
  {
    const std::scoped_lock lock(mutex_);
    // Set before the threads are told to stop, so that nothing can enter the queue or the timers
    // after they are emptied below.
    stopped_ = true;
  }
  for (auto& thread : threads_) thread.request_stop();
  // Destroying a `jthread` joins it. The mutex must be free here, as the threads take it again
  // before they end.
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
    // Under the lock, so that no hashing thread can take the job, and with it the turn, before the
    // turn is handed on.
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
    // The queued ones whose turn has ended will be dropped unhashed.
    timers_.emplace(schedule_.EndOfAHash(Clock::now(), Awaited() + hashing_),
                    Imitation{.turn = std::move(turn), .done = std::move(done)});
  }
  timed_.notify_one();
  return true;
}

bool PasswordHasher::HasRoom(std::vector<Job>& dropped) {
  const auto admission = schedule_.Admit(std::ssize(queue_), Awaited());
  if (admission.dropEnded) {
    // The live jobs keep their order at the front, and `ended` is the rest. With 10 queued, 4 of
    // them ended, the schedule was told 10 and 6.
    const auto ended =
        std::ranges::stable_partition(queue_, [](const Job& job) { return !job.turn->HasEnded(); });
    std::ranges::move(ended, std::back_inserter(dropped));
    queue_.erase(ended.begin(), ended.end());
  }
  return admission.room;
}

std::int64_t PasswordHasher::Awaited() const {
  return std::ranges::count_if(queue_, [](const Job& job) { return !job.turn->HasEnded(); });
}

void PasswordHasher::Serve(const std::stop_token& stop) {
  bool untrimmed = false;
  std::unique_lock lock(mutex_);
  // Once stopped, even with jobs queued.
  while (queued_.wait(lock, stop, [&] { return !queue_.empty() || stopped_; }) && !stopped_ &&
         !stop.stop_requested()) {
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
        hash = hash_(job.password, job.salt);
      } catch (const std::exception&) {
      }
      const auto took = Clock::now() - start;
      const bool hashed = hash.has_value();
      job.turn->Wait();
      if (!stop.stop_requested()) job.done(std::move(hash));
      // Emptied before the lock is taken again, as destroying the callback may run code of its
      // owner.
      job = {};
      untrimmed = true;
      lock.lock();
      // This hash still counts in `hashing_`: one that began alone and ends among 3 is timed as 3
      // together.
      together = std::max(together, hashing_);
      --hashing_;
      // A failure may take no time, and tells nothing of what a hash takes.
      if (hashed) schedule_.Timed(together, took);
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
    // A job queued during the trim is not missed, as the wait checks the queue before it sleeps.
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
      // Wakes early only for an earlier timer: one due in 40 ms cuts short a wait of 50, one due
      // in 60 does not. The map cannot be empty here, as only this thread erases from it until it
      // is joined.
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
