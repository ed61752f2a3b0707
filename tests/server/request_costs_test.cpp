#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <thread>

#include "platform/base/text.h"
#include "support/raw_client.h"
#include "support/running_stand_in.h"
#include "support/server_process.h"

namespace veyloran {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::EndsWith;
using testing::Matcher;
using testing::StartsWith;

constexpr size_t kFileLimit = 4096;
/// What a crowd may add to the server's memory, whatever it sends.
constexpr double kMostGrowth = 96;

/// The function and the command text of a call; "{0}" in the text stands for the player id.
using Call = std::pair<std::string, std::string>;

/// Every command but the one whose last field may hold "=", as far as its content.
const std::vector<Call> kEveryCommand = {
    {"CreateUser", "0="},
    {"CreateUser", "1="},
    {"CreateUser", "2="},
    {"CreateUser", "3="},
    {"CreateUser", "4="},
    {"CreateUser", "7="},
    {"AllRead", "{0}=1="},
    {"AllRead", "{0}=8="},
    {"AllRead", "{0}=9="},
    {"AllRead", "{0}=10="},
    {"AllRead", "{0}=11="},
    {"AllRead2", "{0}=3="},
    {"AllRead2", "{0}=4="},
    {"AllFun", "UpLoadFun={0}=0="},
    {"AllFun", "UpLoadFun={0}=1="},
    {"AllFun", "UpLoadFun={0}=2="},
    {"AllFun", "UpLoadFun={0}=3="},
    {"AllFun", "UpLoadFun={0}=4="},
    {"AllFun", "UnionFun={0}=0="},
    {"AllFun", "UnionFun={0}=1="},
    {"AllFun", "PM0_MBC={0}=5="},
    {"AllFun", "WeeklyPKFun={0}=3="},
    {"AllFun", "WeeklyPKFun={0}=5="},
    {"AllFun", "Update_WeeklyPK2={0}=0="},
};

/// A call whose body is `{"Send":"text"}`, with a text that needs no escape.
std::string Request(const Settings& settings, std::string_view function, std::string_view text) {
  return RunningStandIn::CallRequest(settings, function, fmt::format(R"({{"Send":"{}"}})", text));
}

/// A body of the reply whose value is `text`.
Matcher<std::string> Replied(std::string_view text) {
  return EndsWith(fmt::format("\r\n\r\n{{\"n0\":\"{}\"}}", text));
}

/// The veyloran-server in a process of its own, with one player logged in.
class Server {
 public:
  Server() {
    EXPECT_NE(process_.port(), 0);
    process_.settings.Set("backend.time_limit", 10);
    CallBackend(process_.settings, "CreateUser", "1=player0000=password1=13800000000");
    const std::string reply = CallBackend(process_.settings, "CreateUser", "0=player0000=password1");
    player_ = Split(reply, "#").at(1);
  }

  /// The reply fields of a command text, where "{0}" stands for the player id.
  std::string Call(std::string_view function, std::string_view text) const {
    return CallBackend(process_.settings, function, fmt::format(fmt::runtime(text), player_));
  }
  /// A request whose text is `head`, then `filler` as often as it takes to make the body 1 MiB, then `tail`;
  /// "{0}" in the head and the tail stands for the player id.
  std::string Filled(std::string_view function, std::string_view head, char filler,
                     std::string_view tail = "") const {
    const std::string start = fmt::format(fmt::runtime(head), player_);
    const std::string end = fmt::format(fmt::runtime(tail), player_);
    const size_t length = (1 << 20) - std::string_view(R"({"Send":""})").size();
    return veyloran::Request(process_.settings, function,
                             start + std::string(length - start.size() - end.size(), filler) + end);
  }
  std::string Request(std::string_view function, std::string_view text) const {
    return veyloran::Request(process_.settings, function, fmt::format(fmt::runtime(text), player_));
  }

  /// Sends every request at once, each on a connection of its own, checks each reply, and gives the most that
  /// the server's memory grew by meanwhile, in MiB.
  double Growth(const std::vector<std::string>& requests, const Matcher<std::string>& reply) const {
    const double idle = process_.MebibytesResident();
    double most = idle;
    std::atomic<size_t> done = 0;
    std::vector<std::jthread> clients;
    for (const std::string& request : requests) {
      clients.emplace_back([&] {
        const RawClient client(process_.port());
        client.Send(request);
        EXPECT_THAT(client.Receive(20s), reply);
        ++done;
      });
    }
    while (done < requests.size()) {
      most = std::max(most, process_.MebibytesResident());
      std::this_thread::sleep_for(2ms);
    }
    return most - idle;
  }

