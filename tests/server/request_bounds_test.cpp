#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <future>
#include <thread>

#include "support/memory_use.h"
#include "support/raw_client.h"
#include "support/running_stand_in.h"
#include "support/waiting.h"

namespace veyloran {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

/// What a server page answers, whole, in the body of a reply.
constexpr const char* kPageBody = R"({"n0":"0#0_8_0*9_9_1"})";

class RequestBounds : public testing::Test, protected RunningStandIn {
 protected:
  /// The whole reply to `request`, and whether the server closed the connection after it.
  /// `piece`: how many bytes it sends at a time, each a moment after the last; 0 for all at once.
  std::pair<std::string, bool> Exchange(std::string_view request, size_t piece = 0) const {
    const RawClient client(port());
    for (; piece > 0 && request.size() > piece; request.remove_prefix(piece)) {
      client.Send(request.substr(0, piece));
      std::this_thread::sleep_for(1ms);
    }
    client.Send(request);
    std::string reply = client.Receive(5s);
    return {std::move(reply), client.IsClosed(0ms)};
  }
  std::string Download(std::string_view file, std::string_view headerLines = "") const {
    return Exchange(DownloadRequest(settings, file, headerLines)).first;
  }
  std::string Page(std::string_view headerLines = "") const {
    return Exchange(CallRequest(settings, "CreateUser", R"({"Send":"7=0"})", headerLines)).first;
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
    EXPECT_THAT(reply, AllOf(StartsWith("HTTP/1.1 416"), HasSubstr("Content-Range: bytes */1048576")))
        << ranges;
    EXPECT_LT(reply.size(), 1000u) << ranges;
  }
  EXPECT_THAT(Download("cj1"), EndsWith("\r\n\r\n" + bytes));
}

TEST_F(RequestBounds, ACallIgnoresRanges) {
  std::string many = "Range: bytes=0-0";
  for (int range = 1; range < 2000; ++range) many += ",0-0";
  for (const std::string& ranges :
       {std::string("Range: bytes=0-0\r\n"), std::string("Range: bytes=0-3,5-9\r\n"), many + "\r\n"}) {
    EXPECT_THAT(Page(ranges),
                AllOf(StartsWith("HTTP/1.1 200"), EndsWith(std::string("\r\n\r\n") + kPageBody)))
        << ranges.substr(0, 40);
  }
}

TEST_F(RequestBounds, HeadsAreBoundedInAllWhileTheyArrive) {
  const auto lines = [](int count, size_t length) {
    std::string text;
    for (int line = 0; line < count; ++line)
      text += fmt::format("X-{}: {}\r\n", line, std::string(length, 'h'));
    return text;
  };
  // Lines of 8 bytes, `X-A: b`, to `bytes` in all, after a request line without the account.
  const auto shortLines = [](size_t bytes) {
    std::string head = "GET /ABCs/BB0.text HTTP/1.1\r\n";
    while (head.size() + 8 <= bytes) head += "X-A: b\r\n";
    return head;
  };
  // A download whose head is `bytes` in all, with one line to fill it.
  const auto filled = [&](size_t bytes) {
    const size_t fill =
        bytes - DownloadRequest(settings, "cj1").size() - std::string_view("X-F: \r\n").size();
    return DownloadRequest(settings, "cj1", fmt::format("X-F: {}\r\n", std::string(fill, 'f')));
  };
  struct Case {
    const char* what;
    std::string request;
    int status;
    /// What the client sends at a time; all at once when 0.
    size_t piece = 0;
  };
  const Case exchanges[] = {
      // Within 64 KiB and 100 header lines, however long a line: the route answers.
      {"a request line of 9 KB", DownloadRequest(settings, std::string(9000, 'a')), 404},
      {"a header line of 9 KB", DownloadRequest(settings, "cj1", lines(1, 9000)), 404},
      {"a header line of 60 KB", DownloadRequest(settings, "cj1", lines(1, 60'000)), 404},
      {"a head of 64 KiB", filled(64 << 10), 404},
      {"60 header lines of 1 KB", DownloadRequest(settings, "cj1", lines(60, 1000)), 404},
      {"60 header lines of 1 KB, a line at a time", DownloadRequest(settings, "cj1", lines(60, 1000)), 404,
       1000},
      {"100 header lines without the account", "GET /ABCs/cj1 HTTP/1.1\r\n" + lines(100, 10) + "\r\n", 401},
      // Beyond 100 header lines, however short.
      {"101 header lines without the account", "GET /ABCs/cj1 HTTP/1.1\r\n" + lines(101, 10) + "\r\n", 431},
      {"150 header lines", DownloadRequest(settings, "cj1", lines(150, 10)), 431},
      {"70 KB of 8-byte lines", shortLines(70'000) + "\r\n", 431},
      {"200 KB of 8-byte lines", shortLines(200'000) + "\r\n", 431},
      {"70 KB of 8-byte lines, 100 bytes at a time", shortLines(70'000) + "\r\n", 431, 100},
      // Beyond 64 KiB: the request line when it has not ended within the bound, else the head.
      {"a head of 64 KiB and a byte", filled((64 << 10) + 1), 431},
      {"a request line of 70 KB", DownloadRequest(settings, std::string(70'000, 'a')), 414},
      {"a request line without end", "GET /" + std::string(1 << 20, 'a'), 414},
      {"a request line of 60 KB and 10 KB of header lines",
       DownloadRequest(settings, std::string(60'000, 'a'), lines(10, 1000)), 431},
      {"a header line of 70 KB", DownloadRequest(settings, "cj1", lines(1, 70'000)), 431},
      {"70 header lines of 1 KB", DownloadRequest(settings, "cj1", lines(70, 1000)), 431},
      {"70 header lines of 1 KB, a line at a time", DownloadRequest(settings, "cj1", lines(70, 1000)), 431,
       1000},
      {"5000 header lines", DownloadRequest(settings, "cj1", lines(5000, 10)), 431},
      {"a header line without end", "GET /ABCs/cj1 HTTP/1.1\r\nX-Endless: " + std::string(1 << 20, 'h'), 431},
      // Malformed: a bare line feed seems to end the head, and 1 MB of header lines follow it.
      {"a bare line feed", "GET /ABCs/cj1 HTTP/1.1\r\n\n" + lines(50'000, 10), 400},
  };
  for (const auto& [what, request, status, piece] : exchanges) {
    const auto [received, closed] = Exchange(request, piece);
    EXPECT_THAT(received, StartsWith(fmt::format("HTTP/1.1 {}", status))) << what;
    // Refused by the parser: closed, however much more the client would send.
    if (status != 404 && status != 401) {
      EXPECT_TRUE(closed) << what;
    }
  }
}

TEST_F(RequestBounds, RoutesMatchTheDecodedPath) {
  ASSERT_TRUE(WriteFileAtomically(servedFolder() / "BB0.text", "1.7"));
  const auto get = [&](std::string_view target) { return Exchange(GetRequest(settings, target)).first; };
  EXPECT_THAT(get("/%41BCs/BB0.text"), AllOf(StartsWith("HTTP/1.1 200"), EndsWith("\r\n\r\n1.7")));
  EXPECT_THAT(get("/ABCs/BB0%2etext"), AllOf(StartsWith("HTTP/1.1 200"), EndsWith("\r\n\r\n1.7")));
  EXPECT_THAT(Exchange(CallRequest(settings, "Create%55ser", R"({"Send":"7=0"})")).first,
              AllOf(StartsWith("HTTP/1.1 200"), EndsWith(kPageBody)));
  EXPECT_THAT(get("/ABCs/%2E%2E/data/backend.sqlite"), StartsWith("HTTP/1.1 404"));
  EXPECT_THAT(get("/ABCs/%2e%2e%2fdata%2fbackend.sqlite"), StartsWith("HTTP/1.1 404"));
  // Two spaces where a request line has one.
  EXPECT_THAT(get(" /ABCs/BB0.text"), StartsWith("HTTP/1.1 400"));
  EXPECT_THAT(get("/ABCs/BB0.text "), StartsWith("HTTP/1.1 400"));
}

TEST_F(RequestBounds, BodiesAreBoundedBeforeTheyArrive) {
  const std::string oversized = fmt::format("Content-Length: {}\r\n", (1 << 20) + 1);
  std::string fullPage = R"({"Send":"7=0")";
  fullPage += std::string((1 << 20) - fullPage.size() - 1, ' ') + "}";
  const auto call = [&](std::string_view body, std::string_view headerLines = "") {
    return CallRequest(settings, "CreateUser", body, headerLines);
  };
  ASSERT_TRUE(WriteFileAtomically(servedFolder() / "BB0.text", "1.7"));
  struct Case {
    const char* what;
    std::string request;
    int status;
  };
  const Case exchanges[] = {
      // Refused on its head alone: the body never comes.
      {"over 1 MiB", CallHead(settings, "CreateUser", oversized), 413},
      {"over 1 MiB, expecting to continue",
       CallHead(settings, "CreateUser", oversized + "Expect: 100-continue\r\n"), 413},
      {"no length", CallHead(settings, "CreateUser"), 411},
      {"chunked",
       CallHead(settings, "CreateUser", "Transfer-Encoding: chunked\r\n") +
           "e\r\n{\"Send\":\"7=0\"}\r\n0\r\n\r\n",
       411},
      {"compressed", call(R"({"Send":"7=0"})", "Content-Encoding: gzip\r\n"), 411},
      // A download's body is bounded alike.
      {"a download over 1 MiB", DownloadRequest(settings, "BB0.text", oversized), 413},
      {"a download, chunked",
       DownloadRequest(settings, "BB0.text", "Transfer-Encoding: chunked\r\n") +
           "e\r\n{\"Send\":\"7=0\"}\r\n0\r\n\r\n",
       411},
      {"a download, compressed",
       DownloadRequest(settings, "BB0.text", "Content-Length: 3\r\nContent-Encoding: gzip\r\n") + "abc", 411},
      {"a download of a declared length",
       DownloadRequest(settings, "BB0.text", "Content-Length: 3\r\n") + "abc", 200},
      // A table with the text "Send" and nothing nested in it.
      {"1 MiB", call(fullPage), 200},
      {"another field", call(R"({"Send":"7=0","Also":1})"), 200},
      {"a list for the text", call(R"({"Send":["7=0"]})"), 400},
      {"a table in the table", call(R"({"Send":"7=0","Also":{}})"), 400},
      {"a number for the text", call(R"({"Send":7})"), 400},
      {"a list", call(R"(["7=0"])"), 400},
      {"a table without end", call(R"({"Send":"7=0")"), 400},
  };
  for (const auto& [what, request, status] : exchanges) {
    EXPECT_THAT(Exchange(request).first, StartsWith(fmt::format("HTTP/1.1 {}", status))) << what;
  }

  const RawClient client(port());
  client.Send(CallHead(settings, "CreateUser", "Content-Length: 14\r\nExpect: 100-continue\r\n"));
  // Only the interim reply, however soon the rest would follow.
  EXPECT_THAT(client.Receive(kGenerousDeadline, "\r\n\r\n"),
              AllOf(StartsWith("HTTP/1.1 100 Continue\r\n"), EndsWith("\r\n\r\n")));
  client.Send(R"({"Send":"7=0"})");
  EXPECT_THAT(client.Receive(5s), AllOf(StartsWith("HTTP/1.1 200"), EndsWith(kPageBody)));
}

TEST_F(RequestBounds, DeepBodiesAreRefusedAsTheyArrive) {
  const std::string request = CallRequest(settings, "CreateUser", std::string(1 << 20, '['));
  const double idle = MebibytesInUse();
  double most = idle;
  std::atomic<int> done = 0;
  {
    std::vector<std::jthread> calls;
    for (int call = 0; call < 32; ++call) {
      calls.emplace_back([&] {
        const RawClient client(port());
        client.Send(request);
        EXPECT_THAT(client.Receive(10s), StartsWith("HTTP/1.1 400"));
        ++done;
      });
    }
    while (done < 32) {
      most = std::max(most, MebibytesInUse());
      std::this_thread::sleep_for(5ms);
    }
  }
  EXPECT_LT(most - idle, kMostGrowth);
}

TEST_F(RequestBounds, OnlyRegularFilesAreServed) {
  // The folder is reached through a link, as an installed one may be: what counts is where it really is.
  const TemporaryFolder elsewhere;
  const Path real = elsewhere.path() / "ABCs";
  ASSERT_TRUE(CreateFolder(real));
  std::filesystem::remove(servedFolder());
  std::filesystem::create_symlink(real, servedFolder());
  ASSERT_TRUE(WriteFileAtomically(servedFolder() / "cj1", "package"));
  ASSERT_TRUE(WriteFileAtomically(elsewhere.path() / "secret0", "no package"));
  ASSERT_TRUE(CreateFolder(elsewhere.path() / "deep0"));
  ASSERT_TRUE(WriteFileAtomically(elsewhere.path() / "deep0/secret1", "no package"));
  ASSERT_EQ(mkfifo((servedFolder() / "pipe0").c_str(), 0600), 0);
  ASSERT_TRUE(CreateFolder(servedFolder() / "folder0"));
  ASSERT_TRUE(WriteFileAtomically(servedFolder() / "folder0/cj2", "package"));
  const std::pair<const char*, Path> links[] = {
      {"zero0", "/dev/zero"},
      {"out0", elsewhere.path() / "secret0"},
      {"linked0", elsewhere.path() / "deep0"},
      {"through0", "linked0/secret1"},
      // Its words alone would keep it in the folder.
      {"up0", "linked0/../secret0"},
      // To another of its files, by its name, by a path through the folder's link, and in a folder below it.
      {"in0", "cj1"},
      {"in1", servedFolder() / "cj1"},
      {"in2", "folder0/cj2"},
  };
  for (const auto& [name, target] : links) std::filesystem::create_symlink(target, servedFolder() / name);
  const std::pair<const char*, int> downloads[] = {
      {"pipe0", 404}, {"zero0", 404}, {"folder0", 404}, {"out0", 404}, {"through0", 404},
      {"up0", 404},   {"in0", 200},   {"in1", 200},     {"in2", 200},
  };
  for (const auto& [file, status] : downloads) {
    const RawClient client(port());
    client.Send(DownloadRequest(settings, file));
    const std::string reply = client.Receive(2s);
    EXPECT_THAT(reply, StartsWith(fmt::format("HTTP/1.1 {}", status))) << file;
    if (status == 200) {
      EXPECT_THAT(reply, EndsWith("\r\n\r\npackage")) << file;
    }
  }
  // One more still open while the server stops, once the server has taken its request and answered it.
  const RawClient pending(port());
  pending.Send(DownloadRequest(settings, "pipe0"));
  EXPECT_THAT(pending.Receive(kGenerousDeadline, "\r\n\r\n"), StartsWith("HTTP/1.1 404"));
  auto stopped = std::async(std::launch::async, [&] { Restart(); });
  // Stopping ends every connection at once: well before a request's deadline of 10 s would.
  EXPECT_EQ(stopped.wait_for(5s), std::future_status::ready);
  // A server that waits for a writer to the pipe gets one, so that the test ends.
  while (stopped.wait_for(100ms) != std::future_status::ready) {
    const int writer = open((servedFolder() / "pipe0").c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) close(writer);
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
