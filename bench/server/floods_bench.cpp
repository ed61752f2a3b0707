#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "platform/base/text.h"
#include "platform/net/http.h"
#include "support/crowd.h"
#include "support/running_stand_in.h"
#include "support/server_process.h"
#include "support/waiting.h"

namespace veyloran {
namespace {

using namespace std::chrono_literals;

/// Asks once a second, an ask each iteration, and times each: the time is the mean, `median ms` and
/// `longest ms` are counters, and `unanswered` counts the asks that got no right answer. `ask` gives whether
/// its answer was right.
template <typename Ask>
void TimeOnceASecond(benchmark::State& state, const Ask& ask) {
  std::vector<double> milliseconds;
  int wrong = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    wrong += !ask();
    const auto took = std::chrono::steady_clock::now() - start;
    milliseconds.push_back(std::chrono::duration<double, std::milli>(took).count());
    state.SetIterationTime(std::chrono::duration<double>(took).count());
    std::this_thread::sleep_until(start + 1s);
  }
  std::ranges::sort(milliseconds);
  state.counters["median ms"] = milliseconds[milliseconds.size() / 2];
  state.counters["longest ms"] = milliseconds.back();
  state.counters["unanswered"] = wrong;
}

/// A chat read or a login, once a second, behind 1,100 commands that hash, each answered and asked again at
/// once: `command` is the crowd's. The time is the mean; the median and the longest are counters, in
/// milliseconds. A quiet machine is what this measures; the tests check only what holds on a busy one.
void CallBehindAHashFlood(benchmark::State& state, const char* command, bool chatRead) {
  constexpr int kInFlight = 1100;
  if (RaiseFileLimit() < kInFlight + 200u) return state.SkipWithError("too few descriptors");
  ServerProcess server(4096);
  if (server.port() == 0) return state.SkipWithError("the server did not start");
  Settings& settings = server.settings;
  settings.Set("backend.time_limit", 5);
  for (const char* account : {"1=player0000=password1=13800000000", "1=player0001=password1=13800000001"}) {
    CallBackend(settings, "CreateUser", account);
  }
  const std::string reader = CallBackend(settings, "CreateUser", "0=player0001=password1");
  if (!reader.starts_with("0#")) return state.SkipWithError("no account reads the chat");
  const std::string read = fmt::format("{}=3=0=-1", Split(reader, "#").at(1));

  const Crowd crowd(
      server.port(),
      RunningStandIn::CallRequest(settings, "CreateUser", fmt::format(R"({{"Send":"{}"}})", command)),
      kInFlight, {.renewed = true});
  std::this_thread::sleep_for(1s);
  TimeOnceASecond(state, [&] {
    const std::string answer = chatRead ? CallBackend(settings, "AllRead2", read)
                                        : CallBackend(settings, "CreateUser", "0=player0000=password1");
    return answer.starts_with(chatRead ? "1#" : "0#") || answer == "-520";
  });
}
BENCHMARK_CAPTURE(CallBehindAHashFlood, chat_read_behind_logins_to_no_account, "0=nobody123=password1", true)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CallBehindAHashFlood, chat_read_behind_wrong_passwords, "0=player0001=wrongpass1", true)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CallBehindAHashFlood, login_behind_wrong_passwords, "0=player0001=wrongpass1", false)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

/// What is asked once a second behind a crowd of slowly read downloads.
enum class Asked { kLogIn, kChatRead, kSmallDownload };

/// A login, a chat read or a download of BB0.text, once a second, behind 600 downloads of a large package,
/// each read at 300 kB/s into a receive buffer of 4 KiB. The time is the mean; the median and the longest are
/// counters, in milliseconds. A quiet machine is what this measures; the tests check only that each is
/// answered right, which holds on a busy one.
void CallBehindADownloadCrowd(benchmark::State& state, Asked asked) {
  constexpr int kDownloads = 600;
  if (RaiseFileLimit() < kDownloads + 200u) return state.SkipWithError("too few descriptors");
  ServerProcess server(4096);
  if (server.port() == 0) return state.SkipWithError("the server did not start");
  Settings& settings = server.settings;
  settings.Set("backend.time_limit", 30);
  if (!WriteFileAtomically(server.servedFolder() / "cj1", std::string(32 << 20, 'p')) ||
      !WriteFileAtomically(server.servedFolder() / "BB0.text", "1.7.0 2031\n")) {
    return state.SkipWithError("the packages could not be written");
  }
  const std::string chatRead = RegisterLoginAndChatReader(settings);
  const auto ask = [&]() -> std::pair<std::string, std::string_view> {
    switch (asked) {
      case Asked::kLogIn:
        return {CallBackend(settings, "CreateUser", "0=player0000=password1"), "0#"};
      case Asked::kChatRead:
        return {CallBackend(settings, "AllRead2", chatRead), "1#0#"};
      case Asked::kSmallDownload:
        break;
    }
    const auto body = FetchBody({.url = JoinUrl(settings.Text("download.url"), "ABCs/BB0.text"),
                                 .user = settings.Text("download.user"),
                                 .password = settings.Text("download.password"),
                                 .timeLimit = 30s,
                                 .maxBodyBytes = 100},
                                {});
    return {body ? *body : body.error(), "1.7.0 2031\n"};
  };

  const Crowd crowd(server.port(), RunningStandIn::DownloadRequest(settings, "cj1"), kDownloads,
                    {.bytesPerSecond = 300'000, .receiveBuffer = 4096});
  // Until every download has begun, each newcomer taking the place of the slowest.
  WaitFor([&] { return crowd.Count().Replies() >= kDownloads; });
  TimeOnceASecond(state, [&] {
    const auto [answer, right] = ask();
    return answer.starts_with(right);
  });
}
BENCHMARK_CAPTURE(CallBehindADownloadCrowd, login, Asked::kLogIn)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CallBehindADownloadCrowd, chat_read, Asked::kChatRead)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CallBehindADownloadCrowd, small_download, Asked::kSmallDownload)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veyloran
