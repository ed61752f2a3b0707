/*
 * Feeds typed inputs and server replies to the login rules and compares the outcome with exact
 * tips, contents and flags. Most checks are plain calls that get the time as an argument, so they
 * do not depend on today's date. The link test instead runs requests through Jobs against a
 * scripted server, and finishes the jobs before it looks at the replies.
 */
#include <gmock/gmock.h>

#include "login/rules/identity.h"
#include "login/rules/login_link.h"
#include "platform/base/log.h"
#include "record/account_forms.h"
#include "support/scripted_server.h"

namespace veyloran::login {
namespace {

using enum AccountCommand;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(AccountForm, ChecksTheInputsOfItsMode) {
  const std::string_view badCredential = "请输入8到15位的数字,英文";
  const struct {
    // Account and password take 8 to 15 letters or digits, so 7 and 16 characters are refused. The
    // rows also fix the order of the checks: a bad phone is reported before unequal passwords. A
    // space makes the phone count as empty, while a trailing tab is sent on.
    AccountCommand mode;
    AccountInputs inputs;
    std::string_view contentOrTip;
  } cases[] = {
      {LogIn, {"abcd1234", "123456789012345"}, "abcd1234=123456789012345"},
      {LogIn, {"abcd123", "password1"}, badCredential},
      {LogIn, {"abcd1234", "1234567890123456"}, badCredential},
      {LogIn, {"abcd_1234", "password1"}, badCredential},
      {LogIn, {"abcd1234张", "password1"}, badCredential},
      {Register, {"abcd1234", "password1", "password1", "138 0013800"}, "手机号或验证码不得为空"},
      {Register, {"abcd1234", "password1", "password2", "12800138000"}, "手机号格式不正确"},
      {Register, {"abcd1234", "password1", "password2", "13800138000"}, "输入的俩次密码不相同"},
      {Register, {"abcd1234", "password1", "password1", "13800138000\t"}, "abcd1234=password1=13800138000\t"},
      {ChangePassword, {"abcd1234", "password1", "", "13800138000"}, "abcd1234=password1=13800138000="},
  };
  for (const auto& [mode, inputs, expected] : cases) {
    const auto content = AccountContent(mode, inputs);
    EXPECT_EQ(content ? *content : content.refusal(), expected);
  }
}

TEST(AccountForm, KnowsMobileNumbers) {
  for (const char* phone : {"13800138000", "17000000000", "19100000000", "19800000000"}) {
    EXPECT_TRUE(CheckPhone(phone)) << phone;
  }
  for (const char* phone :
       {"12800138000", "19200000000", "11800000000", "19,12345678", "1380013800", "138001380000"}) {
    EXPECT_FALSE(CheckPhone(phone)) << phone;
  }
}

TEST(AccountForm, AllowsOneSmsCodeAMinute) {
  const DateTime start(2027, 6, 9, 10);
  // This is input and result at once: the earliest time for the next code. A refusal leaves it
  // alone, so after the success at 0 s, 20 s still has 40 s to go and 60 s is free.
  DateTime next = start;
  EXPECT_EQ(RequestSmsCode("1 3", start, next).refusal(), "手机号不得为空");
  EXPECT_TRUE(RequestSmsCode("13", start, next));
  EXPECT_EQ(RequestSmsCode("13", start + Seconds(20), next).refusal(), "短信需要间隔: 40秒");
  EXPECT_TRUE(RequestSmsCode("13", start + Seconds(60), next));
}

TEST(AccountForm, TheSmsWaitCountsTheWholeSecondsLeft) {
  const DateTime second(2027, 6, 9, 14, 31, 2);
  // The fraction of the remaining time is dropped. Sent at 14:30:15.900, the wait ends at
  // 14:31:15.900; a press at 14:31:02.500 leaves 13.4 s, shown as 13.
  const struct {
    Milliseconds sentIn, pressedIn;  // where in their seconds the two presses fall
    std::string_view tip;
  } cases[] = {
      {Milliseconds(0), Milliseconds(500), "短信需要间隔: 12秒"},
      {Milliseconds(900), Milliseconds(500), "短信需要间隔: 13秒"},
      {Milliseconds(100), Milliseconds(100), "短信需要间隔: 13秒"},
      {Milliseconds(100), Milliseconds(101), "短信需要间隔: 12秒"},
  };
  for (const auto& [sentIn, pressedIn, tip] : cases) {
    DateTime next;
    ASSERT_TRUE(RequestSmsCode("13", DateTime(2027, 6, 9, 14, 30, 15) + sentIn, next));
    EXPECT_EQ(RequestSmsCode("13", second + pressedIn, next).refusal(), tip)
        << sentIn.count() << " " << pressedIn.count();
  }
}

TEST(AccountReplies, ALoginCountsOnlyWhenAllOfItIsSound) {
  const auto login = ParseLoginReply(ReplyFields("0#id#-1#-1#4#3,0,2"));
  ASSERT_TRUE(login);
  EXPECT_THAT(login->ownSlots, ElementsAre(0, 2, 3));
  EXPECT_FALSE(login->lastSlot || login->identityBound);
  EXPECT_EQ(AnswerTo(LogIn, ReplyFields("0#id#1#0#1#undefined")).tip, "登录成功");
  // One unsound field spoils the whole reply, be it an empty id, a missing sixth field or a slot
  // that is no number.
  for (const char* garbled : {"", "ok#id#1#0#1#", "0#id#1#0#1", "0##1#0#1#", "0#id#1#x#1#",
                              "0#id#1#0#2000000000#", "0#id#1#0#1#0,x", "202"}) {
    const AccountAnswer answer = AnswerTo(LogIn, ReplyFields(garbled));
    EXPECT_FALSE(answer.succeeded || !answer.tip.empty()) << garbled;
  }
}

TEST(LoginLink, LogsNothingTypedAndLeavesTheWaitPanelAfterAFailure) {
  ScriptedServer server;
  const Settings settings = server.settings();
  Jobs jobs;
  LogCapture log;
  Seconds waiting{0};
  LoginLink link(jobs, settings, {[&](Seconds time) { waiting = time; }, [&] { waiting = Seconds(0); }});
  std::vector<std::string> codes;
  const auto send = [&](AccountCommand command, std::optional<std::string_view> content) {
    link.ServerSendR0(command, content, [&](const ReplyFields& reply) { codes.push_back(reply.Text(0)); });
    jobs.Finish();
  };
  for (const char* reply : {"0#SECRETID#1#0#1#", "138", "-2"}) server.QueueReply(reply);
  send(LogIn, "account1=password1");
  send(SmsCode, "138");
  send(BindIdentity, std::nullopt);
  EXPECT_THAT(codes, ElementsAre("0", "138", "-2"));
  EXPECT_THAT(server.commands(), ElementsAre("0=account1=password1", "4=138", "3"));
  EXPECT_THAT(server.requests()[0], HasSubstr(settings.Text("backend.app_id0")));
  EXPECT_THAT(log.Take(),
              ElementsAre("发送服务器: CreateUser===0", "返回对象为： 0", "发送服务器: CreateUser===4",
                          "返回对象为： …", "发送服务器: CreateUser===3", "返回对象为： -2"));
  EXPECT_EQ(waiting, Seconds(0));

  // A body that is no reply never reaches the callback, so the count stays at 3 and the ten
  // seconds are not reset to 0.
  server.QueueBody("garbled");
  send(LogIn, "");
  EXPECT_EQ(codes.size(), 3);
  EXPECT_EQ(waiting, Seconds(10));
}

TEST(Identity, ChecksNameThenNumber) {
  const char* number = "990101199003151237";
  for (const char* name : {"张三", "张三丰张三"}) EXPECT_TRUE(CheckIdentity(name, number)) << name;
  // Two to five Chinese characters pass. The number is empty here, yet the refusal is about the
  // name, so the name is judged first.
  for (const char* name : {"", "张", "张三丰张三丰", "Zhang", "张 三", "　　"}) {
    EXPECT_EQ(CheckIdentity(name, "").refusal(), "认证失败 名字错误") << name;
  }
  for (const char* sound : {"11010519491231002X", "11010519491231002x"})
    EXPECT_TRUE(CheckIdentity("张三", sound));
  // The first has a wrong check digit: its weighted sum is 167, which leaves 2 modulo 11 and calls
  // for X. The others have 17 or 19 characters, or an X before the end.
  for (const char* wrong :
       {"110105194912310020", "99010119900315123", "9901011990031512370", "99010119900315X237"}) {
    EXPECT_EQ(CheckIdentity("张三", wrong).refusal(), "认证失败 身份证错误") << wrong;
  }
}

TEST(Identity, MinorsPlayOnWeekendNights) {
  // Only the years are subtracted: 2027 - 2011 = 16 is a minor even on 31 December, 2027 - 2010 =
  // 17 is not, even on 1 January.
  EXPECT_TRUE(IdMinor("990101201101010000", DateTime(2027, 12, 31)));
  EXPECT_FALSE(IdMinor("990101201012310000", DateTime(2027, 1, 1)));
  const auto june = [](int day, int hour, int minute) { return DateTime(2027, 6, day, hour, minute); };
  // 11 to 13 June 2027 run from Friday to Sunday; the 10th is a Thursday and the 14th a Monday.
  for (const DateTime open : {june(11, 22, 0), june(12, 23, 59), june(13, 22, 30)})
    EXPECT_TRUE(CheckMinorHours(open));
  for (const DateTime shut : {june(11, 21, 59), june(14, 23, 0), june(10, 22, 0)})
    EXPECT_FALSE(CheckMinorHours(shut));
}

}  // namespace
}  // namespace veyloran::login
