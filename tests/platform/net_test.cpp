/*
 * Tests the way from a server's raw answer to the game's callbacks: parsing the returned table,
 * reading its fields, choosing the step by result code, and downloading files. The link tests talk
 * to a scripted server that plays back queued replies or raw bytes and records the requests it
 * got. Calls run as jobs, so their effects are checked after Jobs::Finish() has delivered the
 * completions.
 */
#include <gmock/gmock.h>

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/net/client_socket.h"
#include "platform/net/download_client.h"
#include "support/scripted_server.h"
#include "support/waiting.h"

namespace veyloran {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

TEST(ParseReturn, OrdersValuesByThePositionInTheirKeys) {
  // The position is the number after the first n, whatever stands before it: an2 is 2, and zn1n9
  // is 1 with the rest ignored. A bare number is handed on as text.
  const auto reply = ParseReturn(R"({"an2": "c", "n0": "1#x", "zn1n9": 7})");
  ASSERT_TRUE(reply);
  EXPECT_THAT(reply->values, ElementsAre("1#x", "7", "c"));
}

TEST(ParseReturn, RefusesGarbledTables) {
  // Besides broken JSON, positions must start at 0 and have no gap, no repeat and no negative, or
  // a field would silently be taken for its neighbour.
  for (const char* garbled : {"", "[1]", "{}", R"({"n0": "1")", R"({"n1": "1"})", R"({"n0": "1", "n2": ""})",
                              R"({"n0": "1", "n-1": ""})", R"({"x": "1"})", R"({"n1": "a", "an1": "b"})"}) {
    EXPECT_FALSE(ParseReturn(garbled)) << garbled;
  }
  // Brackets that match, but nested so deeply that a parser recursing without a limit would
  // exhaust the stack.
  const std::string deep(200'000, '[');
  EXPECT_FALSE(ParseReturn(R"({"n1":)" + deep + std::string(deep.size(), ']') + "}"));
}

TEST(ReplyFields, OneBadReadingSpoilsTheWholeReply) {
  const std::string text = "1#4,-1#undefined#x";
  const ReplyFields reply(text);
  EXPECT_THAT(reply.Expect(4).Nested(1, ",").Numbers(-1, 4), ElementsAre(4, -1));
  // The word undefined counts as absent, just like an index past the end, and asking does not
  // spoil the reply.
  EXPECT_FALSE(reply.Has(2) || reply.Has(9));
  EXPECT_TRUE(reply.sound());

  // A bad reading still returns a harmless value, such as an empty text, 0 or the lower bound, so
  // callers may read on and check sound() once at the end. The last case spoils a nested part, and
  // the fault must reach the reply it came from.
  const std::function<void(const ReplyFields&)> badReadings[] = {
      [](const auto& fields) { fields.Expect(3); },
      [](const auto& fields) { EXPECT_EQ(fields.Text(4), ""); },
      [](const auto& fields) { EXPECT_EQ(fields.Number(3), 0); },
      [](const auto& fields) { EXPECT_EQ(fields.Number(0, 2, 5), 2); },
      [](const auto& fields) { fields.Nested(1, ",").Numbers(0, 4); },
  };
  for (const auto& read : badReadings) {
    const ReplyFields spoilt(text);
    read(spoilt);
    EXPECT_FALSE(spoilt.sound());
  }
}

class ServerLink : public testing::Test {
 protected:
  /// Sends one command and tells what happened, in order.
  std::string Exchange() {
    std::vector<std::string> events;
    ClientSocket link(jobs, settings,
                      {[&](Seconds time) { events.push_back(fmt::format("wait{}", time.count())); },
                       [&] { events.emplace_back("hide"); },
                       [&](int step) { events.push_back(fmt::format("{:+}", step)); }});
    link.SendPar(
        "UnionFun=SECRETID=1=", [&](const ReplyFields& reply) { events.push_back(Join(reply.all(), "|")); },
        [&] { events.emplace_back("refused"); });
    // The callbacks hold references to the local events, so they have to run before the list is
    // joined and goes out of scope.
    jobs.Finish();
    return Join(events, " ");
  }

  ScriptedServer server;
  // Built from the server, which therefore has to be declared first.
  Settings settings = server.settings();
  Jobs jobs;
  LogCapture log;
};

TEST_F(ServerLink, TheResultCodeChoosesTheStep) {
  // Result 1 hands the fields to the first step and a negative one takes the refusal step, with a
  // further wait notice for -520. A result that is no number reaches neither.
  const std::pair<const char*, const char*> cases[] = {
      {"1#name#undefined", "wait5 +1 hide 1|name|undefined -1"},
      {"-3", "wait5 +1 hide refused"},
      {"-520", "wait5 +1 hide wait5 refused"},
      {"one#name", "wait5 +1 hide -1"},
  };
  for (const auto& [reply, events] : cases) {
    server.QueueReply(reply);
    EXPECT_EQ(Exchange(), events);
  }
}

TEST_F(ServerLink, SendsTheChannelsKeysAndLogsNoPlayerId) {
  // The key is numbered the other way round from the type: main type 1 sends key 0, and type 0
  // sends key 1.
  for (const auto& [type, channel] : {std::pair{1, "0"}, {0, "1"}}) {
    settings.Set("backend.main_type", type);
    server.QueueReply("1");
    Exchange();
    EXPECT_THAT(server.requests().back(), StartsWith("POST /functions/AllFun "));
    EXPECT_THAT(server.requests().back(),
                HasSubstr(settings.Text(std::string("backend.rest_key") + channel)));
    EXPECT_EQ(server.commands().back(), "UnionFun=SECRETID=1=");
    EXPECT_THAT(log.Take(), ElementsAre("发送服务器: UnionFun=1====AllFun", R"(返回对象为： {"n0":"1"})"));
  }
}

TEST_F(ServerLink, AFailedCallReachesNeitherStep) {
  // Stands at the target of the redirect below and must stay without requests, as following it
  // would carry the call to another server.
  const ScriptedServer elsewhere;
  const auto expectFailure = [&](std::string_view reason) {
    EXPECT_EQ(Exchange(), "wait5 +1 hide -1");
    EXPECT_THAT(log.Take().back(), AllOf(StartsWith("调用失败, 失败原因为： "), HasSubstr(reason)));
  };
  server.QueueBody("<html>");
  expectFailure("no table");
  // Promises 99 bytes and sends 10, so the answer is refused although the part that came is a
  // complete table.
  server.QueueBytes("HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n{\"n0\":\"1\"}");
  expectFailure("failed");
  server.QueueBytes("HTTP/1.1 307 Moved\r\nContent-Length: 0\r\nLocation: " + elsewhere.url() + "\r\n\r\n");
  expectFailure("status 307");
  EXPECT_THAT(elsewhere.requests(), IsEmpty());
  // Nothing is queued from here on, so the call ends by its time limit.
  settings.Set("backend.time_limit", 1);
  expectFailure("no answer in time");
  settings.Set("backend.url", "http://127.0.0.1:1/");
  expectFailure("failed");
}

TEST_F(ServerLink, QuittingDoesNotWaitForASilentServer) {
  // Time limits far beyond the bound, which is itself far beyond what quitting takes even on a busy machine.
  settings.Set("backend.time_limit", 300);
  settings.Set("download.time_limit", 300);
  std::chrono::steady_clock::time_point quit;
  {
    BackendClient backend(jobs, settings, 0);
    DownloadClient download(jobs, settings);
    backend.Call("AllRead", "id=1=2", [](const auto&) { FAIL(); });
    download.FetchText("BB0.text", 10, [](const auto&) { FAIL(); });
    // Both calls must be under way before the clients are destroyed, or the test would time
    // nothing. The clock is read as the last step in the block, so the destructors and Finish()
    // both count.
    ASSERT_TRUE(WaitFor([&] { return server.requests().size() == 2; }));
    quit = std::chrono::steady_clock::now();
  }
  jobs.Finish();
  EXPECT_LT(std::chrono::steady_clock::now() - quit, kGenerousDeadline);
}

TEST_F(ServerLink, ADownloadGetsItsNameOnlyWhenItIsWhole) {
  const TemporaryFolder folder;
  DownloadClient download(jobs, settings);
  const auto fetch = [&] {
    bool stored = false;
    download.FetchFile("cj0", folder.path() / "cj0", [&](const auto& size) { stored = bool(size); });
    jobs.Finish();
    return stored;
  };
  // Cut off after 3 of 9 bytes, sent without a length so that its end cannot be told from a broken
  // connection, refused by status, and no HTTP at all. The folder must stay empty, so no interim
  // file may remain either.
  for (const char* broken :
       {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut", "HTTP/1.1 200 OK\r\n\r\nendless",
        "HTTP/1.1 401 No\r\nContent-Length: 2\r\n\r\nno", "garbage"}) {
    server.QueueBytes(broken);
    EXPECT_FALSE(fetch()) << broken;
    EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << broken;
  }
  server.QueueBody("package");
  EXPECT_TRUE(fetch());
  EXPECT_EQ(*ReadFile(folder.path() / "cj0"), "package");
  EXPECT_THAT(server.requests().back(),
              AllOf(StartsWith("GET /ABCs/cj0 "), HasSubstr("Authorization: Basic ")));
}

}  // namespace
}  // namespace veyloran
