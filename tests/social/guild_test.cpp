#include <gtest/gtest.h>

#include "social/guild/entry_rules.h"
#include "social/guild/guild_rules.h"
#include "support/running_stand_in.h"
#include "support/scripted_random.h"
#include "support/scripted_server.h"
#include "support/test_game.h"
#include "support/test_player.h"

namespace veyloran::social {
namespace {

// Spends the difference between what is held and the wanted count, so a test can fix an exact
// stock without knowing what a new player starts with.
void Hold(TestPlayer& player, PropId id, std::int64_t count) {
  player.Spend({{id, player.ReadPropNum(id) - count}});
}

TEST(Guild, AnOfferingMultipliesItsRewardButNotItsPriceAndFinishesItsTask) {
  TestPlayer player;
  Hold(player, props::kCrystal, 100);
  Hold(player, props::kGold, 49'999);
  // Doubles the reward of an offering. The 100 crystal held must still pay for it in full, so the
  // price is 100 and not 200.
  player.data.AllRewardNum = 2;
  EXPECT_EQ(ReceiveConsecration(player, 0).refusal(), "金条不足");
  EXPECT_EQ(ReceiveConsecration(player, 2).refusal(), "水晶不足");
  // No offering has been made yet, so the task has nothing to pay. The same call succeeds once,
  // after the offering below.
  EXPECT_FALSE(ReceiveUnionTask(player, 0));

  EXPECT_EQ(ReceiveConsecration(player, 1)->ToString(), "0_4*1200%0_1*100000");
  EXPECT_EQ(player.ReadPropNum(props::kCrystal), 0);
  player.data.AllRewardNum = 1;
  EXPECT_EQ(ReceiveUnionTask(player, 0)->ToString(), "0_1*20000%0_4*300");
  EXPECT_FALSE(ReceiveUnionTask(player, 0));
  // The task is counted already, so this offering must save by itself.
  EXPECT_TRUE(ReceiveConsecration(player, 0));
  EXPECT_FALSE(ReceiveConsecration(player, 0));
  EXPECT_TRUE(player.IsSaved());
}

TEST(Guild, ASecretArtStrengthensTheHeroesAndSavesTheTotalPower) {
  TestPlayer player;
  // One level below the top of 30, so a single upgrade reaches the limit. Coins and gold are each
  // one short, and the coins are told first.
  player.data.StarGrade[3] = 29;
  Hold(player, props::kGold, 99'999);
  Hold(player, props::kUnionCoin, 4999);
  EXPECT_EQ(StarUpGrade(player, 3).refusal(), "联盟币不足");
  player.Give("0_4*1");
  EXPECT_EQ(StarUpGrade(player, 3).refusal(), "金条不足");
  player.Give("0_1*1");

  const double accuracy = player.data.Hero({}).Total(Attribute::Accuracy);
  const auto power = player.data.MaxCombateValue();
  EXPECT_TRUE(StarUpGrade(player, 3));
  EXPECT_EQ(player.data.Hero({}).Total(Attribute::Accuracy), accuracy + 1);
  // Reads the power back from the save, so the total must be worked out again before the write and
  // not just in memory.
  EXPECT_EQ(player.Reloaded().MaxCombateValue(), power + 1000);
  EXPECT_EQ(player.ReadPropNum(props::kGold), 0);
  EXPECT_EQ(StarUpGrade(player, 3).refusal(), "等级已满");
  EXPECT_TRUE(player.IsSaved());
}

TEST(Guild, LostBossFightsCountAndOnlyAMemberMayFight) {
  TestPlayer player;
  for (int fight = 0; fight < 5; ++fight) {
    EXPECT_TRUE(CanFightGuildBoss(player.data));
    // The damage of a lost fight is added up, five times 1000.5 making 5002.5, but no reward is
    // paid. The task counter still ends at 1 after five fights.
    EXPECT_TRUE(ReceiveUnionBossC(player, {.victory = false, .damage = 1000.5}).empty());
  }
  EXPECT_FALSE(CanFightGuildBoss(player.data));
  EXPECT_EQ(player.data.UnionBossBlood, 5002.5);
  EXPECT_EQ(player.data.UnionTask[4], 1);
  EXPECT_TRUE(player.IsSaved());
  // The day's fights are used up as well, so this tip shows that membership is checked before the
  // count.
  player.data.IsHaveUnion = -1;
  EXPECT_EQ(CanFightGuildBoss(player.data).refusal(), "暂未加入联盟");
}

TEST(Guild, TheDaysOneWishBringsUpToEightFragments) {
  // Fixes the draw: with this 6 the wish brings eight fragments, the most it can give.
  ScriptedRandom dice({6});
  TestPlayer player(dice);
  // An empty choice is refused, while HeroId{} is a real one, hero 0_0, whose fragments appear as
  // 2_0_0 below. The refusal does not use up the day's wish.
  EXPECT_EQ(ReceiveUnionWish(player, {}).refusal(), "请先选择许愿人物");
  EXPECT_EQ(ReceiveUnionWish(player, HeroId{})->ToString(), "0_4*500%0_1*10000%1_5*1%2_0_0*8");
  EXPECT_FALSE(ReceiveUnionWish(player, HeroId{}));
  EXPECT_TRUE(player.IsSaved());
}

TEST(GuildEntry, ARefusedOrMalformedReplyChangesNothing) {
  TestPlayer player;
  player.data.IsHaveUnion = -1;
  Hold(player, props::kCrystal, 199);
  // Six characters pass the length rule and fail on crystal, one short of 200. Seven fail on
  // length although crystal is short too, so length comes first. Characters count here, not bytes,
  // as these take three bytes each in UTF-8.
  EXPECT_EQ(CanFoundGuild(player, "一二三四五六").refusal(), "水晶不足");
  EXPECT_EQ(CanFoundGuild(player, "一二三四五六七").refusal(), "不能大于6个字符");
  player.Give("0_0*1");
  const MainDataSave before = player.data;

  // The last reply charges 150 twice: either part is covered by the 200 held but the sum of 300 is
  // not, so charges must be judged together.
  const std::pair<const char*, const char*> kCreateReplies[] = {{"1#-1", "已有相同名字"},
                                                                {"1#-2", "联盟数量已满无法创建"},
                                                                {"1", ""},
                                                                {"1#", ""},
                                                                {"1#0_0*-200#1", ""},
                                                                {"1#0_0*many", ""},
                                                                {"1#0_99*1", ""},
                                                                {"1#0_0*-150%0_0*-150", ""}};
  for (const auto& [reply, tip] : kCreateReplies)
    EXPECT_EQ(ReceiveCreateUnion(player, ReplyFields(reply)).refusal(), tip) << reply;
  const std::pair<const char*, const char*> kJoinReplies[] = {
      {"1#-1", "暂无该联盟"}, {"1#-2", "联盟繁忙中..."}, {"1", ""}, {"1#1#1", ""}};
  for (const auto& [reply, tip] : kJoinReplies)
    EXPECT_EQ(ReceiveJoinUnion(player, ReplyFields(reply)).refusal(), tip) << reply;
  EXPECT_TRUE(player.data == before);

  EXPECT_TRUE(ReceiveJoinUnion(player, ReplyFields("1#")));
  // Joining has already put the player in a guild, so an answer to an earlier founding must not
  // take the 200 crystal.
  EXPECT_FALSE(ReceiveCreateUnion(player, ReplyFields("1#0_0*-200"))) << "a late reply";
  EXPECT_TRUE(player.IsSaved());
}

TEST(GuildEntry, AFailedCallHoldsUpTheNextOnlyForItsWait) {
  ScriptedServer server;
  server.QueueBody("garbled");
  server.QueueReply("-3");
  server.QueueReply("1#1");
  TestGame game({.settings = server.settings(), .skipLogin = true});
  // The first click on 加入 meets the garbled body and the second falls within the wait, so one
  // command is sent in all.
  ASSERT_TRUE(game.Play(R"(enter
      set MainCont0/MainIn/MainGrade 25
      set MainCont1/Union/IsHaveUnion -1
      click 联盟
      click 四海同盟
      click 加入
      click 加入)"));
  EXPECT_EQ(server.commands().size(), 1U);
  // Past the wait, the first click gets -3 and the next gets 1#1 and joins, so a plain refusal
  // does not hold up the following call.
  EXPECT_TRUE(game.Play("wait 5.1\n click 加入\n click 加入\n expect-window A9\n expect-saved"));
}

TEST(GuildEntry, TheStandInKeepsAHundredDistinctNames) {
  RunningStandIn backend;
  const std::string id = backend.NewPlayer();
  const auto send = [&](const std::string& rest) {
    return backend.Call("AllFun", "UnionFun=" + id + "=" + rest);
  };
  EXPECT_EQ(send("1="), "1#-1");
  EXPECT_EQ(send("0="), "-1");
  // The quote mark is part of the name and must pass through the backend as ordinary text.
  for (int guild = 0; guild < 100; ++guild) ASSERT_EQ(send("0=盟'" + std::to_string(guild)), "1#0_0*-200");
  // A hundred guilds exist by now, so a taken name is reported ahead of the full list.
  EXPECT_EQ(send("0=盟'7"), "1#-1");
  EXPECT_EQ(send("0=新盟"), "1#-2");
  EXPECT_EQ(send("1="), "1#1");
}

}  // namespace
}  // namespace veyloran::social
