#include <gmock/gmock.h>

#include <string>

#include "platform/net/http.h"
#include "support/crowd.h"
#include "support/running_stand_in.h"
#include "support/server_process.h"
#include "support/waiting.h"

namespace veyloran {
namespace {

// Behind a crowd of slowly read downloads that holds every place of downloads and keeps more of them waiting,
// each small download is sent whole: it takes the place of one of the crowd, and, as its peer keeps up with
// it, it gives its own to none of those that wait, however little it has moved.
TEST(SmallDownloads, AreSentWholeBehindACrowdWaitingForPlaces) {
  constexpr int kDownloads = 60;
  constexpr int kFetches = 30;
  ASSERT_GE(RaiseFileLimit(), kDownloads + 200u);
  // Room for some tens of connections and files: more than the crowd has connections, fewer than they take
  // with their files.
  ServerProcess server(160);
  ASSERT_NE(server.port(), 0);
  const Settings& settings = server.settings;
  ASSERT_TRUE(WriteFileAtomically(server.servedFolder() / "cj1", std::string(8 << 20, 'p')));
  ASSERT_TRUE(WriteFileAtomically(server.servedFolder() / "BB0.text", "1.7.0 2031\n"));
  // Each read into a small buffer, so that the server's sends to them are held back; one that is closed is
  // followed by another, which waits for a place in its turn.
  Crowd crowd(server.port(), RunningStandIn::DownloadRequest(settings, "cj1"), kDownloads,
              {.bytesPerSecond = 300'000, .receiveBuffer = 4096, .renewed = true});
  // It holds every place of downloads and more of it waits, read whole: those that wait have begun to take
  // the places of its slowest.
  ASSERT_TRUE(WaitFor([&] { return crowd.Count().ended > 0; }))
      << "the crowd never held every place of downloads with more of it waiting";

  int whole = 0;
  std::string wrong;
  for (int fetch = 0; fetch < kFetches; ++fetch) {
    const auto body = FetchBody({.url = JoinUrl(settings.Text("download.url"), "ABCs/BB0.text"),
                                 .user = settings.Text("download.user"),
                                 .password = settings.Text("download.password"),
                                 .timeLimit = kGenerousDeadline,
                                 .maxBodyBytes = 100},
                                {});
    const std::string got = body ? *body : body.error();
    if (got == "1.7.0 2031\n") {
      ++whole;
    } else if (wrong.empty()) {
      wrong = fmt::format("fetch {}: {}", fetch, got);
    }
  }
  EXPECT_EQ(whole, kFetches) << "the first wrong, " << wrong;
  const Crowd::Tally tally = crowd.Count();
  fmt::print("the crowd: {} opened, {} replied, {} of them closed since, {} waiting\n", tally.opened,
             tally.replied, tally.ended, tally.waiting);
  EXPECT_EQ(tally.failures, 0);
}

// A crowd of downloads larger than the places, arriving at once, is served whole: newcomers leave a place for
// a download's file, so that, with every other place held by requests read whole, which never give way, one
// download can still begin, and the rest follow as downloads end.
TEST(SmallDownloads, ACrowdLargerThanThePlacesIsServedWhole) {
  constexpr int kDownloads = 200;
  ASSERT_GE(RaiseFileLimit(), kDownloads + 200u);
  // Room for some tens of connections and files, far fewer than the crowd.
  ServerProcess server(160);
  ASSERT_NE(server.port(), 0);
  ASSERT_TRUE(WriteFileAtomically(server.servedFolder() / "cj1", std::string(64 << 10, 'p')));
  Crowd crowd(server.port(), RunningStandIn::DownloadRequest(server.settings, "cj1"), kDownloads);
  EXPECT_TRUE(WaitFor([&] { return crowd.Count().ended == kDownloads; }))
      << "the downloads stopped, " << crowd.Count().replied << " of " << kDownloads << " begun";
  const Crowd::Tally tally = crowd.Count();
  EXPECT_EQ(tally.replied, kDownloads);
  EXPECT_EQ(tally.refused, 0);
  // Heads included: each reply whole.
  EXPECT_GE(tally.bytes, kDownloads * std::uint64_t{64 << 10});
  EXPECT_EQ(tally.failures, 0);
}

}  // namespace
}  // namespace veyloran
