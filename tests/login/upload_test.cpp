/*
 * Checks how a record is uploaded in parts: against a running server, with hand-written replies,
 * and through the game's screen. The caller asks Next for a command, sends it and hands the reply
 * to Receive together with the command's ticket. RecordUpload remembers between these calls which
 * part is due and which ticket still counts.
 */
#include <gmock/gmock.h>

#include "login/rules/record_upload.h"
#include "platform/base/text.h"
#include "record/new_player.h"
#include "record/save/record_string.h"
#include "support/running_stand_in.h"
#include "support/scripted_server.h"
#include "support/test_game.h"

namespace veyloran::login {
namespace {

using enum RecordUpload::Progress;

TEST(RecordUpload, ThePartsMakeTheRecordStringAndTheBackendAcceptsThem) {
  RunningStandIn server;
  const std::string playerId = server.NewPlayer();
  MainDataSave record = NewPlayer();
  const std::string whole = RecordString(record);
  // The whole string is taken before this change, so the joined parts must come out as if
  // ExGiftAdNum had not been touched.
  record.ExGiftAdNum = 4;
  RecordUpload upload;
  std::vector<std::string> texts;
  for (int part = 0; part < RecordUpload::kParts; ++part) {
    const auto command = *upload.Next(record);
    texts.emplace_back(Split(command.content, "=")[1]);
    const ReplyFields reply(
        server.Call("AllFun", fmt::format("UpLoadFun={}={}={}", playerId, command.part, command.content)));
    ASSERT_EQ(upload.Receive(command.ticket, reply, record), part < 4 ? MoreToSend : Complete);
  }
  EXPECT_EQ(Join(texts, "￥"), whole);
  EXPECT_EQ(record.UpLoadN, 2);
}

TEST(RecordUpload, ResumesAtAFailedPartAndIgnoresOvertakenReplies) {
  MainDataSave record = NewPlayer();
  record.UpLoadN = 1;
  RecordUpload upload;
  const auto answer = [&](const char* code) {
    return upload.Receive(upload.Next(record)->ticket, ReplyFields(code), record);
  };
  // The lambda calls Next once more, which gives the same part a newer ticket, so a reply to this
  // one no longer counts.
  const int sentTwice = upload.Next(record)->ticket;
  answer("1");
  EXPECT_EQ(upload.Receive(sentTwice, ReplyFields("1"), record), Overtaken);
  EXPECT_EQ(answer("0"), Refused);
  EXPECT_EQ(upload.Next(record)->part, 1);
  for (int part = 1; part < 4; ++part) answer("1");
  EXPECT_EQ(answer("1"), Complete);
  EXPECT_EQ(upload.Receive(sentTwice, ReplyFields("1"), record), Overtaken);
  // The upload that just finished used up the single UpLoadN the record began with.
  EXPECT_EQ(upload.Next(record).refusal(), "今日上传次数已用完");
}

TEST(RecordUpload, ABusyBackendKeepsTheWaitPanelUntilFiveSecondsAfterItsReply) {
  ScriptedServer backend;
  TestGame game({.settings = backend.settings(), .skipLogin = true});
  ASSERT_TRUE(game.Play("enter\n set MainCont0/MainIn/UpLoadN 1\n click 上传"));
  backend.QueueReply("-520");
  // The reply comes late in its second, so that a clock of whole seconds would hide the panel 4.1 s on.
  EXPECT_TRUE(game.Play(R"(clock "2027/06/09 14:30:15"
      wait 0.9
      click 确定
      wait 4.5
      expect-shown /WaitInfor
      wait 0.6
      expect-hidden /WaitInfor)"));
  // One command in all: the busy reply leads neither to a repeat nor to the next part.
  EXPECT_EQ(backend.commands().size(), 1);
}

}  // namespace
}  // namespace veyloran::login
