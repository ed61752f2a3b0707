/*
 * Checks how the modes build their enemies, what a battle hands back and what it pays, without
 * looking into the fight itself. The enemy tests fill a BattleSetup from a save and an encounter
 * and compare it as one line of text. Other tests run whole battles through ReceiveBattle, which
 * may also change the save, with seeded draws to keep them repeatable. The reward and ladder tests
 * call the computing functions alone.
 */
#include <gmock/gmock.h>

#include "battle/arena.h"
#include "battle/battle.h"
#include "battle/rewards.h"
#include "battle/sides.h"
#include "platform/base/text.h"
#include "record/new_player.h"
#include "support/scripted_random.h"

namespace veyloran::battle {
namespace {

using testing::MatchesRegex;

constexpr Seat kMiddle{Side::Enemy, kMiddleSlot};
const Formation kStarter{{HeroId{0, 0}}};

// The fixed look and HP show whether a chase copies them to its middle fighter: hero 0_7, skin 1,
// 1234 HP.
Fugitive Wanted(int quality, int grade) {
  return {.quality = quality, .grade = grade, .look = {{0, 7}, 1}, .hp = 1234};
}

/// Team, the middle fighter's numbers and looks, and the header.
std::string Described(const BattleSetup& setup) {
  const auto name = [&](Seat seat) {
    return setup.fighters[seat].hero ? setup.fighters[seat].hero->ToString() : "-";
  };
  const FighterSetup& middle = setup.fighters[kMiddle];
  const PlayerInfo& info = setup.OEInfor[Side::Enemy];
  // The fighter's level and the header's are both printed because they can differ, as on mountain
  // 14 with 10 and 52.
  return fmt::format("{} atk {}/{} hp {} spd {} t{} s{} l{} a{} | {} {} {}",
                     Join(SeatsOf(Side::Enemy), " ", name), RoundedText(middle.current[Stat::Attack], 1),
                     RoundedText(middle.base[Stat::Attack], 1), RoundedText(middle.hp, 1),
                     middle.current[Stat::Speed], middle.talent, middle.skin, middle.level, middle.awaken,
                     info.frame, info.level, info.name);
}

TEST(BattleModes, BuildTheirEnemies) {
  struct Case {
    Encounter encounter;
    int SavedRecord::*progress;
    int value;
    const char* expected;
  };
  using R = SavedRecord;
  // The adventure's level is checkpoint / 2 + 1 in whole numbers, so 9 gives 5 and 222 gives 112,
  // and its team runs on from hero 1_5 to 0_0. Arena rank 3000 gives (10000 - 3000) / 10 + 1 =
  // 701.
  const Case cases[] = {
      {mode::UnionBoss{}, &R::UnionBossState, 3,
       "- - 2_3 - - atk 12484/5804 hp 40000000 spd 60 t17 s0 l80 a0 | 5 80 紫龙"},
      {mode::WorldBoss{}, &R::MainGrade, 9,
       "- - 2_6 - - atk 6122/1123 hp 500000000 spd 50 t15 s0 l200 a0 | 3 200 世界斗龙"},
      {mode::Adventure{}, &R::AdvenCheckpoint, 0,
       "0_0 0_1 0_2 - - atk 251/155 hp 1138 spd 50 t1 s0 l1 a-1 | 0 1 隐刺刀皇"},
      {mode::Adventure{}, &R::AdvenCheckpoint, 9,
       "0_9 0_10 0_11 0_12 - atk 1331/371 hp 4288 spd 50 t1 s0 l5 a-1 | 9 5 新月魔女"},
      {mode::Adventure{}, &R::AdvenCheckpoint, 222,
       "1_4 1_5 0_0 0_1 0_2 atk 26891/5483 hp 78838 spd 50 t17 s2 l112 a1 | 22 112 冒险者"},
      {mode::Mountain{}, &R::TTSChallCheck, 0,
       "0_0 0_2 0_3 0_5 0_6 atk 4260/2311.2 hp 11580 spd 71 t1 s2 l10 a-1 | 0 10 唯心女拳"},
      {mode::Mountain{}, &R::TTSChallCheck, 14,
       "0_15 0_17 0_22 0_14 1_4 atk 14200/7704 hp 38600 spd 85 t17 s2 l10 a1 | 14 52 晶锤骑士"},
      {mode::Arena{}, &R::PKNowRanking, 10000,
       "0_0 0_1 0_3 0_6 0_10 atk 111/55.5 hp 888 spd 50 t1 s2 l1 a0 | 0 1 唯心女拳"},
      {mode::Arena{}, &R::PKNowRanking, 3000,
       "0_24 0_25 0_1 0_4 1_4 atk 350146/175090.5 hp 1050888 spd 85 t11 s2 l701 a7 | 0 701 邪刀流"},
      {mode::Chase{Wanted(3, 2)}, &R::MainGrade, 9,
       "- - 0_7 - - atk 11840/5440 hp 1234 spd 50 t17 s1 l20 a1 | 13 20 会海大神"},
      {mode::Pagoda{}, &R::PgdCheck, 25,
       "0_25 0_1 0_3 0_5 0_7 atk 33120/8160 hp 82150 spd 50 t11 s2 l79 a1 | 5 78 唯心女拳"},
      {mode::Trial{1, 3}, &R::MainGrade, 9,
       "0_6 0_9 0_12 0_15 0_18 atk 5932/2722.4 hp 7162 spd 50 t5 s1 l40 a0 | 8 40 观音菩萨"},
      {mode::Cave{2, 3}, &R::MainGrade, 9,
       "0_9 0_20 0_21 0_22 0_23 atk 13648/4265.6 hp 43790 spd 60 t1 s1 l33 a0 | 10 33 餐刀女仆"},
      {mode::Castle{{{0, 4}, 2}}, &R::CastleCheckpoint, 10,
       "- - 0_4 - - atk 15321/7912.2 hp 45930 spd 60 t17 s2 l100 a1 | 21 100 彩蝶枪灵"},
  };
  for (const Case& test : cases) {
    MainDataSave data = NewPlayer();
    data.MainGrade = 9;
    // Cases without a progress field of their own point at MainGrade and just write the same 9
    // again.
    data.*test.progress = test.value;
    BattleSetup setup;
    EnInfor1(setup, test.encounter, data);
    EXPECT_EQ(Described(setup), test.expected);
  }
}

TEST(BattleModes, TheAwakeningTrialCopiesTheFirstHeroWithTheHighestBaseAttack) {
  MainDataSave data = NewPlayer();
  data.MainGrade = 160;
  for (int index : {1, 2, 3}) {
    CharacterData& hero = AddPlainHero(data, {0, index});
    // Hero 1 has a lower base but a huge bonus, while heroes 2 and 3 tie at 1000; their different
    // bonuses tell which of them was copied.
    hero.AllBasicsAttribute = {index == 1 ? 900. : 1000., 10, 2000};
    hero.AllBonusAttribute = {index == 2 ? 200. : 5000., 0, 400};
  }
  data.Hero({0, 1}).RoleAwakenType = {0, 1, 2, 0};
  data.AwakenSuppress[{0, 1}] = true;
  BattleSetup setup;
  // The player's team must be set up first: the enemy is copied from it, down to spirit 2, and the
  // formation is not passed to EnInfor1.
  OwnAssignment1(setup, *Formation::Parse("0_1*-1*0_2*0_3*-1*2"), data);
  EnInfor1(setup, mode::Awakening{{0, 1}}, data);
  // Three quarters of hero 2 under the looks of hero 0_1: 1000 x 0.75 = 750 base attack, 1200 x
  // 0.75 = 900 current, 2400 x 0.75 = 1800 HP.
  EXPECT_EQ(Described(setup), "0_1 0_1 0_1 0_1 0_1 atk 900/750 hp 1800 spd 0 t17 s1 l160 a3 | 0 160 邪刀流");
  EXPECT_EQ(setup.OECSInfor[Side::Enemy].spirit, 2);
  EXPECT_EQ((setup.fighters[{Side::Own, 0}].awaken), 1);
  EXPECT_EQ((setup.fighters[{Side::Own, 2}].awaken), -1);
}

TEST(BattleModes, HandBackTheirResultVectors) {
  // The first number tells the line-up. A pattern must match the whole text, so what hangs on the
  // fight or its draws is left open, such as [01], the decimal numbers and the chase's tokens.
  const std::pair<LineUp, const char*> cases[] = {
      {LineUp::UnionBoss, R"(0 1 0_0\*50%0_4\*100 [0-9.]+)"},
      {LineUp::WorldBoss, "1 1 -1 [0-9.]+"},
      {LineUp::Adventure, R"(2 [01] 0_0\*50%0_1\*10000%0_6\*5000%1_13\*1%4_2\*5000)"},
      {LineUp::Mountain, R"(4 1 0_1\*10000%1_9\*2%1_10\*4)"},
      {LineUp::Arena, R"(5 [01] 0_5\*50%0_7\*50%0_0\*10)"},
      {LineUp::Chase, R"(6 1 0_1\*110%1_0\*15%1_1\*3%0_2\*10(%2_6_.\*.)* [0-9.]+ 115)"},
      {LineUp::Pagoda, R"(7 1 0_3\*1500%2_0_0\*10)"},
      {LineUp::Trials, R"(8 1 2_2_0\*10)"},
      {LineUp::Cavern, R"(9 1 4_2\*100%0_1\*1000%2_3_0\*30 0_6\*-1100)"},
      {LineUp::Castle, "10 1 1"},
      {LineUp::Awakening, "11 1"},
  };
  for (const auto& [lineUp, expected] : cases) {
    MainDataSave data = NewPlayer();
    Random random(1);
    const auto result =
        ReceiveBattle({NextEncounter(lineUp, kStarter, data).value(), kStarter}, data, random, {});
    ASSERT_TRUE(result) << expected;
    EXPECT_THAT(Join(result->SendCond(), " "), MatchesRegex(expected));
  }
}

TEST(BattleModes, RefuseAnEmptyFormationAndAStageBeyondTheLast) {
  MainDataSave data = NewPlayer();
  ScriptedRandom noDraws;
  EXPECT_FALSE(ReceiveBattle({mode::Adventure{}, {}}, data, noDraws, {}));
  EXPECT_FALSE(ReceiveBattle({mode::Trial{0, 12}, kStarter}, data, noDraws, {}));
  data.AdvenCheckpoint = 300;
  EXPECT_FALSE(ReceiveBattle({mode::Adventure{}, kStarter}, data, noDraws, {}));
  EXPECT_EQ(data.AdventureEXAdd[0], 0);
}

TEST(BattleRewards, AdventureExperienceIsBankedEvenOnADefeatOrElseRaisedByTheCard) {
  MainDataSave data = NewPlayer();
  data.AdvenCheckpoint = 126;
  Random random(1);
  const auto lost = ReceiveBattle({mode::Adventure{}, kStarter}, data, random, {});
  EXPECT_FALSE(lost->victory);
  EXPECT_EQ(lost->SendInfor.setup.Map, 1);
  EXPECT_EQ(lost->reward.ToString(), "0_0*100%0_1*20000%0_6*10000%1_13*1%4_2*136000");
  // With 10 here the experience grows by 10 %, from 136000 to 149600, and is paid instead of
  // banked; banking it again would have changed the sum checked below.
  data.AdventureEXAdd[2] = 10;
  EXPECT_EQ(
      ReceiveBattle({mode::Adventure{}, kStarter}, data, random, {})->reward.Count(props::kPlayerExperience),
      149600);
  EXPECT_EQ(data.AdventureEXAdd[0], 136000);
}

TEST(BattleRewards, TheChaseDrawsItsStarStoneAndTheTokensOfARunningEvent) {
  MainDataSave data = NewPlayer();
  data.EDAIsOpen = 1;
  // The calls below share these draws, so their order matters. The last three are token counts: 2
  // of 2_6_0, none of 2_6_1, which is left out, and 1 of 2_6_2.
  ScriptedRandom random({47, 49, 48, 2, 0, 1});
  EXPECT_EQ(ChaseReward(Wanted(1, 2), data, random).ToString(), "0_1*690%1_0*40%1_1*14%0_2*40");
  EXPECT_EQ(ChasePoints(Wanted(1, 2)), 165);
  EXPECT_EQ(ChaseReward(Wanted(3, 6), data, random).size(), 4u);
  EXPECT_EQ(ChaseReward(Wanted(1, 6), data, random).size(), 4u);
  // Tokens come while this is 0; the calls above, made with 1, got none.
  data.EDAIsOpen = 0;
  EXPECT_THAT(ChaseReward(Wanted(3, 6), data, random).ToString(),
              testing::EndsWith("%2_5_1*1%2_6_0*2%2_6_2*1"));
}

TEST(BattleRewards, GrowWithTheStage) {
  // Stage 0 pays 10000, 2 and 4, and stage 14 pays 15 times as much.
  EXPECT_EQ(PeakReward(14).ToString(), "0_1*150000%1_9*30%1_10*60");
  EXPECT_EQ(PagodaReward(30).ToString(), "0_3*1500%2_0_4*10");
  EXPECT_EQ(TrialReward({0, 7}).ToString(), "2_2_2*25");
  EXPECT_EQ(TrialReward({2, 3}).ToString(), "0_6*80000");
  // The cost is held as a negative amount, so adding it to the reward gives one list. Three runs
  // make 3 x 700, 3 x 4600, 3 x 100 and 3 x -6500.
  const CaveRun run = CaveSweep({12, 5}, 3);
  EXPECT_EQ((run.reward + run.cost).ToString(), "4_2*2100%0_1*13800%2_3_23*300%0_6*-19500");
}

TEST(BattleArena, TheLadderSurroundsThePlayersRank) {
  EXPECT_EQ(EnemyRole(kUnranked), NewPlayer().PKPlayer);
  EXPECT_EQ(EnemyInfor5_3(9973).ToString(), "9973*竞技排名9973*66434*1_0*1_1*1_3*1_0*1_4");
  // The list starts seven ranks above the player, so 9 gives 2 and 9996 gives 9989, but it is held
  // inside the ladder at both ends: 5 gives 1, and 9998 gives 9990 instead of 9991.
  for (auto [rank, best] : {std::pair{5, 1}, {9, 2}, {9996, 9989}, {9998, 9990}}) {
    EXPECT_EQ(EnemyRole(rank).front().rank, best);
  }
}

}  // namespace
}  // namespace veyloran::battle
