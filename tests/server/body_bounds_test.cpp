#include <gmock/gmock.h>

#include <future>
#include <thread>

#include "support/crowd.h"
#include "support/raw_client.h"
#include "support/running_stand_in.h"
#include "support/server_process.h"
#include "support/waiting.h"

namespace veyloran {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// The largest body a call may have.
constexpr size_t kMebibyte = 1 << 20;
/// What the bodies over 64 KiB that are under way may declare in all.
constexpr int kBudgetInMebibytes = 64;
#ifdef __SANITIZE_ADDRESS__
/// A server built with the address sanitizer holds its shadow too, a byte for each eight that it uses.
constexpr double kShadowed = 9.0 / 8;
#else
constexpr double kShadowed = 1;
#endif

/// The built server in its own process, with the account that `TimedLogIn` logs in.
class BodyBounds : public testing::Test {
 protected:
  BodyBounds() {
    settings.Set("backend.time_limit", 5);
    CallBackend(settings, "CreateUser", "1=player0000=password1=13800000000");
  }

  /// A call whose body declares `bytes` and is sent but for its last `missing`; a body of `{` is no table.
  std::string Call(size_t bytes, size_t missing = 0, std::string_view headerLines = "") const {
    return RunningStandIn::CallHead(settings, "CreateUser",
                                    fmt::format("Content-Length: {}\r\n{}", bytes, headerLines)) +
           std::string(bytes - missing, '{');
  }

