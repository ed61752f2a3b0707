#include <gmock/gmock.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "login/rules/ab_load.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/scene/assets.h"
#include "support/folders.h"

namespace veyloran::login {
namespace {

using namespace std::chrono_literals;

/// Debian's nginx on loopback, with basic authentication, serving the packages of the build: a download
/// server that shares no code with the game.
class Nginx {
 public:
  static constexpr const char* kProgram = "/usr/sbin/nginx";

  /// `served` holds the folder "ABCs".
  Nginx(const Path& served, std::string_view user, std::string_view password) : port_(FreePort()) {
    // nginx reads "{PLAIN}" entries itself, so no password tool is needed.
    Write("users", fmt::format("{}:{{PLAIN}}{}\n", user, password));
    Write("nginx.conf", fmt::format(R"(daemon off;
master_process off;
pid {0}/nginx.pid;
error_log {0}/error.log;
events {{}}
http {{
  client_body_temp_path {0}/body;
  proxy_temp_path {0}/proxy;
  fastcgi_temp_path {0}/fastcgi;
  uwsgi_temp_path {0}/uwsgi;
  scgi_temp_path {0}/scgi;
  access_log {0}/access.log;
  server {{
    listen 127.0.0.1:{1};
    root {2};
    location /ABCs/ {{
      auth_basic "packages";
      auth_basic_user_file {0}/users;
    }}
  }}
}}
)",
                                    folder_.path().string(), port_, served.string()));
    std::vector<std::string> words{kProgram, "-p", folder_.path(), "-c", folder_.path() / "nginx.conf"};
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    if (posix_spawn(&pid_, kProgram, nullptr, nullptr, arguments.data(), environ) != 0) pid_ = 0;
  }

  ~Nginx() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }

  /// Waits until it answers.
  bool Ready() const {
    for (int attempt = 0; pid_ > 0 && attempt < 500; ++attempt) {
      const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
      const sockaddr_in address = Loopback(port_);
      const bool listening = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
      close(probe);
      if (listening) return true;
      std::this_thread::sleep_for(10ms);
    }
    return false;
  }

  std::string url() const { return fmt::format("http://127.0.0.1:{}/", port_); }
  /// The requests it has answered, one a line: the path and the status.
  std::vector<std::string> Answered() const {
    std::vector<std::string> lines;
    const auto log = ReadFile(folder_.path() / "access.log");
    if (!log) return lines;
    for (std::string_view line : Split(*log, "\n")) {
      const auto request = Split(line, "\"");
      if (request.size() < 3) continue;
      const auto words = Words(request[1]);
      const auto status = Words(request[2]);
      if (words.size() > 1 && !status.empty()) lines.push_back(fmt::format("{} {}", words[1], status[0]));
    }
    return lines;
  }

 private:
  static sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
  }

  static int FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    close(probe);
    return ntohs(address.sin_port);
  }

  void Write(std::string_view name, std::string_view text) const {
    ASSERT_TRUE(WriteFileAtomically(folder_.path() / name, text));
  }

  TemporaryFolder folder_;
  int port_;
  pid_t pid_ = 0;
};

/// A file's bytes, or a word that no package holds.
std::string BytesOf(const Path& file) {
  auto bytes = ReadFile(file);
  return bytes ? std::move(*bytes) : "(missing)";
}

class NginxDownload : public testing::Test {
 protected:
  void SetUp() override {
    if (access(Nginx::kProgram, X_OK) != 0) GTEST_SKIP() << "nginx is not installed";
    nginx_.emplace(served, settings.Text("download.user"), settings.Text("download.password"));
    ASSERT_TRUE(nginx_->Ready()) << "nginx did not start";
    settings.Set("download.url", nginx_->url());
  }

  DownloadEnd Start() {
    Jobs jobs;
    std::optional<DownloadEnd> end;
    progress.clear();
    ABLoad load(jobs, settings, data.path(),
                {[&](int now, int total) { progress.emplace_back(now, total); },
                 [&](DownloadEnd how) { end = how; }});
    load.StartState(settings.Number("login.game_edition"));
    jobs.Finish();
    return end.value();
  }

  /// The packages that the game itself would serve.
  const Path served = InstallFolder() / "download";
  Settings settings;
  TemporaryFolder data;
  std::optional<Nginx> nginx_;
  std::vector<std::pair<int, int>> progress;
};

TEST_F(NginxDownload, FetchesEveryPackageWholeAndThenOnlyTheVersion) {
  ASSERT_EQ(Start(), DownloadEnd::Downloaded);
  const Path local = ABLoad::Folder(data.path());
  Assets assets;
  for (const std::string& name : ABLoad::PackageNames()) {
    EXPECT_EQ(BytesOf(local / name), BytesOf(served / "ABCs" / name)) << name;
    EXPECT_TRUE(assets.Mount(local / name)) << name;
  }
  // The size file announces the true total, so the bar ends full.
  const int total = ParseInt(Split(BytesOf(served / "ABCs/BB1.text"), "\n")[0]).value_or(-1);
  EXPECT_EQ(progress.back(), std::pair(total, total));
  EXPECT_EQ(nginx_->Answered().size(), 46);

  EXPECT_EQ(Start(), DownloadEnd::UpToDate);
  EXPECT_EQ(nginx_->Answered().size(), 47);
  EXPECT_EQ(nginx_->Answered().back(), "/ABCs/BB0.text 200");
}

TEST_F(NginxDownload, AWrongPasswordIsRefusedAndEmptiesNothing) {
  settings.Set("download.password", "NotThePassword1");
  EXPECT_EQ(Start(), DownloadEnd::Failed);
  EXPECT_FALSE(std::filesystem::exists(ABLoad::Folder(data.path()) / "BB0.text"));
  settings.Set("download.password", Settings().Text("download.password"));
  ASSERT_EQ(Start(), DownloadEnd::Downloaded);
  settings.Set("download.password", "NotThePassword1");
  EXPECT_EQ(Start(), DownloadEnd::CheckFailed);
  EXPECT_EQ(nginx_->Answered().front(), "/ABCs/BB0.text 401");
  EXPECT_EQ(nginx_->Answered().back(), "/ABCs/BB0.text 401");
  EXPECT_EQ(BytesOf(ABLoad::Folder(data.path()) / "cj4"), BytesOf(served / "ABCs/cj4"));
}

}  // namespace
}  // namespace veyloran::login
