/*
 * Tests how mail leaves and enters the mailbox. Expiry and claiming both hand out attachments
 * before removing the mails, and must save heroes, frames and experience as well as plain items. A
 * delivery from the server is accepted only if its mails and counters all parse.
 */
#include <gtest/gtest.h>

#include "hub/all_inter_gain.h"
#include "social/mailbox/mailbox_panel.h"
#include "social/mailbox/mailbox_rules.h"
#include "support/test_game.h"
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
  // A mail is still valid at its exact expiry time and lapses one second later. The lapsed mail
  // pays its attachments, and the other two stay.
  EXPECT_TRUE(ReceiveMailboxTime(player, kTestMorning).empty());
  EXPECT_EQ(ReceiveMailboxTime(player, kTestMorning + Seconds(1)).ToString(), "8_0_3*1%4_2*5000");
  EXPECT_TRUE(player.IsHaveRole({0, 3}));
  EXPECT_EQ(player.data.Mails.size(), 2U);
  EXPECT_TRUE(player.IsSaved());

  EXPECT_EQ(ReceiveMailboxReceive(player)->ToString(), "5_4*1");
  EXPECT_TRUE(player.IsHaveFrame(4));
  // The claim also removes 空, which had nothing attached and could not be claimed alone.
  EXPECT_TRUE(player.data.Mails.empty());
  EXPECT_TRUE(player.IsSaved());
}

TEST(SocialMailbox, OnlyASoundDeliveryAddsMailsAndCounters) {
  TestGame game;
  ASSERT_TRUE(game.Play("enter\n click 邮件\n click 一键领取删除\n back"));
  auto& mailbox = *game.hub().AllGain.Find<MailboxSwitch>();
  const std::string mails = "甲,一,-1,2030/01/01 00:00:00^乙,二,0_0*5,2030/01/01 00:00:00";
  for (const std::string& reply : {"1#" + mails, "1#" + mails + "#x#1", std::string("1#-1#4#5")})
    mailbox.ReceiveMailboxInfor2(ReplyFields(reply));
  EXPECT_TRUE(game.data().Mails.empty());

  mailbox.ReceiveMailboxInfor2(ReplyFields("1#" + mails + "#4#5"));
  EXPECT_EQ(game.data().AllMBNum3, 5);
  // The last mail delivered, 乙, is shown at the top.
  EXPECT_TRUE(
      game.Play("expect-shown /mail/dot\n click 邮件\n expect-text /envelopes/0/label 乙\n click 甲\n expect "
                "无附件\n expect-saved"));
}

}  // namespace
}  // namespace veyloran::social