  ServerProcess server{4096};
  Settings& settings = server.settings;
};

// A crowd that declares 1 MiB a call and never sends the last byte holds at most the budget: the rest are
// turned away at once, and a login goes on meanwhile.
TEST_F(BodyBounds, HoldTheirBudgetAtMostWhileACrowdSendsThemUnfinished) {
  constexpr int kCalls = 1100;
  constexpr double kMostGrowth = 160e6 / kMebibyte;
  ASSERT_GE(RaiseFileLimit(), kCalls + 200u);
  ASSERT_NE(server.port(), 0);
  const double idle = server.MebibytesResident();
  double most = idle;

  Crowd crowd(server.port(), Call(kMebibyte, 1), kCalls);
  const auto start = SteadyClock::now();
  // Until all have sent their heads and been answered but those held, however busy the machine.
  Crowd::Tally begun;
  EXPECT_TRUE(WaitFor([&] {
    most = std::max(most, server.MebibytesResident());
    begun = crowd.Count();
    return begun.refused + begun.closedWithoutAByte >= kCalls - kBudgetInMebibytes &&
           begun.waiting <= kBudgetInMebibytes;
  }));
  // A login goes on meanwhile, and the memory is watched for some seconds more while the held ones wait, if
  // the server's deadline for a whole request, 10 s, has not closed them yet.
  auto logIn = std::async(std::launch::async, [&] { return TimedLogIn(settings); });
  while (logIn.wait_for(0s) != std::future_status::ready || SteadyClock::now() < start + 8s) {
    most = std::max(most, server.MebibytesResident());
    std::this_thread::sleep_for(50ms);
  }
  const auto loggedIn = logIn.get();
  const Crowd::Tally held = crowd.Count();
  crowd.Stop();
  fmt::print(
      "once all were in: {} refused with 503, {} waiting, {} closed without a byte, {} replied otherwise\n",
      begun.refused, begun.waiting, begun.closedWithoutAByte, begun.replied);
  fmt::print("after {:.1f} s: {} waiting; a login took {:.2f} s\n",
             std::chrono::duration<double>(SteadyClock::now() - start).count(), held.waiting,
             std::chrono::duration<double>(loggedIn).count());
  fmt::print("server: {:.0f} MiB resident when idle, {:.0f} MiB at most\n", idle, most);
  // Of the others, all but those held were closed to make room for later ones under the bound on connections.
  EXPECT_GE(begun.refused, kCalls * 3 / 4);
  EXPECT_EQ(begun.replied, 0);
  EXPECT_LE(held.waiting, kBudgetInMebibytes);
  EXPECT_LT(loggedIn, 3s);
  EXPECT_LT(most - idle, kMostGrowth);
}

// A download's body is bounded as a call's: a crowd of downloads whose bodies come in chunks is refused on
// their heads, and one whose bodies declare 1 MiB holds the budget at most.
TEST_F(BodyBounds, HoldTheirBudgetAtMostWhateverTheMethod) {
  constexpr int kDownloads = 900;
  constexpr double kMostGrowth = 160e6 / kMebibyte;
  ASSERT_GE(RaiseFileLimit(), kDownloads + 200u);
  constexpr size_t kChunk = kMebibyte - 4096;
  const std::pair<const char*, std::string> crowds[] = {
      {"in chunks", RunningStandIn::DownloadRequest(settings, "BB0.text", "Transfer-Encoding: chunked\r\n") +
                        fmt::format("{:x}\r\n", kChunk) + std::string(kChunk - 1, '=')},
      {"of a declared length",
       RunningStandIn::DownloadRequest(settings, "BB0.text", fmt::format("Content-Length: {}\r\n", kChunk)) +
           std::string(kChunk - 1, '=')},
  };
  for (const auto& [what, request] : crowds) {
    // Each on a server of its own, as the memory that a crowd took may stay with the allocator.
    ServerProcess own(4096);
    ASSERT_NE(own.port(), 0);
    ASSERT_TRUE(WriteFileAtomically(own.servedFolder() / "BB0.text", "1.7"));
    // Within the deadline of a whole request.
    const double growth = own.MostGrowthUnderCrowd(request, kDownloads, 4s);
    fmt::print("bodies {}: {:.0f} MiB more resident at the most\n", what, growth);
    EXPECT_LT(growth, kMostGrowth) << what;
  }
}

// What a large body or a hash takes goes back as it ends: a crowd of logins padded to 1 MiB takes at most the
// bodies' budget and the hashes under way, and leaves nothing behind, nor do a few logins at once.
TEST_F(BodyBounds, GiveTheMemoryOfHashesAndBodiesBackAsTheyEnd) {
  constexpr int kLogIns = 20;
  constexpr int kCalls = 1100;
  constexpr double kMostKept = 24e6 / kMebibyte;
  constexpr double kMostGrowth = 160e6 * kShadowed / kMebibyte;
  ASSERT_GE(RaiseFileLimit(), kCalls + 200u);
  ASSERT_NE(server.port(), 0);
  TimedLogIn(settings);
  const double idle = server.MebibytesResident();
  // What it still holds over idle as soon as that is within the bound, or else at the deadline.
  const auto kept = [&] {
    double growth = 0;
    WaitFor([&] {
      growth = server.MebibytesResident() - idle;
      return growth <= kMostKept;
    });
    return growth;
  };

  std::string padded = R"({"Send":"0=player0000=password1","Pad":")";
  padded += std::string(kMebibyte - 16 - padded.size() - 2, 'x') + R"("})";
  Crowd crowd(server.port(), RunningStandIn::CallRequest(settings, "CreateUser", padded), kCalls);
  double most = idle;
  Crowd::Tally tally;
  WaitFor(
      [&] {
        most = std::max(most, server.MebibytesResident());
        tally = crowd.Count();
        return tally.opened == kCalls && tally.waiting == 0;
      },
      60s);
  crowd.Stop();
  const double afterCrowd = kept();

  {
    std::vector<std::jthread> clients;
    for (int client = 0; client < kLogIns; ++client) {
      clients.emplace_back([&] {
        // On a busy machine a second of hashes may be fewer than the logins: those told to wait ask again.
        std::string reply;
        WaitFor([&] {
          reply = CallBackend(settings, "CreateUser", "0=player0000=password1");
          return reply != "-520";
        });
        EXPECT_THAT(reply, StartsWith("0#"));
      });
    }
  }
  const double afterLogIns = kept();
  fmt::print(
      "server: {:.0f} MiB resident when idle; under the crowd {:+.0f} MiB at most, after it {:+.1f} MiB; "
      "after {} logins {:+.1f} MiB\n",
      idle, most - idle, afterCrowd, kLogIns, afterLogIns);
  fmt::print("crowd: {} replied, {} refused with 503, {} closed without a byte\n", tally.replied,
             tally.refused, tally.closedWithoutAByte);
  EXPECT_EQ(tally.waiting, 0);
  // The bodies' budget took some.
  EXPECT_GE(tally.replied, 1);
  EXPECT_LT(most - idle, kMostGrowth);
  EXPECT_LE(afterCrowd, kMostKept);
  EXPECT_LE(afterLogIns, kMostKept);
}

