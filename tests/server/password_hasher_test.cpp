#include "server/password_hasher.h"

#include <gmock/gmock.h>

#include <future>
#include <map>
#include <ranges>

#include "server/secrets.h"
#include "support/running_stand_in.h"

namespace veyloran {
namespace {

using namespace std::chrono_literals;
using server::PasswordHasher;
using server::Turn;
using SteadyClock = std::chrono::steady_clock;

double Seconds(SteadyClock::duration duration) { return std::chrono::duration<double>(duration).count(); }

/// When the jobs asked of a hasher ended, by their number, as they come.
class Ends {
 public:
  std::function<void(std::optional<std::string>)> OfHash(int job) {
    return [this, job](const std::optional<std::string>& /*hash*/) { Note(job); };
  }
  std::function<void()> OfImitation(int job) {
    return [this, job] { Note(job); };
  }
  /// Once `count` jobs have ended, or after `limit`.
  std::map<int, SteadyClock::time_point> Await(size_t count, SteadyClock::duration limit) {
    std::unique_lock lock(mutex_);
    noted_.wait_for(lock, limit, [&] { return ends_.size() >= count; });
    return ends_;
  }
  /// When `job` ended, waiting for it at most `limit`.
  std::optional<SteadyClock::time_point> EndOf(int job, SteadyClock::duration limit) {
    std::unique_lock lock(mutex_);
    if (!noted_.wait_for(lock, limit, [&] { return ends_.contains(job); })) return std::nullopt;
    return ends_.at(job);
  }
  size_t Count() {
    const std::scoped_lock lock(mutex_);
    return ends_.size();
  }

