#include "server/password_hasher.h"

#include <gmock/gmock.h>

#include <future>
#include <set>

#include "server/secrets.h"
#include "support/waiting.h"

namespace veyloran {
namespace {

using namespace std::chrono_literals;
using server::HashSchedule;
using server::PasswordHasher;
using server::Turn;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;
using Duration = HashSchedule::Clock::duration;
using Words = std::vector<std::string>;

// The schedule, on times that the test gives.

/// A schedule for `threads` threads whose hashes took `took` with any number under way.
HashSchedule Timed(int threads, Duration took) {
  HashSchedule schedule(threads, 50ms);
  for (int together = 1; together <= threads; ++together) schedule.Timed(together, took);
  return schedule;
}

TEST(HasherBounds, QueueAboutASecondOfWorkByWhatHashesTookOfLate) {
  struct Case {
    const char* what;
    HashSchedule schedule;
    std::int64_t capacity;
  };
  const std::vector<Case> cases = {
      {"a first guess of 50 ms on two threads", HashSchedule(2, 50ms), 40},
      {"hashes of 100 ms on four threads", Timed(4, 100ms), 40},
      {"hashes of 40 ms on one thread", Timed(1, 40ms), 25},
      {"hashes slower than a second", Timed(2, 3s), 1},
      {"hashes of 1 ms", Timed(2, 1ms), 2000},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(test.schedule.Capacity(), test.capacity) << test.what;
    // However long a hash takes, the last of a full queue, behind a hash on every thread, ends about a second
    // after it was asked; a lone one at once.
    const auto now = HashSchedule::Clock::time_point() + 1h;
    const int threads = test.schedule.threads();
    const Duration last = test.schedule.EndOfAHash(now, threads + test.capacity - 1) - now;
    const Duration hash = test.schedule.HashTime(threads);
    EXPECT_GE(last, std::min<Duration>(900ms, hash)) << test.what;
    EXPECT_LE(last, std::max<Duration>(1100ms, 2 * hash) + hash) << test.what;
  }
}

TEST(HasherBounds, AverageTheLatestHashesByHowManyRanTogether) {
  HashSchedule schedule(2, 50ms);
  // The first timed takes the place of the guess, then the mean of the first few.
  schedule.Timed(1, 30ms);
  EXPECT_EQ(schedule.HashTime(1), 30ms);
  schedule.Timed(1, 60ms);
  EXPECT_EQ(schedule.HashTime(1), 45ms);
  EXPECT_EQ(schedule.HashTime(2), 50ms);
  // Then the latest weighs an eighth.
  for (int hash = 0; hash < 20; ++hash) schedule.Timed(2, 80ms);
  EXPECT_EQ(schedule.HashTime(2), 80ms);
  schedule.Timed(2, 160ms);
  EXPECT_EQ(schedule.HashTime(2), 90ms);
  // More under way than threads counts with the threads.
  schedule.Timed(3, 170ms);
  EXPECT_EQ(schedule.HashTime(2), 100ms);
}

TEST(HasherBounds, DropWhatIsNoLongerAwaitedOnlyOnceTheQueueIsFull) {
  struct Case {
    std::int64_t queued;
    std::int64_t awaited;
    HashSchedule::Admission admission;
  };
  // Forty fit on two threads that take 50 ms a hash.
  const HashSchedule schedule(2, 50ms);
  for (const Case& test : std::vector<Case>{
           {0, 0, {.dropEnded = false, .room = true}},
           {39, 0, {.dropEnded = false, .room = true}},
           {40, 40, {.dropEnded = true, .room = false}},
           {40, 39, {.dropEnded = true, .room = true}},
           {70, 45, {.dropEnded = true, .room = false}},
           {70, 0, {.dropEnded = true, .room = true}},
       }) {
    const auto admission = schedule.Admit(test.queued, test.awaited);
    EXPECT_EQ(admission.dropEnded, test.admission.dropEnded) << test.queued << " queued, " << test.awaited;
    EXPECT_EQ(admission.room, test.admission.room) << test.queued << " queued, " << test.awaited;
  }
}

TEST(HasherBounds, EndAnImitationWhenAHashAskedAtTheSameTimeWould) {
  struct Case {
    const char* what;
    int threads;
    std::int64_t ahead;
    Duration end;
  };
  // Two threads: a hash takes 60 ms alone, 80 ms beside another.
  HashSchedule two(2, 50ms);
  two.Timed(1, 60ms);
  two.Timed(2, 80ms);
  const HashSchedule one = Timed(1, 40ms);
  for (const Case& test : std::vector<Case>{
           {"alone", 2, 0, 60ms},
           {"beside one under way", 2, 1, 80ms},
           {"behind a hash on each thread, half of one on average to go", 2, 2, 120ms},
           {"behind four more", 2, 6, 280ms},
           {"alone on one thread", 1, 0, 40ms},
           {"behind one on one thread", 1, 1, 80ms},
           {"behind nine on one thread", 1, 9, 400ms},
       }) {
    const HashSchedule& schedule = test.threads == 2 ? two : one;
    const auto now = HashSchedule::Clock::time_point() + 5min;
    EXPECT_EQ(schedule.EndOfAHash(now, test.ahead) - now, test.end) << test.what;
  }
}

// The hasher on threads of its own, whose hashes end when the test lets them.

/// A hash that waits until the test lets hashes end, and notes whose passwords it hashed.
class GatedHash {
 public:
  GatedHash() = default;
  GatedHash(const GatedHash&) = delete;
  /// Lets every hash end, so that the hasher may stop.
  ~GatedHash() { Open(); }

