#include "support/running_stand_in.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include "platform/base/text.h"
#include "platform/net/backend_client.h"

namespace veyloran {

void RunningStandIn::Restart() {
  // The old server goes first, before the settings and the new server replace what it ran with.
  standIn_.reset();
  settings = Settings();
  std::filesystem::create_directories(servedFolder());
  standIn_ = *server::StandIn::Start(
      {.dataFolder = dataFolder(), .downloadFolder = folder_.path(), .requestDeadline = requestDeadline_},
      settings, clock);
  standIn_->FillEmptyUrls(settings);
}

// Gives the reply's first value, or the error's text if the call failed, so callers tell them
// apart by content. The callback writes to a local by reference, so the jobs are finished before
// it is returned.
std::string CallBackend(const Settings& settings, std::string_view function, std::string_view command) {
  Jobs jobs;
  BackendClient client(jobs, settings, 0);
  std::string answer;
  client.Call(function, command,
              [&](const auto& reply) { answer = reply ? reply->values[0] : reply.error(); });
  jobs.Finish();
  return answer;
}

std::string RegisterLoginAndChatReader(const Settings& settings) {
  for (const char* account : {"1=player0000=password1=13800000000", "1=player0001=password1=13800000001"}) {
    CallBackend(settings, "CreateUser", account);
  }
  const std::string reader = CallBackend(settings, "CreateUser", "0=player0001=password1");
  EXPECT_THAT(reader, testing::StartsWith("0#"));
  const auto fields = Split(reader, "#");
  // The expectation above does not end the function, so a reply without a second field still gives
  // "=3=0=-1".
  return fmt::format("{}=3=0=-1", fields.size() > 1 ? fields[1] : "");
}

// The time includes making the client and its jobs; player0000 must be registered already for the
// expectation to hold.
std::chrono::steady_clock::duration TimedLogIn(const Settings& settings) {
  return Timed([&] {
    EXPECT_THAT(CallBackend(settings, "CreateUser", "0=player0000=password1"), testing::StartsWith("0#"));
  });
}

std::string RunningStandIn::Call(std::string_view function, std::string_view command) const {
  return CallBackend(settings, function, command);
}

int RunningStandIn::port() const {
  const std::string_view url = standIn_->url();
  return ParseInt(url.substr(url.rfind(':') + 1, url.size() - url.rfind(':') - 2)).value();
}

std::string RunningStandIn::NewPlayer(int number) const {
  // Number 7 gives player0007 and 13800000007; the reply to registering is ignored, as the login's
  // is the one used.
  Call("CreateUser", fmt::format("1=player{0:04}=password1=1380000{0:04}", number));
  const std::string reply = Call("CreateUser", fmt::format("0=player{:04}=password1", number));
  return std::string(Split(reply, "#").at(1));
}

std::string RunningStandIn::DownloadRequest(const Settings& settings, std::string_view file,
                                            std::string_view headerLines) {
  return GetRequest(settings, fmt::format("/ABCs/{}", file), headerLines);
}

std::string RunningStandIn::GetRequest(const Settings& settings, std::string_view target,
                                       std::string_view headerLines) {
  const auto [name, value] = httplib::make_basic_authentication_header(settings.Text("download.user"),
                                                                       settings.Text("download.password"));
  // Each of `headerLines` must bring its own line end, since the blank line that closes the head
  // follows directly.
  return fmt::format("GET {} HTTP/1.1\r\nHost: stand-in\r\n{}: {}\r\n{}\r\n", target, name, value,
                     headerLines);
}

std::string RunningStandIn::CallHead(const Settings& settings, std::string_view function,
                                     std::string_view headerLines) {
  return fmt::format(
      "POST /functions/{} HTTP/1.1\r\nHost: stand-in\r\nX-Application-Id: {}\r\nX-REST-Key: {}\r\n"
      "Content-Type: application/json\r\n{}\r\n",
      function, settings.Text("backend.app_id0"), settings.Text("backend.rest_key0"), headerLines);
}

std::string RunningStandIn::CallRequest(const Settings& settings, std::string_view function,
                                        std::string_view body, std::string_view headerLines) {
  // The length counts the body's bytes, so "a=b" announces 3.
  return CallHead(settings, function, fmt::format("Content-Length: {}\r\n{}", body.size(), headerLines)) +
         std::string(body);
}

}  // namespace veyloran