 private:
  void Note(int job) {
    const std::scoped_lock lock(mutex_);
    ends_.emplace(job, SteadyClock::now());
    noted_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable noted_;
  std::map<int, SteadyClock::time_point> ends_;
};

/// Asks a hash, or an imitation of one, of job `job`.
bool Ask(PasswordHasher& hasher, bool imitate, int job, std::shared_ptr<Turn> turn, Ends& ends) {
  return imitate ? hasher.Imitate(std::move(turn), ends.OfImitation(job))
                 : hasher.Hash("password1", "5b0c9e4f71d2a83e6f1b47c0d98a2e35", std::move(turn),
                               ends.OfHash(job));
}

/// Asks hashes from job `first` on until one is refused, and again once the threads have begun the first
/// ones, which leaves the queue full until the next hash ends; gives the turns of those taken.
std::vector<std::shared_ptr<Turn>> Fill(PasswordHasher& hasher, Ends& ends, int first = 0) {
  std::vector<std::shared_ptr<Turn>> turns;
  for (const bool settled : {false, true}) {
    if (settled) std::this_thread::sleep_for(10ms);
    for (auto turn = std::make_shared<Turn>(); Ask(hasher, false, first + std::ssize(turns), turn, ends);
         turn = std::make_shared<Turn>()) {
      turns.push_back(turn);
      if (turns.size() > 10'000) return turns;
    }
  }
  return turns;
}

/// Leaves about half a second of hashes queued from job `first` on: fills the queue, and the peers of its
/// later half leave.
void FillHalf(PasswordHasher& hasher, Ends& ends, int first = 0) {
  const auto taken = Fill(hasher, ends, first);
  for (const auto& turn : taken | std::views::drop(taken.size() / 2)) turn->End();
}

/// Has a few hashes timed, so that the hasher knows what one takes on this machine; gives what a lone one
/// took.
SteadyClock::duration WarmUp(PasswordHasher& hasher, Ends& ends) {
  constexpr int kHashes = 12;
  for (int job = 0; job < kHashes; ++job)
    EXPECT_TRUE(Ask(hasher, false, -1 - job, std::make_shared<Turn>(), ends));
  EXPECT_EQ(ends.Await(kHashes, 10s).size(), kHashes);
  const auto asked = SteadyClock::now();
  EXPECT_TRUE(Ask(hasher, false, -1 - kHashes, std::make_shared<Turn>(), ends));
  return ends.EndOf(-1 - kHashes, 10s).value_or(asked) - asked;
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
    Ends ends;
    PasswordHasher hasher;
    constexpr int kAhead = 16;
    for (int job = 0; job < kAhead; ++job)
      ASSERT_TRUE(Ask(hasher, false, job, std::make_shared<Turn>(), ends));
    const auto left = std::make_shared<Turn>();
    const auto stays = std::make_shared<Turn>();
    ASSERT_TRUE(Ask(hasher, imitate, kAhead, left, ends));
    ASSERT_TRUE(Ask(hasher, imitate, kAhead + 1, stays, ends));
    left->End();
    EXPECT_TRUE(ends.EndOf(kAhead + 1, 10s)) << imitate;
    // All the others end, however busy the machine, and that one never does.
    EXPECT_EQ(ends.Await(kAhead + 2, 3s).size(), kAhead + 1) << imitate;
    EXPECT_FALSE(ends.EndOf(kAhead, 0s)) << imitate;
  }
}

TEST(HasherBounds, HoldsAboutASecondOfWork) {
  Ends ends;
  PasswordHasher hasher;
  WarmUp(hasher, ends);
  const auto start = SteadyClock::now();
  const auto taken = Fill(hasher, ends);
  const auto ended = ends.Await(13 + taken.size(), 10s);
  ASSERT_EQ(ended.size(), 13 + taken.size());
  const double lastEnd = Seconds(std::ranges::max(ended | std::views::values) - start);
  EXPECT_GT(lastEnd, 0.6) << taken.size() << " taken";
  EXPECT_LT(lastEnd, 2.0) << taken.size() << " taken";
}

TEST(HasherBounds, RefusesHashesAndImitationsAlikeUntilItDropsWhatIsNoLongerAwaited) {
  for (const bool imitate : {false, true}) {
    Ends ends;
    PasswordHasher hasher;
    const auto taken = Fill(hasher, ends);
    // The asker keeps its turn, to answer busy.
    const auto refused = std::make_shared<Turn>();
    ASSERT_TRUE(refused->Take());
    EXPECT_FALSE(Ask(hasher, imitate, 100'000, refused, ends)) << imitate;
    EXPECT_FALSE(refused->IsWaiting()) << imitate;
    // Their peers left: a new job gets room, and ends as soon as a lone one would.
    for (const auto& turn : taken) turn->End();
    const auto asked = SteadyClock::now();
    ASSERT_TRUE(Ask(hasher, imitate, 100'000, std::make_shared<Turn>(), ends)) << imitate;
    EXPECT_LT(ends.EndOf(100'000, 10s).value_or(asked + 10s) - asked, 400ms) << imitate;
  }
}

/// Asks an imitation and a hash at the same moment, behind half a second of work or alone; gives how far
/// apart they ended, and how far apart they may end. Adds their times to `told`.
std::pair<SteadyClock::duration, SteadyClock::duration> EndsApart(bool queued, std::string& told) {
  Ends ends;
  PasswordHasher hasher;
  const auto hashTime = WarmUp(hasher, ends);
  if (queued) {
    FillHalf(hasher, ends);
    // Room for more, so that the hashes whose peer left are not dropped before the asks.
    std::this_thread::sleep_for(2 * hashTime);
  }
  const auto asked = SteadyClock::now();
  EXPECT_TRUE(Ask(hasher, true, 1000, std::make_shared<Turn>(), ends));
  EXPECT_TRUE(Ask(hasher, false, 1001, std::make_shared<Turn>(), ends));
  const auto imitation = ends.EndOf(1000, 10s).value_or(asked) - asked;
  const auto hash = ends.EndOf(1001, 10s).value_or(asked) - asked;
  told += fmt::format(" the imitation took {:.3f} s, the hash {:.3f} s;", Seconds(imitation), Seconds(hash));
  return {std::chrono::abs(imitation - hash), std::max<SteadyClock::duration>(hash / 3, hashTime)};
}

TEST(HasherBounds, AnImitationEndsWithAHashAskedAtTheSameTime) {
  for (const bool queued : {false, true}) {
    // A busy machine may make one hash take much longer than the hasher has seen of late: one of three tries
    // is enough.
    std::string told;
    bool together = false;
    for (int attempt = 0; attempt < 3 && !together; ++attempt) {
      const auto [apart, slack] = EndsApart(queued, told);
      together = apart < slack;
    }
    EXPECT_TRUE(together) << (queued ? "behind half a second of work:" : "alone:") << told;
  }
}

TEST(HasherBounds, StopsAtOnceWithWorkQueuedAndCallsNoneOfIt) {
  Ends ends;
  auto hasher = std::make_unique<PasswordHasher>();
  // Imitations that end behind half a second of hashes, then hashes until there is no room.
  FillHalf(*hasher, ends);
  for (int job = 0; job < 100; ++job)
    ASSERT_TRUE(Ask(*hasher, true, -1 - job, std::make_shared<Turn>(), ends));
  Fill(*hasher, ends, 10'000);
  std::this_thread::sleep_for(20ms);
  const size_t endedBefore = ends.Count();
  const auto stopping = Timed([&] { hasher.reset(); });
  EXPECT_LT(stopping, 300ms);
  // But the hashes under way, which may end as it stops.
  EXPECT_LE(ends.Count(), endedBefore + 4);
}

}  // namespace
}  // namespace veyloran
