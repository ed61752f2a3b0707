#include "support/crowd.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <set>

#include "support/waiting.h"

namespace veyloran {
namespace {

// The crowd that the floods use sends each connection the request of its number, renewed ones taking new
// numbers, and holds none of the test's descriptors, so that a socket that the test closes is closed.
TEST(Crowds, SendEachConnectionItsOwnRequestFromAProcessOfTheirOwn) {
  constexpr int kInFlight = 4;
  constexpr int kAccepted = 12;
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t length = sizeof address;
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(listen(listener, 64), 0);
  ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
  int pair[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);

  Crowd crowd(ntohs(address.sin_port), [](int number) { return fmt::format("request {}\n", number); },
              kInFlight, {.renewed = true});
  close(pair[0]);
  pollfd closed{.fd = pair[1], .events = POLLIN};
  ASSERT_EQ(poll(&closed, 1, static_cast<int>(std::chrono::milliseconds(kGenerousDeadline).count())), 1);
  char byte;
  EXPECT_EQ(read(pair[1], &byte, 1), 0);
  close(pair[1]);

  std::multiset<int> numbers;
  for (int accepted = 0; accepted < kAccepted; ++accepted) {
    const int connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    ASSERT_GE(connection, 0);
    std::string request;
    while (!request.ends_with('\n')) {
      char block[64];
      const ssize_t got = read(connection, block, sizeof block);
      ASSERT_GT(got, 0) << request;
      request.append(block, got);
    }
    ASSERT_TRUE(request.starts_with("request ")) << request;
    numbers.insert(std::stoi(request.substr(8)));
    constexpr std::string_view kReply = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n";
    EXPECT_EQ(send(connection, kReply.data(), kReply.size(), MSG_NOSIGNAL), ssize_t(kReply.size()));
    close(connection);
  }
  crowd.Stop();
  close(listener);

  EXPECT_EQ(std::set(numbers.begin(), numbers.end()).size(), numbers.size()) << "no number twice";
  for (int number = 0; number < kInFlight; ++number) EXPECT_EQ(numbers.count(number), 1u) << number;
  EXPECT_LT(*numbers.rbegin(), kAccepted + kInFlight);
  const Crowd::Tally tally = crowd.Count();
  EXPECT_GE(tally.opened, kAccepted);
  EXPECT_GE(tally.replied, kAccepted - kInFlight);
  EXPECT_EQ(tally.failures, 0);
}

// What fails in the crowd's process is counted in its tally, and reported as a failure of the test.
TEST(Crowds, ReportWhatFailsInTheirProcess) {
  rlimit files{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &files), 0);
  // Room for the standard streams, the crowd's poller and four sockets: the other six cannot be made.
  const rlimit few{.rlim_cur = 8, .rlim_max = files.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &few), 0);
  auto crowd = std::make_unique<Crowd>(1, "", 10);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &files), 0);
  testing::TestPartResultArray reported;
  Crowd::Tally tally;
  {
    const testing::ScopedFakeTestPartResultReporter intercepted(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &reported);
    WaitFor([&] { return (tally = crowd->Count()).failures >= 6; });
    crowd.reset();
  }
  EXPECT_EQ(tally.failures, 6);
  ASSERT_EQ(reported.size(), 1);
  EXPECT_TRUE(reported.GetTestPartResult(0).failed());
  EXPECT_THAT(reported.GetTestPartResult(0).message(), testing::HasSubstr("socket: Too many open files"));
}

}  // namespace
}  // namespace veyloran
