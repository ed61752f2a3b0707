#include <gmock/gmock.h>

#include <thread>

#include "support/crowd.h"
#include "support/running_stand_in.h"
#include "support/server_process.h"
#include "support/waiting.h"

namespace veyloran {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;
using testing::Gt;
using testing::StartsWith;

constexpr int kInFlight = 1000;
constexpr int kRounds = 6;

// Writes run one at a time, and a crowd of them asked again as each is answered keeps the places taken; each
// call whose request is read still gets its answer, the crowd's and the player's alike.
TEST(WriteCrowds, CloseNoCallWhoseRequestIsRead) {
  ASSERT_GE(RaiseFileLimit(), kInFlight + 200u);
  ServerProcess server(4096);
  ASSERT_NE(server.port(), 0);
  Settings& settings = server.settings;
  // The player's calls wait their turn behind the crowd's writes, one at a time, for as long as the disk
  // takes on this machine: what is checked is that they are answered, not how soon.
  settings.Set("backend.time_limit", 120);
  const std::string chatRead = RegisterLoginAndChatReader(settings);

  // Each asks for an SMS code for a new phone, all of one length, made from what the test made.
  constexpr long long kFirstPhone = 13900000000;
  const std::string request =
      RunningStandIn::CallRequest(settings, "CreateUser", fmt::format(R"({{"Send":"4={}"}})", kFirstPhone));
  const std::string firstPhone = std::to_string(kFirstPhone);
  const size_t phone = request.rfind(firstPhone);
  Crowd crowd(server.port(),
              [request, phone](int number) {
                return std::string(request).replace(phone, 11, std::to_string(kFirstPhone + number));
              },
              kInFlight, {.renewed = true});
  // The crowd holds the places once each of its connections has, on average, been answered.
  ASSERT_TRUE(WaitFor([&] { return crowd.Count().Replies() > kInFlight; }))
      << crowd.Count().Replies() << " replies to the crowd";
  int cutOff = 0;
  std::string times;
  const auto start = SteadyClock::now();
  for (int round = 0; round < kRounds; ++round) {
    std::this_thread::sleep_until(start + round * 1s);
    for (const auto& [function, command, right] :
         {std::tuple{"CreateUser", std::string("0=player0000=password1"), "0#"},
          std::tuple{"AllRead2", chatRead, "1#"}}) {
      std::string answer;
      const auto took = Timed([&] { answer = CallBackend(settings, function, command); });
      EXPECT_THAT(answer, StartsWith(right)) << function << " in round " << round;
      cutOff += !answer.starts_with(right);
      times += fmt::format(" {:.1f}", std::chrono::duration<double>(took).count());
    }
  }
  const Crowd::Tally tally = crowd.Count();
  crowd.Stop();
  fmt::print("logins and chat reads in turn, seconds:{}; {} of the player's calls cut off\n", times, cutOff);
  fmt::print("the crowd: {} replied, {} refused with 503, {} closed without a byte, {} waiting\n",
             tally.replied, tally.refused, tally.closedWithoutAByte, tally.waiting);
  // It was a flood, and none of it was closed to make room or refused.
  EXPECT_THAT(tally.replied, Gt(kInFlight));
  EXPECT_EQ(tally.closedWithoutAByte, 0);
  EXPECT_EQ(tally.refused, 0);
}

}  // namespace
}  // namespace veyloran
