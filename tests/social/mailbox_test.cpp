#include <gtest/gtest.h>

#include "social/mailbox/mailbox_rules.h"
#include "support/test_player.h"

namespace veyloran::social {
namespace {

TEST(SocialMailbox, ExpiryAndClaimGrantAndSaveHeroesFramesAndExperienceToo) {
  TestPlayer player;
  player.XMLFun.MBRemove();
  player.XMLFun.MBAddData3({"空", "", {}, kTestMorning + Days(9)});
  EXPECT_EQ(ReceiveMailboxReceive(player).refusal(), "无道具可领取");

  player.XMLFun.MBAddData3({"旧", "", PropList::Of("8_0_3*1%4_2*5000"), kTestMorning});
  player.XMLFun.MBAddData3({"新", "", PropList::Of("5_4*1"), kTestMorning + Days(1)});
  EXPECT_TRUE(ReceiveMailboxTime(player, kTestMorning).empty());
  EXPECT_EQ(ReceiveMailboxTime(player, kTestMorning + Seconds(1)).ToString(), "8_0_3*1%4_2*5000");
  EXPECT_TRUE(player.IsHaveRole({0, 3}));
  EXPECT_EQ(player.data.Mails.size(), 2U);
  EXPECT_TRUE(player.IsSaved());

  EXPECT_EQ(ReceiveMailboxReceive(player)->ToString(), "5_4*1");
  EXPECT_TRUE(player.IsHaveFrame(4));
  EXPECT_TRUE(player.data.Mails.empty());
  EXPECT_TRUE(player.IsSaved());
}

}  // namespace
}  // namespace veyloran::social
