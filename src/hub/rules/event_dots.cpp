/*
 * Every dot is computed afresh from the player's record, the clock and the held items, and nothing
 * is cached. Most reduce to one question put to `AnyUnclaimed`: is there a row that is reached but
 * not yet claimed? Events with a window ask `Runs` first, so leftover progress shows no dot
 * outside it. The dots form a tree, in which `RDD4_2` and `RDD4_3` combine their pages and
 * `RDD4_4` combines the events.
 */
#include "hub/rules/event_dots.h"

#include <algorithm>

#include "hub/rules/claimable.h"
#include "hub/rules/counters.h"
#include "hub/rules/milestones.h"
#include "hub/rules/prices.h"

namespace veyloran {
namespace {

/// The slot machine and the lottery show their dots only to a player with this much.
constexpr Prop kCrystalToPlay{props::kCrystal, 100};

bool Runs(const Player& player, TimedEvent event) {
  return player.data.Window(event).IsOpen(player.clock.Now());
}

template <typename Claims>
bool AnyLoginDayUnclaimed(const Claims& claimed, int loginDays) {
  // Days are counted from 0 in the claims: with 3 login days, entries 0, 1 and 2 can be claimed
  // and entry 3 cannot.
  return AnyUnclaimed(claimed, [&](int day) { return day < loginDays; });
}

}  // namespace

// Stricter than the page's own dot: here `GFPClose` must be 0, while `RDD4_0_0` only rules out 1.
bool RDD4_0(const Player& player) { return player.data.GFPClose == 0 && RDD4_0_0(player); }

bool RDD4_0_0(const Player& player) {
  const MainDataSave& data = player.data;
  if (data.GFPClose == 1) return false;
  for (int page = 0; page < std::ssize(data.GFPReceive); ++page)
    if (AnyUnclaimed(data.GFPReceive[page],
                     [&](int row) { return data.GFP2LandDays >= GrowthFundDays(page, row); }))
      return true;
  return false;
}

bool RDD4_1(const Player& player) {
  const MainDataSave& data = player.data;
  return data.FirstMIsOpen == 1 && AnyUnclaimed(data.FirstMoney, data.MaxHAd, LocalData::FirstCry);
}

bool RDD4_5(const Player& player) {
  return Runs(player, TimedEvent::SlotMachine) && player.Has(kCrystalToPlay);
}

bool RDD4_6(const Player& player) {
  const DateTime now = player.clock.Now();
  // A card without an end time gets `now`, and `now > now` is false, so it shows no dot. The clock
  // is read once, so every card is judged by the same moment.
  return AnyUnclaimed(player.data.PCardReceive23,
                      [&](int card) { return player.data.PCardEndTime23[card].value_or(now) > now; });
}

bool RDD4_7(const Player& player) {
  const MainDataSave& data = player.data;
  const auto reached = [&](int milestone) {
    // Granted spins less those left are the spins made: 9 granted with 4 left make 5. The daily
    // grant raises both numbers and so never counts as a spin.
    return data.RouletteAllTime - data.RouletteNowTime >= RouletteSpinsFor(milestone);
  };
  // Either a spin is left to use or a milestone waits for its claim.
  return Runs(player, TimedEvent::Roulette) &&
         (data.RouletteNowTime > 0 || AnyUnclaimed(data.RouletteReceive1, reached));
}

bool RDD4_8(const Player& player) {
  const MainDataSave& data = player.data;
  const auto reached = [&](int chest) { return data.HMGLandDays >= HalfMonthDaysFor(chest); };
  return Runs(player, TimedEvent::HalfMonthGift) &&
         (AnyLoginDayUnclaimed(data.HMGDaysReceive, data.HMGLandDays) ||
          AnyUnclaimed(data.HMGAdditional, reached));
}

bool RDD4_9(const Player& player) {
  const MainDataSave& data = player.data;
  // The claimed tiers are themselves the progress towards the additional rewards, so claiming a
  // tier can light the dot for one of those.
  const auto tiersClaimed = std::ranges::count(data.TaskDisReceive, true);
  return Runs(player, TimedEvent::TaskDispatch) &&
         (AnyUnclaimed(data.TaskDisReceive, data.TaskDisNum, LocalData::TaskDispatchNum) ||
          AnyUnclaimed(data.TaskDisAdditional, tiersClaimed, LocalData::TaskDispatchNum1));
}

bool RDD4_10(const Player& player) { return player.data.ExGiftBuyNum > 0; }

bool RDD4_12(const Player& player) {
  return Runs(player, TimedEvent::Lottery) && player.Has(kCrystalToPlay) && player.data.LotteryNum > 0;
}

bool RDD4_13(const Player& player) {
  const MainDataSave& data = player.data;
  // `RankingRuns` must stay first: it keeps `SRDays` within the bounds of the arrays indexed after
  // it. Only today's score and targets are looked at.
  return counters::RankingRuns(data) &&
         AnyUnclaimed(data.SRReward, data.SROwnN[data.SRDays], LocalData::SRNeedI[data.SRDays]);
}

bool RDD4_2(const Player& player) {
  return RDD4_2_0(player) || RDD4_2_1(player) || RDD4_2_2(player) || RDD4_2_3(player);
}

bool RDD4_2_0(const Player& player) {
  // Limited to the same rows that the daily reset checks when it decides whether the page is done.
  return AnyUnclaimed(std::span(player.data.LGPage0Receive).first(kLevelGiftRows),
                      [&](int row) { return player.data.MainGrade >= LevelGiftLevel(row); });
}

bool RDD4_2_1(const Player& player) {
  return AnyLoginDayUnclaimed(player.data.LGPage1Receive, player.data.LGPage1LandDays);
}

bool RDD4_2_2(const Player& player) {
  // Progress is the number of ad coins held now, not a separate counter, so spending coins can put
  // the dot out again.
  return AnyUnclaimed(player.data.LGPage4Receive, player.ReadPropNum(props::kAdCoin), LocalData::LimitedCry4);
}

bool RDD4_2_3(const Player& player) {
  return AnyUnclaimed(player.data.LGPage5Receive, player.ReadPropNum(props::kAdCoin), LocalData::LimitedCry5);
}

bool RDD4_3(const Player& player) {
  return RDD4_3_0(player) || RDD4_3_1(player) || RDD4_3_2(player) || RDD4_3_3(player) || RDD4_3_4(player) ||
         RDD4_3_5(player) || RDD4_3_6(player);
}

bool RDD4_3_0(const Player& player) {
  return AnyLeft(std::span(player.data.EDAP4BuyNum).first(kEightDayGoods));
}

bool RDD4_3_1(const Player& player) {
  return AnyLoginDayUnclaimed(player.data.EDAP1Receive, player.data.EDAP1LangDays);
}

// Entry 2 holds the dice that `EarnDice` has handed out; entry 1, those still to be earned, gives
// no dot.
bool RDD4_3_2(const Player& player) { return player.data.EDAP2Num[2] > 0 || player.data.EDAP2Num[3] > 0; }

bool RDD4_3_3(const Player& player) {
  return AnyUnclaimed(player.data.EDAP3Receive, player.ReadPropNum(props::kAdCoin), LocalData::EightDayCry3);
}

bool RDD4_3_4(const Player& player) {
  const auto& claimed = player.data.EDAP5Receive;
  // The last entry is the bonus for claiming tasks, and its target is a number of claims. If that
  // target is 6, five claimed tasks show nothing and the sixth lights the dot. The bonus does not
  // count towards itself, as it must be unclaimed for the count to matter.
  const bool bonusIsLeft =
      !claimed.back() && std::ranges::count(claimed, true) >= LocalData::EightDayNum5.back();
  return bonusIsLeft || AnyTaskUnclaimed(claimed, player.data.EDAP5Complete, LocalData::EightDayNum5);
}

bool RDD4_3_5(const Player& player) {
  const auto& exchangesLeft = player.data.EDAP6BuyNum;
  // A row needs both an exchange left and its full price in hand; the first such row settles it.
  for (int row = 0; row < std::ssize(exchangesLeft); ++row)
    if (exchangesLeft[row] > 0 && player.Has(TokenExchangePrice(row))) return true;
  return false;
}

bool RDD4_3_6(const Player& player) {
  return player.Has(props::EventToken(4), 1) || player.data.EDAP8Data[2] > 0;
}
bool RDD4_3_7(const Player& player) { return player.Has(props::EventToken(3), 1); }

bool RDD4_4(const Player& player, bool activityHubShowsDot) {
  // Holds the dots of whole events; their pages are reached through them. A new event has to be
  // added here to reach the hub's dot. The order affects only how soon the search ends, not the
  // answer.
  constexpr std::array kEvents{RDD4_0, RDD4_1, RDD4_2,  RDD4_3,  RDD4_6, RDD4_7,
                               RDD4_8, RDD4_9, RDD4_10, RDD4_12, RDD4_5, RDD4_13};
  return activityHubShowsDot || std::ranges::any_of(kEvents, [&](auto dot) { return dot(player); });
}

}  // namespace veyloran
