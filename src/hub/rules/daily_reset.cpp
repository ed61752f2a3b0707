/*
 * A reset runs the table `kSteps` from top to bottom on the player's record, then signals the
 * panels and saves. A table entry either has its own function or is an event handed to
 * `RollEvent`; both answer whether the feature's panel must be redrawn. Most steps put fields back
 * with `Renew` and then overwrite those that depend on VIP grade or a privilege card. Later steps
 * read what earlier ones wrote, so the order of the table matters. `DailyReset` decides when this
 * happens and keeps the due time both in itself and in the record.
 */
#include "hub/rules/daily_reset.h"

#include <algorithm>

#include "hub/rules/event_rolls.h"
#include "hub/rules/first_day.h"
#include "hub/rules/milestones.h"

namespace veyloran {
namespace {

void AddMail(Player& player, std::string title, std::string content, std::string_view attachments) {
  player.XMLFun.MBAddData3(
      Mail::Local(std::move(title), std::move(content), PropList::Of(attachments), player.clock.Now()));
}

void UnionMB(Player& player) {
  AddMail(player, "联盟邮件", "击杀联盟BOSS排名 奖励发放", "2_4_0*15%0_4*11000%0_1*500000%0_0*300");
}

void LotteryMB(Player& player) { AddMail(player, "奖券竞猜", " 恭喜您竞猜成功获取奖励如下:", "0_0*300"); }

// The steps. Each tells whether its panel has anything to redraw.

/// The growth fund counts a login day.
bool RestMPA0(Player& player) {
  // Login days are counted only while `GFPClose` is 0; otherwise the step reports nothing to
  // redraw.
  if (player.data.GFPClose != 0) return false;
  ++player.data.GFP2LandDays;
  return true;
}

void TakeBackPerks(MainDataSave& data, int card) {
  if (card == 0) {
    Renew(data, &SavedRecord::AdvenSpeed);
    // Entry 2 is left out on purpose of the loop's list and keeps its value when the card lapses.
    for (const int perk : {0, 1, 3, 4}) data.HangUpOther[perk] = FirstDay().HangUpOther[perk];
  } else {
    data.IsSkip = 0;
    data.AdventureEXAdd[1] = data.AdventureEXAdd[2] = 0;
    data.TTSMaxSweep = 0;
  }
}

/// The timed privilege cards pay again, or lapse.
bool RestMPA1(Player& player) {
  MainDataSave& data = player.data;
  bool heldAny = false;
  for (int card = 0; card < std::ssize(data.PCardEndTime23); ++card) {
    std::optional<DateTime>& end = data.PCardEndTime23[card];
    if (!end) continue;
    // Set before the expiry check, so that a card which lapses in this very reset still gets its
    // panel redrawn.
    heldAny = true;
    data.PCardReceive23[card] = 0;
    // A card that is still running only has its claim flag cleared. One whose end is exactly now
    // has already lapsed. Clearing `end` is what tells later steps that the card is gone.
    if (*end > player.clock.Now()) continue;
    end.reset();
    data.PCardAd2[card] = 0;
    TakeBackPerks(data, card);
  }
  return heldAny;
}

/// The lottery pays yesterday's guess and draws today's number.
bool RestMPA6(Player& player) {
  constexpr int kLotteryNumbers = 9;
  MainDataSave& data = player.data;
  const DateTime today = player.clock.Today();
  data.SetWindow(TimedEvent::Lottery, {today, today + Days(1)});
  // The guess has to be compared before the next lines overwrite both it and the number. A number
  // of -1 never wins, even against a guess of -1.
  if (data.LotteryRN != -1 && data.LotteryRN == data.LotteryOwn) LotteryMB(player);
  Renew(data, &SavedRecord::LotteryNum, &SavedRecord::LotteryOwn);
  data.LotteryRN = player.RandN.Next(kLotteryNumbers);
  return true;
}

/// The limited gifts' pages finish or reopen.
bool RestMPA1_0(Player& player) {
  enum Page { kLevels, kLogins, kDailyPacks, kWeeklyPacks, kDailyTiers, kWeeklyTiers };
  MainDataSave& data = player.data;
  // Counts the unclaimed rows, so an empty span would pass as fully claimed.
  const auto allClaimed = [](std::span<const bool> rows) { return std::ranges::count(rows, false) == 0; };
  const auto reopen = [&, today = player.clock.Today()](Page page, Days length) {
    data.LGStartTime[page] = today;
    data.LGEndTime[page] = today + length;
  };

  // Only the first `kLevelGiftRows` rows matter for this page. The `|=` keeps a page done once it
  // has been, whatever its rows say later.
  data.LGPageDone[kLevels] |= allClaimed(std::span(data.LGPage0Receive).first(kLevelGiftRows));
  data.LGPageDone[kLogins] |= allClaimed(data.LGPage1Receive);
  // Comes after the check above, so the reset that finds the last login gift claimed no longer
  // counts a day.
  if (!data.LGPageDone[kLogins]) ++data.LGPage1LandDays;
  for (const Page page : {kDailyPacks, kDailyTiers}) reopen(page, Days(1));
  Renew(data, &SavedRecord::LGPage2BuyNum, &SavedRecord::LGPage4Receive);
  // The weekly pages keep their purchases and claims until their window is over. The new week
  // starts today and not at the old end: a window that ended on the 5th and is reset on the 8th
  // runs from the 8th to the 15th.
  if (data.LGEndTime[kWeeklyPacks] <= player.clock.Now()) {
    for (const Page page : {kWeeklyPacks, kWeeklyTiers}) reopen(page, Days(7));
    Renew(data, &SavedRecord::LGPage3BuyNum, &SavedRecord::LGPage5Receive);
  }
  return true;
}

/// The guild's day; a boss that fell yesterday is followed by the next.
bool RestMP0(Player& player) {
  MainDataSave& data = player.data;
  if (data.IsHaveUnion != 1) return false;
  // `UnionBossBlood` is compared with the boss's full HP, so it must be read before it is renewed
  // below. The modulo leads from the last boss back to boss 0. A boss that has not fallen stays
  // the same, but its count starts again.
  if (data.UnionBossBlood >= GuildBossHp(data.UnionBossState)) {
    data.UnionBossState = (data.UnionBossState + 1) % kGuildBossCount;
    UnionMB(player);
  }
  Renew(data, &SavedRecord::IsWish, &SavedRecord::WishRole, &SavedRecord::UnBossChallengeNum,
        &SavedRecord::Consecration, &SavedRecord::UnionTask, &SavedRecord::UnionTaskState,
        &SavedRecord::UnionBossBlood);
  std::ranges::fill(data.UnionExState, 0);
  return true;
}

/// The idle accelerations.
bool RestMP1(Player& player) {
  constexpr int kAccelerationsWithCard = 11;
  constexpr int kFreeWithCard = 5;
  MainDataSave& data = player.data;
  Renew(data, &SavedRecord::HangUpPurch, &SavedRecord::HangUpNow, &SavedRecord::HangUpFree);
  // Must follow `Renew`, which would otherwise put the card's larger allowances back to the first
  // day's.
  if (data.PCardBuy145[0] == 1) {
    data.HangUpNow = kAccelerationsWithCard;
    data.HangUpFree = kFreeWithCard;
  }
  return true;
}

/// The shops restock.
bool RestMP1_0(Player& player) {
  Renew(player.data, &SavedRecord::ShopNum);
  player.data.ShopType[kSoulShopPage] = *player.ShopRefresh(kSoulShopPage);
  return true;
}

/// The mountain's climb and resets.
bool RestMP1_2(Player& player) {
  MainDataSave& data = player.data;
  Renew(data, &SavedRecord::TTSFreeNum, &SavedRecord::TTSChallCheck);
  data.TTSResetNum = VipPrivileges::Of(data.VipGrade).mountainResets;
  // Relies on the privilege cards' step having run earlier in the same reset: a card that has just
  // lapsed has no end time any more and gives 0 here.
  data.TTSMaxSweep = data.PCardEndTime23[1] ? 1 : 0;
  return true;
}

/// The chase's fights and points.
bool RestMP1_3(Player& player) {
  Renew(player.data, &SavedRecord::ChaseNowNum, &SavedRecord::AllChaseintegral, &SavedRecord::ChaseRefresh,
        &SavedRecord::AddRChase);
  player.data.ChaseUpperNum = VipPrivileges::Of(player.data.VipGrade).chaseFights;
  return true;
}

/// The castle's reveals.
bool RestMP1_6(Player& player) {
  Renew(player.data, &SavedRecord::CastleChallNum);
  player.data.CastleUpperLimit = VipPrivileges::Of(player.data.VipGrade).castlePurchases;
  return true;
}

/// The step of a feature that only gets fields back.
template <auto... kFields>
bool Renewing(Player& player) {
  Renew(player.data, kFields...);
  return true;
}

struct Step {
  DailyFeature feature;
  bool (*run)(Player&) = nullptr;  ///< None for an event that only has its window rolled.
};

// The cards come before the idle rewards and the mountain, which read card state. An entry without
// a function must be an event that `RollEvent` knows, or nothing happens for it.
constexpr Step kSteps[] = {
    {DailyFeature::GrowthFund, RestMPA0},
    {DailyFeature::PrivilegeCards, RestMPA1},
    {DailyFeature::Roulette},
    {DailyFeature::HalfMonthGift},
    {DailyFeature::TaskDispatch},
    {DailyFeature::SlotMachine},
    {DailyFeature::Lottery, RestMPA6},
    {DailyFeature::LuckyDraw},
    {DailyFeature::LimitedGifts, RestMPA1_0},
    {DailyFeature::EightDay},
    {DailyFeature::SevenRanking},
    {DailyFeature::Guild, RestMP0},
    {DailyFeature::IdleRewards, RestMP1},
    {DailyFeature::Arena,
     Renewing<&SavedRecord::PKNowBuyNum, &SavedRecord::PKOldBuyNum, &SavedRecord::PKpkNum,
              &SavedRecord::PKWinNum, &SavedRecord::PKAddReceive>},
    {DailyFeature::WorldBoss,
     Renewing<&SavedRecord::WBOwnInjury, &SavedRecord::WBChallNum, &SavedRecord::WorldBossAdd>},
    {DailyFeature::Mines, Renewing<&SavedRecord::MineralTime, &SavedRecord::MineralOwnTime,
                                   &SavedRecord::MineralSTime, &SavedRecord::MineralChall>},
    {DailyFeature::Shop, RestMP1_0},
    {DailyFeature::DailyTasks, Renewing<&SavedRecord::DayTaskNum, &SavedRecord::DayTaskState,
                                        &SavedRecord::DTTreasureState, &SavedRecord::DTComNum>},
    {DailyFeature::Mountain, RestMP1_2},
    {DailyFeature::Chase, RestMP1_3},
    {DailyFeature::Pagoda, Renewing<&SavedRecord::AllPgdChallNum, &SavedRecord::PgdChallNum>},
    {DailyFeature::Trials, Renewing<&SavedRecord::ExperChallNum>},
    {DailyFeature::Castle, RestMP1_6},
    {DailyFeature::GoldAndBuns, Renewing<&SavedRecord::NowBuyNum>},
};

void AllResetM(Player& player) {
  for (const auto& [feature, run] : kSteps)
    if (run ? run(player) : RollEvent(player, feature)) player.featureReset(feature);
}

}  // namespace

DailyReset::DailyReset(Player& player) : player_(player), RestTimeN(player.data.ResetTime) {
  // A clock that has been put back must not hold up the resets for good. A reset that is due stays due in the
  // record until it has run, whatever is saved before.
  player.data.ResetTime = std::min(RestTimeN, player.clock.Today() + Days(1));
}

bool DailyReset::SendAllResetInfor() {
  // While a reset runs, `IsReset` is false, so a signal handler that comes back here cannot start
  // a second one.
  if (!IsReset || player_.clock.Now() < RestTimeN) return false;
  ReceiveAllResetInfor();
  return true;
}

void DailyReset::ReceiveAllResetInfor() {
  constexpr int kAdvertsCountedAtDawn = 3;
  MainDataSave& data = player_.data;
  IsReset = false;
  Renew(data, &SavedRecord::UpLoadN);
  data.MaxDAd = kAdvertsCountedAtDawn;
  player_.XMLFun.MBAddData3(Mail::DailyLogin(player_.clock.Now()));
  AllResetM(player_);
  player_.dayBegan();
  // Set after the steps and `dayBegan`, and before the save, so that the new due time is written
  // together with the renewed fields. It is counted from today: a reset due on the 1st that runs
  // on the 4th is next due on the 5th.
  RestTimeN = data.ResetTime = data.ResetTime2 = player_.clock.Today() + Days(1);
  player_.XMLFun.AllXML2();
  IsReset = true;
}

}  // namespace veyloran