  std::function<std::string(std::string_view, std::string_view)> Function() {
    return [this](std::string_view password, std::string_view salt) {
      std::unique_lock lock(mutex_);
      hashed_.emplace_back(password);
      changed_.notify_all();
      changed_.wait(lock, [&] { return open_; });
      return fmt::format("{}:{}", password, salt);
    };
  }
  void Open() {
    const std::scoped_lock lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  /// Once `count` hashes have begun.
  void AwaitBegun(size_t count) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return hashed_.size() >= count; });
  }
  std::vector<std::string> Hashed() {
    const std::scoped_lock lock(mutex_);
    return hashed_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = false;
  std::vector<std::string> hashed_;
};

/// Which jobs of a hasher ended, by their number.
class Ends {
 public:
  std::function<void(std::optional<std::string>)> OfHash(int job) {
    return [this, job](const std::optional<std::string>& /*hash*/) { Note(job); };
  }
  std::function<void()> OfImitation(int job) {
    return [this, job] { Note(job); };
  }
  /// Once `job` has ended; a hasher that never ends it fails the test, after a time far beyond any hash.
  bool Await(int job) {
    std::unique_lock lock(mutex_);
    return noted_.wait_for(lock, 60s, [&] { return ended_.contains(job); });
  }
  std::set<int> Ended() {
    const std::scoped_lock lock(mutex_);
    return ended_;
  }

