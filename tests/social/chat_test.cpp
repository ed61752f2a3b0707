/*
 * Checks chat at two levels: a ChatRoom called directly, with requests and replies as plain
 * strings, and whole games driven by scripted clicks against a backend. The lines held for a page
 * steer its requests: the newest sequence number asks for later lines, the oldest for earlier
 * ones. A bad reply must leave saved data and history alone and still free the room for the next
 * post.
 */
#include <gtest/gtest.h>

#include "platform/base/text.h"
#include "social/chat/chat_rules.h"
#include "support/running_stand_in.h"
#include "support/scripted_server.h"
#include "support/test_game.h"
#include "support/test_player.h"

namespace veyloran::social {
namespace {

// Builds one line as the server sends it, with the sequence number in the seventh field and the
// text last. Lines of one reply are joined by commas.
std::string Line(int sequence, std::string_view text = "好") {
  return fmt::format("0_0_0_0_甲_id_{}_{}", sequence, text);
}

TEST(SocialChat, OnlyAWholeNumberOfThePickerIsAnEmoticon) {
  EXPECT_EQ(EmoticonOf("!23"), 23);
  for (const char* text : {"!24", "!1a", "!-1", "!", "7", "!99999999999"})
    EXPECT_FALSE(EmoticonOf(text)) << text;
}

TEST(SocialChat, PostsAreGatedPacedAndOneAtATime) {
  TestPlayer player;
  ChatRoom room(player);
  player.data.MainGrade = 29;
  EXPECT_EQ(room.SendChatWorld(0, "好").refusal(), "聊天 需等级达到30级");
  player.data.MainGrade = 30;
  EXPECT_EQ(*room.SendChatWorld(1, "好"), "1=好=-1");
  // The post above is still unanswered, so this one is refused with an empty tip. Once the reply
  // is in, the refusal names the ten-second gap instead.
  EXPECT_EQ(room.SendChatWorld(1, "好").refusal(), "");
  room.ReceiveChatReceive(ReplyFields("1#1#" + Line(7)));
  EXPECT_EQ(player.data.DayTaskNum[4], 0);
  EXPECT_EQ(room.SendChatWorld(1, "好").refusal(), "发送消息需间隔10秒");
  EXPECT_FALSE(room.SendChatNew(1));
  player.Wait(Minutes(1));
  EXPECT_EQ(room.SendChatNew(1), "1=7");
  room.ReceiveChatReceive(ReplyFields("1#0#-1"));
  EXPECT_EQ(player.data.DayTaskNum[4], 1);
}

TEST(SocialChat, BrokenAndRepeatedLinesAreSkippedAndAPageKeepsFortyNine) {
  TestPlayer player;
  ChatRoom room(player);
  const auto& lines = player.data.ChatHistory[0];
  room.ReceiveChatReceive(
      ReplyFields("1#0#" + Line(1, "逗,号") + ",0_0_0_0_甲_id_x_坏," + Line(1) + "," + Line(2)));
  ASSERT_EQ(lines.size(), 2U);
  for (int sequence = 3; sequence <= 60; ++sequence)
    room.ReceiveChatReceive(ReplyFields("1#0#" + Line(sequence)));
  EXPECT_EQ(lines.size(), 49U);
  // Sixty distinct lines came in and 49 stay, 12 to 60, so the request for older ones starts from
  // 12.
  EXPECT_EQ(room.SendChatHistor(0), "0=12");
  room.ReceiveChatHistor(ReplyFields("1#0#-1"));
  EXPECT_FALSE(room.SendChatHistor(0));
}

TEST(SocialChat, NoBadReplyChangesAnythingOrBlocksTheNextPost) {
  ScriptedServer backend;
  TestGame game({.settings = backend.settings(), .skipLogin = true});
  backend.QueueReply("1#0#-1");
  ASSERT_TRUE(game.Play("enter\n set MainCont0/MainIn/MainGrade 30\n click 聊天\n wait 1"));
  const MainDataSave before = game.data();
  const std::vector<std::string> replies{"1", "1#2#" + Line(1), "1#-1#-1", "1#x#-1", "1#0#-1#more", "-3", "x",
                                         ""};
  for (const std::string& reply : replies) {
    // The empty entry stands for raw bytes in place of a framed reply. Waiting 11 seconds clears
    // the ten-second gap, so a refused post could come only from the bad reply.
    reply.empty() ? backend.QueueBytes("hung up") : backend.QueueReply(reply);
    ASSERT_TRUE(game.Play("click /input\n type 好\n click 发送\n wait 11")) << reply;
  }
  EXPECT_TRUE(game.data().Saved() == before.Saved());
  EXPECT_TRUE(game.data().ChatHistory == before.ChatHistory);
  backend.QueueReply("1#0#" + Line(1, "通了"));
  EXPECT_TRUE(game.Play("click /input\n type 好\n click 发送\n expect 通了"));
  // One request on opening the chat, one for each bad reply and the last post: nothing is sent
  // twice.
  EXPECT_EQ(backend.commands().size(), replies.size() + 2);
}

TEST(SocialChat, TwoGamesOnOneStandInReadEachOther) {
  const RunningStandIn backend;
  Settings settings;
  settings.Set("backend.url", backend.settings.Text("backend.url"));
  TestGame first({.settings = settings, .skipLogin = true});
  TestGame second({.settings = settings, .skipLogin = true});
  int account = 0;
  for (TestGame* game : {&first, &second}) {
    ASSERT_TRUE(game->Play("enter\n set MainCont0/MainIn/MainGrade 30"));
    game->data().TempId = backend.NewPlayer(account++);
  }
  first.data().OwnName = "云中君";
  first.data().VipGrade = 3;
  first.data().Frame = 4;
  first.data().HeadPor = {1, 2};
  // The typed half-width comma reaches the other game as a full-width one, because a plain comma
  // would split the line in a reply.
  ASSERT_TRUE(first.Play(
      "click 上传\n click 确定\n click 聊天\n wait 1\n click /input\n type 你好,道友\n click 发送"));
  ASSERT_TRUE(second.Play(
      "click 聊天\n wait 1\n expect 你好，道友\n expect 云中君\n expect Vip3\n click 表情\n click /keys/7"));
  const ChatLine& heard = second.data().ChatHistory[0].at(0);
  EXPECT_EQ(heard.frame, 4);
  EXPECT_EQ(heard.portrait.ToString(), "1_2");
  EXPECT_NE(heard.senderId, second.data().OwnID);

  // The wait of over a minute lets the first game poll again. The emoticon is stored as !7 but
  // must not be shown as that text.
  ASSERT_TRUE(first.Play("wait 61\n expect 侠客0002\n expect-not !7"));
  EXPECT_EQ(first.data().ChatHistory[0].at(0).senderId, first.data().OwnID);
  EXPECT_EQ(first.data().ChatHistory[0].at(1).text, "!7");

  first.JumpTo(SceneId::Main2);
  EXPECT_TRUE(first.Play("click 聊天\n expect 你好，道友")) << "a new scene draws the lines that are held";
}

}  // namespace
}  // namespace veyloran::social
