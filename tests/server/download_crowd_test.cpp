#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <future>
#include <thread>

#include "platform/net/http.h"
#include "support/crowd.h"
#include "support/running_stand_in.h"
#include "support/server_process.h"
#include "support/waiting.h"

namespace veyloran {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

/// A player's ask, and the start of the answer it should get.
struct Ask {
  const char* name;
  std::function<std::string()> answer;
  std::string_view right;
};

/// What an ask got, and how long it took.
struct Answer {
  std::string got;
  SteadyClock::duration took;
};

// However slowly a crowd of downloads is read, calls keep a quarter of the places, and a newcomer download
// takes the place of the slowest: each login, chat read and BB0.text is answered right within the client's
// generous time limit, however slow the machine. How long they take is measured by CallBehindADownloadCrowd.
TEST(DownloadCrowds, KeepNoLoginChatReadOrSmallDownloadWaiting) {
  constexpr int kDownloads = 600;
  constexpr int kRounds = 14;
  ASSERT_GE(RaiseFileLimit(), kDownloads + 200u);
  ServerProcess server(4096);
  ASSERT_NE(server.port(), 0);
  const Settings& settings = server.settings;
  server.settings.Set("backend.time_limit", static_cast<int>(kGenerousDeadline.count()));
  ASSERT_TRUE(WriteFileAtomically(server.servedFolder() / "cj1", std::string(8 << 20, 'p')));
  ASSERT_TRUE(WriteFileAtomically(server.servedFolder() / "BB0.text", "1.7.0 2031\n"));
  const std::string chatRead = RegisterLoginAndChatReader(settings);

  const Ask asks[] = {
      {"a login", [&] { return CallBackend(settings, "CreateUser", "0=player0000=password1"); }, "0#"},
      {"a chat read", [&] { return CallBackend(settings, "AllRead2", chatRead); }, "1#0#"},
      {"BB0.text",
       [&] {
         const auto body = FetchBody({.url = JoinUrl(settings.Text("download.url"), "ABCs/BB0.text"),
                                      .user = settings.Text("download.user"),
                                      .password = settings.Text("download.password"),
                                      .timeLimit = kGenerousDeadline,
                                      .maxBodyBytes = 100},
                                     {});
         return body ? *body : body.error();
       },
       "1.7.0 2031\n"},
  };
  const double idle = server.MebibytesResident();
  double most = idle;

  // Each read as on a slow line, into a small buffer, so that the server's sends to them are held back.
  Crowd crowd(server.port(), RunningStandIn::DownloadRequest(settings, "cj1"), kDownloads,
              {.bytesPerSecond = 300'000, .receiveBuffer = 4096});
  // They have all reached the server: each newcomer takes the place of the slowest.
  Crowd::Tally begun;
  EXPECT_TRUE(WaitFor([&] { return (begun = crowd.Count()).Replies() == kDownloads; }))
      << begun.Replies() << " of " << kDownloads << " begun";
  std::array<std::vector<std::future<Answer>>, std::size(asks)> answers;
  const auto start = SteadyClock::now();
  for (int round = 0; round < kRounds; ++round) {
    std::this_thread::sleep_until(start + round * 1s);
    for (size_t ask = 0; ask < std::size(asks); ++ask) {
      answers[ask].push_back(std::async(std::launch::async, [&ask = asks[ask]] {
        const auto asked = SteadyClock::now();
        std::string got = ask.answer();
        return Answer{std::move(got), SteadyClock::now() - asked};
      }));
    }
    most = std::max(most, server.MebibytesResident());
  }
  for (size_t ask = 0; ask < std::size(asks); ++ask) {
    int right = 0;
    std::string times;
    std::string wrong;
    for (auto& answer : answers[ask]) {
      const auto [got, took] = answer.get();
      const bool isRight = got.starts_with(asks[ask].right);
      right += isRight;
      times += fmt::format(" {}{:.1f}", isRight ? "" : "!", std::chrono::duration<double>(took).count());
      if (!isRight && wrong.empty()) wrong = got;
    }
    fmt::print("{}: {} of {} right; seconds, ! when wrong:{}; the first wrong: {}\n", asks[ask].name, right,
               kRounds, times, wrong);
    EXPECT_EQ(right, kRounds) << asks[ask].name << ": the first wrong: " << wrong;
  }
  const Crowd::Tally tally = crowd.Count();
  crowd.Stop();
  for (const auto& [when, count] : {std::pair{"once all had begun", begun}, std::pair{"at the end", tally}}) {
    fmt::print(
        "downloads {}: {} replied, {} of them closed since, {} refused with 503, {} closed without a byte, "
        "{} waiting; {:.0f} MB\n",
        when, count.replied, count.ended, count.refused, count.closedWithoutAByte, count.waiting,
        count.bytes / 1e6);
  }
  fmt::print("server: {:.0f} MiB resident when idle, {:.0f} MiB at most\n", idle, most);
}

}  // namespace
}  // namespace veyloran