 private:
  void Note(int job) {
    const std::scoped_lock lock(mutex_);
    ended_.insert(job);
    noted_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable noted_;
  std::set<int> ended_;
};

/// Asks a hash of the password `job`, or an imitation of one.
bool Ask(PasswordHasher& hasher, bool imitate, int job, std::shared_ptr<Turn> turn, Ends& ends) {
  return imitate ? hasher.Imitate(std::move(turn), ends.OfImitation(job))
                 : hasher.Hash(std::to_string(job), "salt", std::move(turn), ends.OfHash(job));
}

/// One thread whose hashes wait for the gate; 20 queued hashes make a second of work.
PasswordHasher::Options OneGatedThread(GatedHash& gate, std::chrono::milliseconds firstGuess = 50ms) {
  return {.threads = 1, .firstGuess = firstGuess, .hash = gate.Function()};
}

TEST(HasherBounds, HashesInTheAskersTurnAndHandsItBackWithTheHash) {
  std::promise<std::pair<std::optional<std::string>, bool>> hashed;
  PasswordHasher hasher;
  const auto turn = std::make_shared<Turn>();
  // The asker's step runs, and ends when the hasher takes the job.
  ASSERT_TRUE(turn->Take());
  ASSERT_TRUE(hasher.Hash("password1", "salt", turn, [&](std::optional<std::string> hash) {
    hashed.set_value({std::move(hash), turn->IsWaiting()});
  }));
  const auto [hash, handedBack] = hashed.get_future().get();
  EXPECT_EQ(hash, server::HashPassword("password1", "salt"));
  EXPECT_TRUE(handedBack);
}

TEST(HasherBounds, DropsAJobWhoseAskerLeftBeforeItBegan) {
  for (const bool imitate : {false, true}) {
    GatedHash gate;
    Ends ends;
    PasswordHasher hasher(OneGatedThread(gate));
    // One under way, one queued behind it.
    ASSERT_TRUE(Ask(hasher, false, 0, std::make_shared<Turn>(), ends));
    gate.AwaitBegun(1);
    ASSERT_TRUE(Ask(hasher, false, 1, std::make_shared<Turn>(), ends));
    const auto left = std::make_shared<Turn>();
    // An imitation's peer leaves as it asks, as its timer runs whatever the test does.
    if (imitate) left->End();
    ASSERT_TRUE(Ask(hasher, imitate, 2, left, ends));
    ASSERT_TRUE(Ask(hasher, imitate, 3, std::make_shared<Turn>(), ends));
    left->End();
    gate.Open();
    EXPECT_TRUE(ends.Await(3)) << imitate;
    EXPECT_TRUE(ends.Await(1)) << imitate;
    hasher.Stop();
    EXPECT_THAT(ends.Ended(), ElementsAre(0, 1, 3)) << imitate;
    EXPECT_EQ(gate.Hashed(), (imitate ? Words{"0", "1"} : Words{"0", "1", "3"})) << imitate;
  }
}

TEST(HasherBounds, RefusesHashesAndImitationsAlikeUntilItDropsWhatIsNoLongerAwaited) {
  for (const bool imitate : {false, true}) {
    GatedHash gate;
    Ends ends;
    PasswordHasher hasher(OneGatedThread(gate));
    ASSERT_TRUE(Ask(hasher, false, 0, std::make_shared<Turn>(), ends));
    gate.AwaitBegun(1);
    // A second of work queued behind the one under way.
    std::vector<std::shared_ptr<Turn>> queued;
    for (int job = 1; job <= 20; ++job) {
      queued.push_back(std::make_shared<Turn>());
      ASSERT_TRUE(Ask(hasher, false, job, queued.back(), ends)) << job;
    }
    // The asker keeps its turn, to answer busy.
    const auto refused = std::make_shared<Turn>();
    ASSERT_TRUE(refused->Take());
    EXPECT_FALSE(Ask(hasher, imitate, 100, refused, ends)) << imitate;
    EXPECT_FALSE(refused->IsWaiting()) << imitate;
    // All but the last leave: a new job gets room, and those that left are never hashed.
    for (const auto& turn : queued | std::views::take(19)) turn->End();
    ASSERT_TRUE(Ask(hasher, imitate, 101, std::make_shared<Turn>(), ends)) << imitate;
    gate.Open();
    EXPECT_TRUE(ends.Await(101)) << imitate;
    EXPECT_TRUE(ends.Await(20)) << imitate;
    hasher.Stop();
    EXPECT_THAT(ends.Ended(), ElementsAre(0, 20, 101)) << imitate;
    EXPECT_EQ(gate.Hashed(), (imitate ? Words{"0", "20"} : Words{"0", "20", "101"})) << imitate;
  }
}

TEST(HasherBounds, StopsWithWorkQueuedAndCallsNoneOfIt) {
  struct Case {
    const char* what;
    bool imitate;
    /// What a hash is taken to take: long enough that no imitation ends before the stop on any machine.
    std::chrono::milliseconds firstGuess;
  };
  for (const Case& test : {Case{"hashes", false, 50ms}, Case{"imitations", true, 60'000ms}}) {
    GatedHash gate;
    Ends ends;
    PasswordHasher hasher(OneGatedThread(gate, test.firstGuess));
    ASSERT_TRUE(Ask(hasher, false, 0, std::make_shared<Turn>(), ends));
    gate.AwaitBegun(1);
    for (int job = 1; job <= 10; ++job) {
      ASSERT_TRUE(Ask(hasher, test.imitate, job, std::make_shared<Turn>(), ends)) << test.what;
    }
    // The hash under way ends once it stops, and is not called either; the imitations of peers that left
    // take no room, and tell when it has begun to stop.
    auto stopping = std::async(std::launch::async, [&] { hasher.Stop(); });
    const auto left = std::make_shared<Turn>();
    left->End();
    EXPECT_TRUE(WaitFor([&] { return !hasher.Imitate(left, [] {}); })) << test.what;
    gate.Open();
    stopping.get();
    EXPECT_EQ(gate.Hashed(), Words{"0"}) << test.what;
    EXPECT_THAT(ends.Ended(), testing::IsSubsetOf({0})) << test.what;
    EXPECT_FALSE(Ask(hasher, false, 100, std::make_shared<Turn>(), ends)) << test.what;
  }
}

}  // namespace
}  // namespace veyloran