// Once the budget is taken, a body over 64 KiB is refused on its head, before it is asked to continue; a
// smaller one is read as ever, and so is a large one once the budget is free again.
TEST_F(BodyBounds, RefuseALargeBodyOnItsHeadWhileTheBudgetIsTaken) {
  ASSERT_GE(RaiseFileLimit(), 400u);
  ASSERT_NE(server.port(), 0);
  const auto exchange = [&](std::string_view request) {
    const RawClient client(server.port());
    client.Send(request);
    return client.Receive(3s);
  };
  std::string logIn = R"({"Send":"0=player0000=password1")";
  logIn += std::string((64 << 10) - logIn.size() - 1, ' ') + "}";
  const std::string largeCall = Call(kMebibyte);
  const size_t idle = server.OpenDescriptors();
  struct Case {
    const char* what;
    std::string request;
    int status;
  };
  const Case exchanges[] = {
      {"1 MiB, expecting to continue", Call(kMebibyte, kMebibyte, "Expect: 100-continue\r\n"), 503},
      {"1 MiB", largeCall, 503},
      {"64 KiB and a byte", Call((64 << 10) + 1), 503},
      {"a login of 64 KiB", RunningStandIn::CallRequest(settings, "CreateUser", logIn), 200},
  };

  // The crowd holds the budget only until the server's deadline for a whole request closes it, 10 s after
  // it connected; on a machine so busy that the exchanges outlast that, they are made again beside a fresh
  // crowd.
  constexpr auto kRequestDeadline = 10s;
  constexpr int kAttempts = 3;
  for (int attempt = 1;; ++attempt) {
    const auto start = SteadyClock::now();
    // A few more than fit, each sent but for its last byte.
    auto crowd = std::make_unique<Crowd>(server.port(), Call(kMebibyte, 1), kBudgetInMebibytes + 6);
    Crowd::Tally taken;
    WaitFor([&] {
      taken = crowd->Count();
      return taken.refused >= 6;
    });
    std::vector<std::pair<std::string, SteadyClock::duration>> replies;
    for (const Case& one : exchanges) {
      std::string reply;
      const auto took = Timed([&] { reply = exchange(one.request); });
      replies.emplace_back(std::move(reply), took);
    }
    const auto loggedIn = TimedLogIn(settings);
    const Crowd::Tally held = crowd->Count();
    const bool withinTheDeadline = SteadyClock::now() < start + kRequestDeadline;

    // Those that held it leave, once the server has read what they sent before they closed.
    crowd.reset();
    EXPECT_TRUE(WaitFor([&] { return server.OpenDescriptors() <= idle; }));
    const bool heldAtFirst = taken.waiting == kBudgetInMebibytes && taken.refused == 6;
    if (heldAtFirst && !withinTheDeadline && attempt < kAttempts) continue;

    EXPECT_TRUE(withinTheDeadline) << "the exchanges outlasted the crowd's deadline " << attempt << " times";
    EXPECT_EQ(taken.waiting, kBudgetInMebibytes);
    EXPECT_EQ(taken.refused, 6);
    for (size_t at = 0; at < std::size(exchanges); ++at) {
      const auto& [what, request, status] = exchanges[at];
      EXPECT_THAT(replies[at].first,
                  AllOf(StartsWith(fmt::format("HTTP/1.1 {}", status)), Not(HasSubstr("100 Continue"))))
          << what;
      EXPECT_LT(replies[at].second, 3s) << what;
    }
    EXPECT_LT(loggedIn, 3s);
    // Those that hold it are still there all along.
    EXPECT_EQ(held.waiting, kBudgetInMebibytes);
    break;
  }

  EXPECT_THAT(exchange(largeCall), StartsWith("HTTP/1.1 400"));
  const RawClient client(server.port());
  client.Send(Call(kMebibyte, kMebibyte, "Expect: 100-continue\r\n"));
  EXPECT_THAT(client.Receive(kGenerousDeadline, "\r\n\r\n"), StartsWith("HTTP/1.1 100 Continue\r\n"));
}

}  // namespace
}  // namespace veyloran
