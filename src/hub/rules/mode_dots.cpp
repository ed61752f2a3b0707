/*
 * Decides for the guild, boss, event, task and adventure modes whether something waits for the
 * player. The answers come straight from the record, the clock and fixed tables, and are worked
 * out anew at each call. Dots with several slots return them all, so that a screen can mark single
 * entries while the home screen asks only whether one shows. Several conditions depend on their
 * order, because an early test keeps a later lookup within its table.
 */
#include "hub/rules/mode_dots.h"

#include <algorithm>

#include "battle/encounter.h"
#include "hub/rules/claimable.h"
#include "hub/rules/milestones.h"
#include "hub/rules/prices.h"

namespace veyloran {

// Shows while at least one flag is still false.
bool RDA3_0(const Player& player) { return std::ranges::count(player.data.Consecration, false) > 0; }

bool RDA3_1(const Player& player) {
  // The price does not depend on the star, so it is enough that the lowest one is below the top.
  return player.Has(GuildStarPrice()) && std::ranges::min(player.data.StarGrade) < kTopGuildStar;
}

bool RDA3_3(const Player& player) {
  return AnyTaskUnclaimed(player.data.UnionTaskState, player.data.UnionTask, LocalData::UnionTaskTarget);
}

bool RDA3_4(const Player& player) { return player.data.UnBossChallengeNum != 0; }
bool RDA3_5(const Player& player) { return player.data.IsWish == 0; }

bool RDB3_0(const Player& player) {
  // True from 20:00 to 20:59 only.
  return player.data.WBChallNum > 0 && player.clock.Now().hour() == kWorldBossHour;
}

bool RDB3_1(const Player& player) {
  constexpr int kTiersWithDot = 5;
  return AnyUnclaimed(player.data.WorldBossAdd, [&](int tier) {
    // Only tiers 0 to 4 call for attention; an unclaimed reward of a higher tier shows no dot.
    return tier < kTiersWithDot && player.data.WBOwnInjury > LocalData::NeedInjury[tier];
  });
}

bool RDB4_0(const Player& player) {
  const DateTime now = player.clock.Now();
  // Empty from Monday to Wednesday, so it must be tested before `*round` is read. A guess of -1
  // means that no wager was placed for the round, and the hour test holds until 18:59.
  const auto round = DuelRoundOn(now.weekday());
  return player.data.Window(TimedEvent::WeeklyDuel).IsOpen(now) && now.hour() <= kLastWagerHour && round &&
         player.data.WPKOwnGuess[*round] == -1;
}

bool RDC2_0(const Player& player) {
  const MainDataSave& data = player.data;
  // Past the last chapter the tasks are not looked at.
  return data.MainTaskLevel <= kLastChapter && AnyUnclaimed(data.MainTaskState, [&](int task) {
           return data.MainTaskNum[task] >= player.TaskNeedNum(static_cast<ChapterTask>(task));
         });
}

bool RDC2_1(const Player& player) {
  const MainDataSave& data = player.data;
  return AnyTaskUnclaimed(data.DayTaskState, data.DayTaskNum, LocalData::DailyTaskCount) ||
         AnyUnclaimed(data.DTTreasureState, data.DTComNum, LocalData::DailyTaskTrNum);
}

bool RDC2_2(const Player& player) {
  const DateTime now = player.clock.Now();
  return std::ranges::any_of(player.data.WelfareContent, [&](const FortuneTask& task) {
    // An idle task shows because it can be started, a running one only when its end has passed,
    // and one that was sped up at once.
    return task.state == FortuneTask::State::Idle || IsFinished(task, now);
  });
}

bool RDC2_3(const Player& player) {
  // Only the growth above `BreeWNextCV` counts, not the whole combat value.
  return player.data.MaxCombateValue() - player.data.BreeWNextCV >= SwordHeartNeed(player.data.BreeWGrade);
}

bool RDD0_0(const Player& player) {
  for (int type = 0; type < std::ssize(LocalData::AchiC); ++type) {
    const auto& targets = LocalData::AchiC[type];
    const int stage = player.data.NowAchStage[type];
    // A stage outside the target list has nothing left to claim; the range test must come before
    // `targets[stage]`.
    if (stage >= 0 && stage < std::ssize(targets) && player.data.NowAchNum[type] >= targets[stage])
      return true;
  }
  return false;
}

SlotDots<LocalData::kBadgeCount> RDD0_1(const Player& player) {
  SlotDots<LocalData::kBadgeCount> dots;
  // Each badge is judged alone against the same stock, so two dots may show when there is enough
  // for only one of them.
  for (int badge = 0; badge < LocalData::kBadgeCount; ++badge)
    dots.slots[badge] = player.data.BadgeGrade[badge] < kTopBadgeLevel && player.Has(BadgePrice(badge));
  return dots;
}

SlotDots<kTopVip + 1> RDD1_0(const Player& player) {
  const MainDataSave& data = player.data;
  SlotDots<kTopVip + 1> dots;
  // Level 0 counts too: at VIP 3, four slots are checked. Higher levels stay dark, and one
  // unclaimed reward of the two is enough. The minimum keeps the index inside the array.
  for (int level = 0; level <= std::min(data.VipGrade, kTopVip); ++level)
    dots.slots[level] = !data.VipReward1[level] || !data.VipReward2[level];
  return dots;
}

bool RDD2_0(const Player& player) { return player.Has(props::kChestKey, 1); }
bool RDD2_1_0(const Player& player) { return player.data.HangUpFree > 0; }
// Tells only that the idle period is over; the home screen joins it with `RDD2_1_0`.
bool RDD2_1_1(const Player& player) { return player.data.HangUpEnd <= player.clock.Now(); }

bool RDD2_2(const Player& player) {
  // Level 10 opens 22 stages, so a checkpoint of 21 shows and 22 does not, unless the map itself
  // ends earlier.
  return player.data.AdvenCheckpoint <
         std::min(battle::kAdventureStages, OpenAdventureStages(player.data.MainGrade));
}

bool RDD3_0(const Player& player) {
  constexpr int kOrbsWithoutDot = 200;
  for (const PropId orb : {props::kAttackOrb, props::kDefenceOrb, props::kHpOrb})
    if (player.ReadPropNum(orb) > kOrbsWithoutDot) return true;
  // Reached only when none of the orb stocks is enough; a single true entry then lights the dot.
  return std::ranges::count(player.data.AwakenComplete, true) > 0;
}

bool RDD3_1(const Player& player) {
  const DateTime now = player.clock.Now();
  for (int pass = 0; pass < std::ssize(LocalData::RobberyGrade); ++pass) {
    const bool isOpen = player.data.MainGrade >= LocalData::RobberyGrade[pass];
    // A pass without a recorded time counts as ready, since `now` takes its place.
    if (isOpen && player.data.RobberyNowTime[pass].value_or(now) <= now) return true;
  }
  return false;
}

bool RDD3_2(const Player& player) { return player.data.CastleChallNum > 0; }

bool RDD3_3(const Player& player) {
  const int layer = player.data.CaveCheck1;
  // The range test comes first, so a layer below 0 or past the last one shows nothing instead of
  // reading outside `CaverGrade`.
  return layer >= 0 && layer < std::ssize(LocalData::CaverGrade) &&
         player.data.MainGrade >= LocalData::CaverGrade[layer];
}

bool RDD3_4(const Player& player) { return AnyLeft(player.data.ExperChallNum); }
bool RDD3_5(const Player& player) { return player.data.AllPgdChallNum > 0; }

bool RDD3_6(const Player& player) {
  const MainDataSave& data = player.data;
  // Fights left count only while `ChaseInfor` has an entry; an unclaimed reward shows regardless
  // of both.
  return (data.ChaseNowNum < data.ChaseUpperNum && !data.ChaseInfor.empty()) || RDD3_6_0(player);
}

bool RDD3_6_0(const Player& player) {
  return AnyUnclaimed(player.data.AddRChase, player.data.AllChaseintegral, LocalData::ChaseNeedIntegral);
}

bool RDD3_7(const Player& player) { return player.data.PKpkNum > 0; }

bool RDD3_7_0(const Player& player) {
  // Reward 0 needs 2 wins and reward 4 needs 10.
  return AnyUnclaimed(player.data.PKAddReceive,
                      [&](int reward) { return player.data.PKWinNum >= ArenaWinsFor(reward); });
}

bool RDD3_8(const Player& player) {
  constexpr int kLastPeakWithDot = 14;
  // Either is enough: up to peak 14 the dot stays on even when `TTSFreeNum` is used up.
  return player.data.TTSFreeNum > 0 || player.data.TTSChallCheck <= kLastPeakWithDot;
}

}  // namespace veyloran