 private:
  ServerProcess process_{kFileLimit};
  std::string player_;
};

TEST(RequestCosts, ACallOfMuchCostsLittleMoreThanItsBytes) {
  struct Case {
    const char* what;
    /// The calls take these in turn, each followed by the filler up to 1 MiB and the tail.
    std::vector<Call> heads;
    char filler;
    const char* tail;
    Matcher<std::string> reply;
  };
  const Case cases[] = {
      {"= to CreateUser", {{"CreateUser", ""}}, '=', "", Replied("-10")},
      {"= to AllFun", {{"AllFun", ""}}, '=', "", Replied("-10")},
      {"= to AllRead", {{"AllRead", ""}}, '=', "", Replied("-10")},
      {"= to AllRead2", {{"AllRead2", ""}}, '=', "", Replied("-10")},
      {"= after each command's fields", kEveryCommand, '=', "", Replied("-10")},
      {"= after a player id that no login issued", {{"AllRead", "0=8="}}, '=', "", Replied("-10")},
      {"= in the last field of the worker's post",
       {{"AllFun", "Update_WeeklyPK2={0}=1="}},
       '=',
       "",
       Replied("-1")},
      {"a chat line", {{"AllFun", "PM0_MBC={0}=5=0="}}, 'a', "=-1", Replied("-1")},
      {"a guild's name", {{"AllFun", "UnionFun={0}=0="}}, 'a', "", Replied("-1")},
      {"an upload's header of _", {{"AllFun", "UpLoadFun={0}=0="}}, '_', "=a", Replied("0")},
      {"an upload's text", {{"AllFun", "UpLoadFun={0}=0=0_0_1_0="}}, '$', "", Replied("0")},
      {"a phone", {{"CreateUser", "4="}}, ' ', "", Replied("-1")},
      {"a card's id", {{"AllRead", "{0}=1="}}, 'a', "=0", Replied("-1")},
  };
  for (const auto& [what, heads, filler, tail, reply] : cases) {
    const Server server;
    std::vector<std::string> requests;
    for (size_t call = 0; call < 32; ++call) {
      const auto& [function, head] = heads[call % heads.size()];
      requests.push_back(server.Filled(function, head, filler, tail));
    }
    EXPECT_LT(server.Growth(requests, reply), kMostGrowth) << "32 calls of 1 MiB: " << what;
  }
}

TEST(RequestCosts, PostsCostLittleWhateverThePosterUploaded) {
  struct Case {
    const char* what;
    /// The text of the record string's first part.
    std::string upload;
  };
  const std::string kKiB255(255 << 10, 'x');
  const Case cases[] = {
      {"all $", std::string(255 << 10, '$')},
      {"all &", std::string(255 << 10, '&')},
      {"a long name", "0&ZRW0&" + kKiB255 + "&0&0&0&0&0&0&0&0&0&10_1"},
      {"a long portrait", "0&ZRW0&name&0&0&0&0&0&0&0&0&0&" + std::string(255 << 10, '_')},
  };
  for (const auto& [what, upload] : cases) {
    const Server server;
    ASSERT_EQ(server.Call("AllFun", "UpLoadFun={0}=0=0_0_1_0=" + upload), "1") << what;
    const std::string post = server.Request("AllFun", "PM0_MBC={0}=5=0=hello=-1");
    EXPECT_LT(server.Growth(std::vector(64, post), StartsWith("HTTP/1.1 200")), kMostGrowth)
        << "64 posts after an upload of 255 KiB, " << what;
    EXPECT_THAT(server.Call("AllRead2", "{0}=3=0=-1"), StartsWith("1#0#")) << what;
  }
}

TEST(RequestCosts, TheTextIsReadFromTheBodyAsJsonReadsIt) {
  const RunningStandIn server;
  const std::string player = server.NewPlayer();
  // Each asks for the card of an id, which the reply repeats; PLAYER stands for the player id.
  struct Case {
    std::string body;
    bool valid;
  };
  const Case cases[] = {
      {R"({"Send":"PLAYER=1=\u4f60\u597D=0"})", true},
      {R"({"Send":"PLAYER=1=\ud83d\ude00=0"})", true},
      {R"({"Send":"PLAYER=1=a\"b\\c\/d\b\f\n\r\t\u0000=0"})", true},
      {R"({"S\u0065nd":"PLAYER=1=key=0"})", true},
      {R"({"Send":"PLAYER=1=first=0","Sends":"","send":"","Send":"PLAYER=1=last=0"})", true},
      {" \t\r\n{ \"a\" : 1 , \"b\":-0.5E+3,\"c\":true,\"d\":false,\"e\":null, \"Send\" : \"PLAYER=1=x=0\" } "
       "\n",
       true},
      {R"({"a":0,"b":-0,"c":1e5,"d":10.25e-3,"e":123456789012345678901234567890,"Send":"PLAYER=1=x=0"})",
       true},
      {"\xEF\xBB\xBF{\"Send\":\"PLAYER=1=x=0\"}", true},
      {"{\"Send\":\"PLAYER=1=\xE4\xBD\xA0\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF=0\"}", true},
      // Malformed escapes.
      {R"({"Send":"PLAYER=1=\ud83d=0"})", false},
      {R"({"Send":"PLAYER=1=\ude00=0"})", false},
      {R"({"Send":"PLAYER=1=\ud83d\u0041=0"})", false},
      {R"({"Send":"PLAYER=1=\x41=0"})", false},
      {R"({"Send":"PLAYER=1=\u12=0"})", false},
      {R"({"Send":"PLAYER=1=\u12G4=0"})", false},
      {R"({"Send":"PLAYER=1=x=0\"})", false},
      // Bytes that are no UTF-8, or characters that a string may not hold.
      {"{\"Send\":\"PLAYER=1=\xC0\xAF=0\"}", false},
      {"{\"Send\":\"PLAYER=1=\xE0\x80\xAF=0\"}", false},
      {"{\"Send\":\"PLAYER=1=\xED\xA0\x80=0\"}", false},
      {"{\"Send\":\"PLAYER=1=\xF4\x90\x80\x80=0\"}", false},
      {"{\"Send\":\"PLAYER=1=\xE4\xBD=0\"}", false},
      {"{\"Send\":\"PLAYER=1=\x80=0\"}", false},
      {"{\"Send\":\"PLAYER=1=\xFF=0\"}", false},
      {"{\"Send\":\"PLAYER=1=\x01=0\"}", false},
      {"{\"Send\":\"PLAYER=1=\n=0\"}", false},
      // Malformed values beside the text.
      {R"({"a":01,"Send":"PLAYER=1=x=0"})", false},
      {R"({"a":1.,"Send":"PLAYER=1=x=0"})", false},
      {R"({"a":.5,"Send":"PLAYER=1=x=0"})", false},
      {R"({"a":-,"Send":"PLAYER=1=x=0"})", false},
      {R"({"a":1e,"Send":"PLAYER=1=x=0"})", false},
      {R"({"a":+1,"Send":"PLAYER=1=x=0"})", false},
      {R"({"a":tru,"Send":"PLAYER=1=x=0"})", false},
      {R"({"a":True,"Send":"PLAYER=1=x=0"})", false},
      {R"({"a":[],"Send":"PLAYER=1=x=0"})", false},
      {R"({"a":{},"Send":"PLAYER=1=x=0"})", false},
      // Malformed tables.
      {R"({"Send":"PLAYER=1=x=0",})", false},
      {R"({,"Send":"PLAYER=1=x=0"})", false},
      {R"({"a":1 "Send":"PLAYER=1=x=0"})", false},
      {R"({"Send" "PLAYER=1=x=0"})", false},
      {R"({Send:"PLAYER=1=x=0"})", false},
      {R"({"Send":"PLAYER=1=x=0"}x)", false},
      {R"({"Send":"PLAYER=1=x=0"}{})", false},
      {R"({"Send":"PLAYER=1=x=0")", false},
      {R"(["PLAYER=1=x=0"])", false},
      {R"("PLAYER=1=x=0")", false},
      {R"({"send":"PLAYER=1=x=0"})", false},
      {R"({"Send":7})", false},
      {"{}", false},
      {"", false},
  };
  const auto exchange = [&](std::string_view body) {
    const RawClient client(server.port());
    client.Send(RunningStandIn::CallRequest(server.settings, "AllRead", body));
    const std::string reply = client.Receive(5s);
    const size_t head = std::min(reply.find("\r\n\r\n") + 4, reply.size());
    return std::pair(reply.substr(0, 12), reply.substr(head));
  };
  for (const auto& [written, valid] : cases) {
    const std::string body = ReplaceAll(written, "PLAYER", player);
    // As a JSON reader takes it.
    const auto table = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
    const bool flat = table.is_object() && std::ranges::none_of(table, [](const nlohmann::json& value) {
                        return value.is_structured();
                      });
    ASSERT_EQ(flat && table.contains("Send") && table["Send"].is_string(), valid) << written;
    const auto [status, content] = exchange(body);
    if (!valid) {
      EXPECT_EQ(status, "HTTP/1.1 400") << written;
      continue;
    }
    // Answered as the same text written plainly.
    const std::string text = table["Send"];
    const auto [plainStatus, plainContent] = exchange(nlohmann::json{{"Send", text}}.dump());
    EXPECT_EQ(status, "HTTP/1.1 200") << written;
    EXPECT_EQ(content, plainContent) << written;
    const auto reply = nlohmann::json::parse(content, nullptr, /*allow_exceptions=*/false);
    ASSERT_TRUE(reply.contains("n0")) << written;
    EXPECT_THAT(reply["n0"].get<std::string>(), EndsWith(fmt::format("*{}#0", Split(text, "=")[2])))
        << written;
  }
}

}  // namespace
}  // namespace veyloran
