#include <gmock/gmock.h>

#include <thread>

#include "support/memory_use.h"
#include "support/raw_client.h"
#include "support/running_stand_in.h"

namespace veyloran {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

class RequestBounds : public testing::Test, protected RunningStandIn {
 protected:
  /// The whole reply to `request`, sent at once.
  std::string Exchange(std::string_view request) const {
    const RawClient client(port());
    client.Send(request);
    return client.Receive(5s);
  }
  std::string Download(std::string_view file, std::string_view headerLines = "") const {
    return Exchange(DownloadRequest(settings, file, headerLines));
  }

  static constexpr size_t kPackageBytes = 16 << 20;
  static constexpr double kMostGrowth = 96;
};

TEST_F(RequestBounds, ADownloadHonoursOneRangeAtMost) {
  std::string bytes(1 << 20, '\0');
  for (size_t at = 0; at < bytes.size(); ++at) bytes[at] = static_cast<char>('a' + at % 26);
  ASSERT_TRUE(WriteFileAtomically(servedFolder() / "cj1", bytes));

  EXPECT_THAT(Download("cj1", "Range: bytes=100-199\r\n"),
              AllOf(StartsWith("HTTP/1.1 206"), HasSubstr("Content-Range: bytes 100-199/1048576"),
                    EndsWith("\r\n\r\n" + bytes.substr(100, 100))));
  std::string overlapping = "Range: bytes=0-";
  for (int range = 1; range < 12; ++range) overlapping += ",0-";
  for (const std::string& ranges : {overlapping + "\r\n", std::string("Range: bytes=0-9,20-29\r\n"),
                                    std::string("Range: bytes=1048576-\r\n")}) {
    const std::string reply = Download("cj1", ranges);
    EXPECT_THAT(reply, StartsWith("HTTP/1.1 416")) << ranges;
    EXPECT_LT(reply.size(), 1000u) << ranges;
  }
  EXPECT_THAT(Download("cj1"), EndsWith("\r\n\r\n" + bytes));
}

TEST_F(RequestBounds, HeadsAreBoundedWhileTheyArrive) {
  const auto lines = [](int count, size_t length) {
    std::string text;
    for (int line = 0; line < count; ++line)
      text += fmt::format("X-{}: {}\r\n", line, std::string(length, 'h'));
    return text;
  };
  const std::pair<std::string, const char*> exchanges[] = {
      {DownloadRequest(settings, std::string(70'000, 'a')), "HTTP/1.1 414"},
      {DownloadRequest(settings, "cj1", lines(1, 70'000)), "HTTP/1.1 431"},
      {DownloadRequest(settings, "cj1", lines(90, 800)), "HTTP/1.1 431"},
      // Within the bound, however it is split into lines.
      {DownloadRequest(settings, "cj1", lines(90, 600)), "HTTP/1.1 404"},
      {DownloadRequest(settings, "cj1", lines(1, 9000)), "HTTP/1.1 404"},
      {DownloadRequest(settings, "cj1", lines(150, 10)), "HTTP/1.1 404"},
      // A line without end, sent until the server gives up on it.
      {"GET /ABCs/cj1 HTTP/1.1\r\nX-Endless: " + std::string(1 << 20, 'h'), "HTTP/1.1 431"},
  };
  for (const auto& [request, reply] : exchanges) {
    EXPECT_THAT(Exchange(request), StartsWith(reply)) << request.substr(0, 80);
  }
}

TEST_F(RequestBounds, DownloadsAreSentFromTheFileAsTheyGo) {
  ASSERT_TRUE(WriteFileAtomically(servedFolder() / "cj1", std::string(kPackageBytes, 'p')));
  NewPlayer();
  const double idle = MebibytesInUse();
  std::atomic<double> most = idle;
  std::vector<size_t> received(32);
  {
    std::vector<std::jthread> downloads;
    for (size_t& bytes : received) {
      downloads.emplace_back([&] {
        const RawClient client(port());
        client.Send(DownloadRequest(settings, "cj1"));
        while (const size_t arrived = client.Drop(1 << 16, 5s)) {
          bytes += arrived;
          if (bytes % (1 << 20) < (1 << 16)) most = std::max(most.load(), MebibytesInUse());
        }
      });
    }
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THAT(Call("CreateUser", "0=player0000=password1"), StartsWith("0#"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
  }
  for (const size_t bytes : received) EXPECT_GT(bytes, kPackageBytes);
  EXPECT_LT(most - idle, kMostGrowth);
}

}  // namespace
}  // namespace veyloran
