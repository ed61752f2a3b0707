#include <gmock/gmock.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "login/rules/ab_load.h"
#include "platform/base/log.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/scene/assets.h"
#include "support/folders.h"
#include "support/waiting.h"

namespace veyloran::login {
namespace {

/// Starts a program; gives its process id, or 0.
pid_t Spawn(std::vector<std::string> words) {
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  return posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 ? child : 0;
}

/// Runs a program to its end; false unless it succeeds.
bool Run(std::vector<std::string> words) {
  const pid_t child = Spawn(std::move(words));
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// Debian's nginx on loopback, with basic authentication, serving the packages of the build: a download
/// server that shares no code with the game. It also serves them over https, with a certificate that nobody
/// vouches for.
class Nginx {
 public:
  static constexpr const char* kProgram = "/usr/sbin/nginx";

  /// `served` holds the folder "ABCs".
  Nginx(const Path& served, std::string_view user, std::string_view password)
      : port_(FreePort()), tlsPort_(FreePort()) {
    // nginx reads "{PLAIN}" entries itself, so no password tool is needed.
    Write("users", fmt::format("{}:{{PLAIN}}{}\n", user, password));
    const Path key = folder_.path() / "key.pem";
    const Path certificate = folder_.path() / "certificate.pem";
    if (!Run({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
              "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
              "-keyout", key, "-out", certificate})) {
      tlsPort_ = 0;
    }
    const std::string tls =
        tlsPort_
            ? fmt::format("listen 127.0.0.1:{} ssl;\n    ssl_certificate {};\n    ssl_certificate_key {};",
                          tlsPort_, certificate.string(), key.string())
            : "";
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
    {3}
    root {2};
    location /ABCs/ {{
      auth_basic "packages";
      auth_basic_user_file {0}/users;
    }}
  }}
}}
)",
                                    folder_.path().string(), port_, served.string(), tls));
    pid_ = Spawn({kProgram, "-p", folder_.path(), "-c", folder_.path() / "nginx.conf"});
  }

  ~Nginx() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }

  /// Waits until it answers.
  bool Ready() const {
    return pid_ > 0 && WaitFor([this] {
             const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
             const sockaddr_in address = Loopback(port_);
             const bool listening =
                 connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
             close(probe);
             return listening;
           });
  }

  std::string url() const { return fmt::format("http://127.0.0.1:{}/", port_); }
  /// Empty when no certificate could be made.
  std::string tlsUrl() const { return tlsPort_ ? fmt::format("https://127.0.0.1:{}/", tlsPort_) : ""; }
  /// The requests it has answered, one a line: the path and the status, once `enough` holds of them. It
  /// writes a request's line only after its reply has gone, so this waits for them, up to a generous
  /// deadline.
  std::vector<std::string> Answered(
      const std::function<bool(const std::vector<std::string>&)>& enough) const {
    std::vector<std::string> lines;
    WaitFor([&] { return enough(lines = Answered()); });
    return lines;
  }
  /// Once it has answered at least `count`.
  std::vector<std::string> Answered(size_t count) const {
    return Answered([count](const auto& lines) { return lines.size() >= count; });
  }

 private:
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
  int tlsPort_;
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
  EXPECT_EQ(nginx_->Answered(46).size(), 46);

  EXPECT_EQ(Start(), DownloadEnd::UpToDate);
  const auto answered = nginx_->Answered(47);
  EXPECT_EQ(answered.size(), 47);
  EXPECT_EQ(answered.back(), "/ABCs/BB0.text 200");
}

TEST_F(NginxDownload, AWrongPasswordIsRefusedAndEmptiesNothing) {
  settings.Set("download.password", "NotThePassword1");
  EXPECT_EQ(Start(), DownloadEnd::Failed);
  EXPECT_FALSE(std::filesystem::exists(ABLoad::Folder(data.path()) / "BB0.text"));
  settings.Set("download.password", Settings().Text("download.password"));
  ASSERT_EQ(Start(), DownloadEnd::Downloaded);
  settings.Set("download.password", "NotThePassword1");
  EXPECT_EQ(Start(), DownloadEnd::CheckFailed);
  // The refusal is the last that it answered, once its line is written.
  const auto answered =
      nginx_->Answered([](const auto& lines) { return !lines.empty() && lines.back().ends_with(" 401"); });
  ASSERT_FALSE(answered.empty());
  EXPECT_EQ(answered.front(), "/ABCs/BB0.text 401");
  EXPECT_EQ(answered.back(), "/ABCs/BB0.text 401");
  EXPECT_EQ(BytesOf(ABLoad::Folder(data.path()) / "cj4"), BytesOf(served / "ABCs/cj4"));
}

TEST_F(NginxDownload, AnHttpsPeerWithoutAVouchedCertificateGetsNoPassword) {
  if (nginx_->tlsUrl().empty()) GTEST_SKIP() << "no certificate could be made";
  settings.Set("download.url", nginx_->tlsUrl());
  LogCapture log;
  EXPECT_EQ(Start(), DownloadEnd::Failed);
  EXPECT_THAT(log.Take(), testing::Contains(testing::HasSubstr("SSLServerVerification")));
  EXPECT_THAT(nginx_->Answered(0), testing::IsEmpty());
}

}  // namespace
}  // namespace veyloran::login
