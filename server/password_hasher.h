#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "server/hash_schedule.h"
#include "server/turn.h"

namespace veyloran::server {

/// Hashes passwords on a few threads of its own, so that many logins at once take only a few cores, and hands
/// the memory back whenever no hash waits. A hash takes some 50 ms of a core and 16 MiB. Nobody waits for it:
/// an asker hands its command on, and the hash or the timer calls the command's next step. Its queue holds
/// about a second of work, by the time the hashes have taken of late; beyond that it refuses, and the command
/// answers busy. Any thread may call.
class PasswordHasher {
 public:
  using Clock = std::chrono::steady_clock;

  struct Options {
    /// How many threads hash; 0 for half the cores, and at most four.
    int threads = 0;
    /// What a hash is taken to take until some have been timed.
    Clock::duration firstGuess = std::chrono::milliseconds(50);
    /// How a password is hashed with its salt: `HashPassword`, but where a test says otherwise.
    std::function<std::string(std::string_view password, std::string_view salt)> hash;
  };

  PasswordHasher();
  explicit PasswordHasher(Options options);
  ~PasswordHasher();
  /// Drops the queued hashes and the pending timers without calling them, and joins once the hashes under way
  /// end, without calling them either. It takes nothing from then on.
  void Stop();
  PasswordHasher(const PasswordHasher&) = delete;
  PasswordHasher& operator=(const PasswordHasher&) = delete;

  /// Hashes `password` with `salt` as `HashPassword` does, once a hashing thread is free, unless the turn has
  /// ended by then (the asker left): the job is then dropped unhashed. On taking the job it
  /// hands the turn on (Turn::Wait), so that the asker's step ends there. The hashing thread takes the turn
  /// for the hash and hands it back before it calls `done` with the hash, or with nothing when the library
  /// failed. Gives false and keeps nothing when about a second of work waits already, after dropping the
  /// queued jobs whose turn has ended: the asker then keeps its turn and answers busy.
  bool Hash(std::string password, std::string salt, std::shared_ptr<Turn> turn,
            std::function<void(std::optional<std::string>)> done);
  /// Calls `done` as late as a hash asked for now would end, without hashing, unless the turn has ended by
  /// then; hands the turn on as `Hash` does. For logins to accounts that do not exist, so that they take as
  /// long. Its timers take no core and no room in the queue, but it refuses exactly when `Hash` would, so
  /// that a refusal does not tell which accounts exist.
  bool Imitate(std::shared_ptr<Turn> turn, std::function<void()> done);

  // `done` runs on a hashing or the timer thread: it must only hand work on, and not throw.

 private:
  struct Job {
    std::string password;
    std::string salt;
    std::shared_ptr<Turn> turn;
    std::function<void(std::optional<std::string>)> done;
  };
  struct Imitation {
    std::shared_ptr<Turn> turn;
    std::function<void()> done;
  };
  /// Whether a new job finds room, once the queued ones whose turn has ended are moved to `dropped` if the
  /// schedule says so, to be destroyed outside the lock.
  bool HasRoom(std::vector<Job>& dropped);
  /// The queued jobs whose turn has not ended.
  std::int64_t Awaited() const;
  void Serve(const std::stop_token& stop);
  void Time(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any queued_;
  std::condition_variable_any timed_;
  std::deque<Job> queue_;
  std::multimap<Clock::time_point, Imitation> timers_;
  int hashing_ = 0;
  bool stopped_ = false;
  std::function<std::string(std::string_view, std::string_view)> hash_;
  HashSchedule schedule_;
  std::vector<std::jthread> threads_;
};

}  // namespace veyloran::server
