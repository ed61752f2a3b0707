#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace veyloran::server {

/// What the password hasher decides from what its hashes have taken of late: whether its queue has room for
/// another job, which queued jobs it drops, and when a hash asked for now would end. It is told the time and
/// what each hash took, and keeps no clock and no thread of its own; the hasher calls it under its lock.
class HashSchedule {
 public:
  using Clock = std::chrono::steady_clock;

  /// The work that the queue holds at most.
  static constexpr Clock::duration kQueuedWork = std::chrono::seconds(1);
  /// The weight of the latest hash in the moving average.
  static constexpr int kAveragedHashes = 8;

  /// For `threads` hashing threads; a hash is taken to take `firstGuess` until some have been timed.
  HashSchedule(int threads, Clock::duration firstGuess);

  int threads() const { return static_cast<int>(hashTimes_.size()); }

  /// How a new job is let in, with `queued` jobs in the queue, of which `awaited` still have an asker.
  struct Admission {
    /// Whether the queued jobs that are no longer awaited are dropped first, unhashed.
    bool dropEnded;
    /// Whether it then finds room.
    bool room;
  };
  /// Those no longer awaited are dropped only once the queue holds its second of work, by what a hash takes
  /// with every thread busy; room is then for fewer than that, and for one at least.
  Admission Admit(std::int64_t queued, std::int64_t awaited) const;
  /// How many queued jobs make the queue full.
  std::int64_t Capacity() const;

  /// When a hash asked for at `now` would end, with `ahead` awaited jobs queued or under way.
  Clock::time_point EndOfAHash(Clock::time_point now, std::int64_t ahead) const;

  /// A hash took `took`, while `together` hashes were under way at most, itself among them: they share the
  /// memory's bandwidth.
  void Timed(int together, Clock::duration took);
  /// What a hash takes, by the latest times of those that ran with `together` under way.
  Clock::duration HashTime(int together) const { return hashTimes_.at(together - 1).average; }

 private:
  /// What a hash has taken of late, by how many were under way.
  struct Average {
    Clock::duration average;
    int timed = 0;
  };

  std::vector<Average> hashTimes_;
};

}  // namespace veyloran::server
