#include "server/places.h"

#include <gmock/gmock.h>

#include <vector>

namespace veyloran::server::places {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// The time of each case: the clock is the test's.
const TimePoint kNow = TimePoint() + 1000s;

/// One that connected `ago`, and was let in `acceptedAgo`, when it waited in the backlog.
Occupant Reading(std::chrono::milliseconds ago, bool unread = false,
                 std::optional<std::chrono::milliseconds> acceptedAgo = std::nullopt) {
  return {.stage = Stage::kReading,
          .connected = kNow - ago,
          .accepted = kNow - acceptedAgo.value_or(ago),
          .unread = unread};
}
Occupant Lingering(std::chrono::milliseconds ago) {
  return {.stage = Stage::kLingering, .connected = kNow - ago, .accepted = kNow - ago};
}
/// A call under way, or a request read whole that waits for a place of its kind.
Occupant Read(std::chrono::milliseconds ago, Kind kind = Kind::kCall) {
  return {.stage = Stage::kRead, .kind = kind, .connected = kNow - ago, .accepted = kNow - ago};
}
Occupant Download(std::uint64_t movedPerSecond) {
  return {.stage = Stage::kRead,
          .kind = Kind::kDownload,
          .connected = kNow - 5s,
          .accepted = kNow - 5s,
          .movedPerSecond = movedPerSecond};
}
/// A download whose peer has taken all that it was sent: one just begun, or one whose small file is all sent.
Occupant KeptUp(std::uint64_t movedPerSecond) {
  Occupant download = Download(movedPerSecond);
  download.keptUp = true;
  return download;
}

struct GivingWay {
  const char* name;
  std::vector<Occupant> open;
  Held held;
  Kind kind;
  size_t wanted;
  /// Those that give way, in order.
  std::vector<size_t> giving;
};

void PrintTo(const GivingWay& giving, std::ostream* out) { *out << giving.name; }

class WhoGivesWay : public testing::TestWithParam<GivingWay> {};

TEST_P(WhoGivesWay, OnlySlowPeersAndNeverARequestReadWhole) {
  const GivingWay& giving = GetParam();
  EXPECT_THAT(WhoGiveWay(giving.open, giving.held, giving.kind, kNow, giving.wanted),
              ElementsAreArray(giving.giving));
}

/// 100 places, all taken; each kind may hold 75.
constexpr Held kFull{.budget = 100, .inUse = 100, .calls = 40, .downloads = 40};

INSTANTIATE_TEST_SUITE_P(
    , WhoGivesWay,
    testing::Values(
        GivingWay{"CallsUnderWayAndRequestsThatWaitNever",
                  {Read(9s), Read(5s, Kind::kNone), Read(2s)},
                  kFull,
                  Kind::kNone,
                  3,
                  {}},
        GivingWay{"TheLingeringFirstThenTheSlowSendersThenTheSlowestDownload",
                  {Download(10), Reading(3s), Read(9s), Lingering(2s), Download(5), Reading(5s)},
                  {.budget = 100, .inUse = 100, .calls = 40, .downloads = 60},
                  Kind::kNone,
                  5,
                  {3, 5, 1, 4, 0}},
        GivingWay{"ASenderWithinItsSecondIsNoSlowSender",
                  {Reading(999ms), Reading(1s)},
                  kFull,
                  Kind::kNone,
                  2,
                  {1}},
        GivingWay{"NorOneWhoseBytesWaitUnread", {Reading(5s, /*unread=*/true)}, kFull, Kind::kNone, 1, {}},
        // It connected long ago, waiting in the backlog, and the server has not read it yet.
        GivingWay{"NorOneJustLetInFromTheBacklog",
                  {Reading(3s, false, 249ms), Reading(3s, false, 250ms)},
                  kFull,
                  Kind::kNone,
                  2,
                  {1}},
        // What the system tells of when they connected is coarse; the backlog lets them in in order.
        GivingWay{"InTheOrderTheyWereLetIn",
                  {Reading(2998ms, false, 1500ms), Reading(3000ms, false, 1400ms)},
                  kFull,
                  Kind::kNone,
                  1,
                  {0}},
        GivingWay{
            "NoMoreThanAreWanted", {Reading(2s), Reading(4s), Reading(3s)}, kFull, Kind::kNone, 2, {1, 2}},
        GivingWay{"DownloadsKeepTheirQuarterFromNewcomers",
                  {Download(1), Download(2)},
                  {.budget = 100, .inUse = 100, .calls = 70, .downloads = 26},
                  Kind::kNone,
                  2,
                  {}},
        GivingWay{"AndGiveWhatTheyHoldBeyondIt",
                  {Download(3), Download(1), Download(2)},
                  {.budget = 100, .inUse = 100, .calls = 40, .downloads = 28},
                  Kind::kNone,
                  3,
                  {1}},
        GivingWay{"ToAnotherDownloadAnyGives",
                  {Download(3), Download(1)},
                  {.budget = 100, .inUse = 100, .calls = 70, .downloads = 26},
                  Kind::kDownload,
                  1,
                  {1}},
        GivingWay{"ADownloadWhoseKindHoldsItsShareTakesTheSlowestDownloads",
                  {Lingering(2s), Download(7), Download(4), Reading(5s)},
                  {.budget = 100, .inUse = 98, .calls = 10, .downloads = 74},
                  Kind::kDownload,
                  1,
                  {2}},
        GivingWay{"ACallWhoseKindHoldsItsShareWaits",
                  {Lingering(2s), Download(1), Reading(5s)},
                  {.budget = 100, .inUse = 100, .calls = 75, .downloads = 20},
                  Kind::kCall,
                  1,
                  {}},
        GivingWay{"ADownloadThatHasNoPlaceForItsFile",
                  {Read(3s), Reading(5s), Lingering(1s)},
                  {.budget = 100, .inUse = 100, .calls = 40, .downloads = 20},
                  Kind::kDownload,
                  1,
                  {2}},
        // It has moved little only because it has little to move, or has just begun: its peer is not slow.
        GivingWay{"ADownloadWhosePeerKeepsUpGivesNoWayToADownload",
                  {KeptUp(0), Download(300'000), KeptUp(37)},
                  {.budget = 100, .inUse = 98, .calls = 10, .downloads = 74},
                  Kind::kDownload,
                  1,
                  {1}},
        GivingWay{"NorToNewcomers",
                  {KeptUp(0), Download(5), KeptUp(1)},
                  {.budget = 100, .inUse = 100, .calls = 40, .downloads = 60},
                  Kind::kNone,
                  3,
                  {1}},
        GivingWay{"WhenEveryDownloadsPeerKeepsUpTheDownloadWaits",
                  {KeptUp(0), KeptUp(11)},
                  {.budget = 100, .inUse = 100, .calls = 10, .downloads = 74},
                  Kind::kDownload,
                  1,
                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Places, RequestsReadWholeFitWithinTheirKindsShare) {
  struct Case {
    Held held;
    Kind kind;
    bool fits;
  };
  const Case cases[] = {
      {{.budget = 100, .inUse = 100, .calls = 74}, Kind::kCall, true},
      {{.budget = 100, .inUse = 80, .calls = 75}, Kind::kCall, false},
      // A download's file takes one more place.
      {{.budget = 100, .inUse = 99, .downloads = 72}, Kind::kDownload, true},
      {{.budget = 100, .inUse = 100, .downloads = 10}, Kind::kDownload, false},
      {{.budget = 100, .inUse = 50, .downloads = 74}, Kind::kDownload, false},
  };
  for (const Case& one : cases) {
    EXPECT_EQ(Fits(one.held, one.kind), one.fits) << one.held.inUse << " " << one.held.calls;
  }
}

TEST(Places, NewcomersLeaveAPlaceForADownloadsFile) {
  struct Case {
    Held held;
    bool mayLetIn;
  };
  const Case cases[] = {
      {{.budget = 100, .inUse = 98}, true},
      // The last is kept for a download's file.
      {{.budget = 100, .inUse = 99}, false},
      {{.budget = 100, .inUse = 100}, false},
      {{.budget = 2, .inUse = 0}, true},
      {{.budget = 2, .inUse = 1}, false},
      // No download ever fits: the one place is a connection's.
      {{.budget = 1, .inUse = 0}, true},
  };
  for (const Case& one : cases) {
    EXPECT_EQ(MayLetIn(one.held), one.mayLetIn) << one.held.budget << " " << one.held.inUse;
  }
  // With as many let in as may be, every one a download read whole, which none gives way to, one still fits.
  constexpr size_t kBudgets[] = {2, 3, 81, 100, 1024};
  for (const size_t budget : kBudgets) {
    Held held{.budget = budget};
    while (MayLetIn(held)) ++held.inUse;
    EXPECT_TRUE(Fits(held, Kind::kDownload)) << budget;
    EXPECT_THAT(
        WhoGiveWay(std::vector<Occupant>(held.inUse, Read(1s, Kind::kNone)), held, Kind::kDownload, kNow),
        IsEmpty());
  }
}

TEST(Places, AConnectionCountsFromWhenItConnectedAsFarAsTheSystemTellsIt) {
  // It waited in the backlog, and its bytes arrived then.
  EXPECT_EQ(Connected(kNow, 700ms), kNow - 700ms);
  // It was let in as it came, and what the system tells is no finer than this.
  EXPECT_EQ(Connected(kNow, 4ms), kNow);
}

TEST(Places, LookAgainAsTheNextSenderPassesItsGrace) {
  struct Case {
    const char* name;
    std::vector<Occupant> open;
    std::optional<TimePoint> next;
  };
  const Case cases[] = {
      {"none reads", {Read(5s), Lingering(3s), Download(1)}, std::nullopt},
      {"the first grace to end", {Reading(200ms), Reading(700ms), Read(5s)}, kNow + 300ms},
      {"one just let in from the backlog", {Reading(3s, false, 100ms)}, kNow + 150ms},
      {"one whose bytes wait unread", {Reading(2s, true), Reading(100ms)}, kNow + kUnreadLookAgain},
      // One that is slow now gives way at once.
      {"a slow sender", {Reading(2s)}, std::nullopt},
  };
  for (const Case& one : cases) EXPECT_EQ(NextLook(one.open, kNow), one.next) << one.name;
}

}  // namespace
}  // namespace veyloran::server::places
