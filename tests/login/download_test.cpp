#include <gmock/gmock.h>

#include "login/rules/ab_load.h"
#include "support/running_stand_in.h"

namespace veyloran::login {
namespace {

using enum DownloadEnd;

class Download : public testing::Test {
 protected:
  Download() { Publish("1.7"); }

  /// Puts all 46 files on the server; each package is a kilobyte that starts with the version.
  void Publish(std::string version) {
    Serve("BB0.text", version);
    Serve("BB1.text", "44\r\nhttps://example.org/new\r\n");
    // Pads with zero bytes to one kilobyte, so 44 packages match the 44 announced above. It has to
    // follow the serving of BB0.text, which needs the bare version.
    version.resize(1024);
    for (const std::string& name : ABLoad::PackageNames()) Serve(name, version);
  }
  void Serve(std::string_view name, std::string_view bytes) {
    ASSERT_TRUE(WriteFileAtomically(server.servedFolder() / name, bytes));
  }

  /// One start of the login scene.
  DownloadEnd Start() {
    Jobs jobs;
    std::optional<DownloadEnd> end;
    progress.clear();
    ABLoad load(jobs, server.settings, data.path(),
                {[&](int now, int total) { progress.emplace_back(now, total); },
                 [&](DownloadEnd how) { end = how; }});
    load.StartState(1);
    jobs.Finish();
    updateAddress = load.AllNumF2();
    // Throws if the loader never reported an end, so a stalled download fails the test.
    return end.value();
  }
  std::string VersionOf(std::string_view package) const { return ReadFile(local / package)->substr(0, 3); }

  RunningStandIn server;
  TemporaryFolder data;
  Path local = data.path() / "SaveXml3";
  std::vector<std::pair<int, int>> progress;
  std::optional<std::string> updateAddress;
};

TEST_F(Download, FetchesEverythingOnceAndAgainForAnyOtherAssetVersion) {
  EXPECT_EQ(Start(), Downloaded);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(local), {}), 46);
  EXPECT_EQ(progress.back(), std::pair(44, 44));
  EXPECT_EQ(Start(), UpToDate);
  EXPECT_TRUE(progress.empty());
  // A lower version is fetched too, because the versions are compared for being different, not
  // newer.
  Publish("1.6");
  EXPECT_EQ(Start(), Downloaded);
  EXPECT_EQ(VersionOf("cj4"), "1.6");
}

TEST_F(Download, AnotherEditionStopsOnlyACompleteInstallation) {
  // The loader is started for edition 1, but an empty folder takes 2.7 all the same. Once the
  // folder is complete, 2.8 is refused and the old packages stay.
  Publish("2.7");
  EXPECT_EQ(Start(), Downloaded);
  Publish("2.8");
  EXPECT_EQ(Start(), OtherEdition);
  EXPECT_EQ(VersionOf("ro0_0"), "2.7");
  EXPECT_EQ(updateAddress, "https://example.org/new");
}

TEST_F(Download, TheNextStartRecoversFromAnIncompleteFolder) {
  ASSERT_TRUE(RemoveAll(server.servedFolder() / "cj4"));
  EXPECT_EQ(Start(), Failed);
  ASSERT_TRUE(WriteFileAtomically(local / "cj4.tmp", "left by a crash"));
  Publish("1.7");
  EXPECT_EQ(Start(), Downloaded);
  ASSERT_TRUE(WriteFileAtomically(local / "BB0.text", "damaged"));
  EXPECT_EQ(Start(), Downloaded);
}

TEST_F(Download, ABadAnswerEmptiesNothing) {
  ASSERT_EQ(Start(), Downloaded);
  Serve("BB1.text", "many");
  // 1.8 is well formed and fails only because the size file says "many". The UpToDate below proves
  // that the local files outlived all four attempts.
  for (const std::string& version : {std::string("1"), {"1.x"}, "1.7\n" + std::string(5000, ' '), {"1.8"}}) {
    Serve("BB0.text", version);
    EXPECT_EQ(Start(), CheckFailed) << version;
  }
  Publish("1.7");
  EXPECT_EQ(Start(), UpToDate);
  server.settings.Set("download.password", "wrong");
  EXPECT_EQ(Start(), CheckFailed);
}

}  // namespace
}  // namespace veyloran::login
