/*
 * Covers the player's profile, achievements and badges. Server replies to a profile change are
 * checked for refusals that leave the data untouched, and the two progress systems for what each
 * step pays and when they stop. Reading back a reloaded player or asking IsSaved confirms that the
 * result was written.
 */
#include <gtest/gtest.h>

#include "social/player_info/honour_rules.h"
#include "social/player_info/profile_rules.h"
#include "support/test_player.h"

namespace veyloran::social {
namespace {

TEST(SocialProfile, RefusedAndGarbledRepliesChangeNothing) {
  TestPlayer player;
  player.Give("0_0*500");
  const MainDataSave before = player.data;
  const std::pair<const char*, const char*> cases[] = {{"1#1#0", "已经有相同名字"},
                                                       {"1#1#2", "名字不符合规定"},
                                                       {"1#1#1", ""},
                                                       {"1#4", ""},
                                                       {"1", ""},
                                                       {"1#3#3", ""}};
  for (const auto& [reply, tip] : cases)
    EXPECT_EQ(ReceivePlayerModify(player, ReplyFields(reply), "x").refusal(), tip);
  // Gives a message as its value rather than a refusal, yet changes nothing: the level of 20 is
  // still to be reached.
  EXPECT_EQ(*ReceivePlayerModify(player, ReplyFields("1#3#4#20"), "x"), "需要等级大于等于: 20级");
  EXPECT_EQ(ReceivePlayerFrame(player, 3).refusal(), "未拥有该头像边框");
  EXPECT_TRUE(player.data == before);

  EXPECT_EQ(*ReceivePlayerModify(player, ReplyFields("1#3#3#礼包,谢谢,0_0*5,2030/01/01 00:00:00"), "x"),
            "兑换成功");
  EXPECT_EQ(player.Reloaded().Mails.back().title, "礼包");
}

TEST(SocialAchievements, EachStagePaysOnceFromOneGrowingCounter) {
  TestPlayer player;
  // Adds to a counter that claims do not reduce. At 45 the first stage pays, and the next waits
  // for 65.
  player.AchieveTask(Achievement::DailyTasks, 45);
  EXPECT_EQ(ReceivePlayerAchi(player, 3)->ToString(), "0_0*50%0_5*200");
  EXPECT_EQ(ReceivePlayerAchi(player, 3).refusal(), "成就未达成");
  EXPECT_EQ(AchievementStageOf(player.data, 3).text, "每日任务65个");

  player.AchieveTask(Achievement::DailyTasks, 9999);
  for (int stage = 2; stage <= 7; ++stage) EXPECT_TRUE(ReceivePlayerAchi(player, 3));
  EXPECT_FALSE(ReceivePlayerAchi(player, 3));
  // After the seventh and last stage is paid, the last target stays on show instead of an index
  // past the end.
  EXPECT_EQ(AchievementStageOf(player.data, 3).target, 750);
  EXPECT_TRUE(player.IsSaved());
}

TEST(SocialBadges, TheFirstLevelGivesTheBaseAndLaterOnesTheGrowthAndThePowerIsSaved) {
  TestPlayer player;
  player.Give("2_4_7*89");
  const auto critRate = [&] { return player.data.Hero({0, 0}).Total(Attribute::CritRate); };
  const double before = critRate();
  ASSERT_TRUE(ReceivePlayerBadge(player, 7));
  // The first level brings the base of 1.3 and the second adds the growth of 0.5, making 1.8. A
  // tolerance is used because these are floating-point sums.
  EXPECT_NEAR(critRate() - before, 1.3, 1e-4);
  ASSERT_TRUE(ReceivePlayerBadge(player, 7));
  EXPECT_NEAR(critRate() - before, 1.8, 1e-4);
  EXPECT_EQ(BadgeTotals(player.data)[Attribute::Attack], 440);
  EXPECT_EQ(ReceivePlayerBadge(player, 7).refusal(), "徽章碎片不足");
  EXPECT_TRUE(player.IsSaved());

  // Fragments ran short just before, so the tip shows that the level limit is tested first.
  player.data.BadgeGrade[7] = 30;
  EXPECT_EQ(ReceivePlayerBadge(player, 7).refusal(), "徽章已满级");
}

}  // namespace
}  // namespace veyloran::social
