#pragma once

namespace veyloran {

/// What the daily reset renews, in the order in which it does.
enum class DailyFeature {
  GrowthFund,
  PrivilegeCards,
  Roulette,
  HalfMonthGift,
  TaskDispatch,
  SlotMachine,
  Lottery,
  LuckyDraw,
  LimitedGifts,
  EightDay,
  SevenRanking,
  Guild,
  IdleRewards,
  Arena,
  WorldBoss,
  Mines,
  Shop,
  DailyTasks,
  Mountain,
  Chase,
  Pagoda,
  Trials,
  Castle,
  GoldAndBuns,
};

}  // namespace veyloran
