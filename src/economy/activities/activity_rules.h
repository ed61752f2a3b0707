#pragma once

#include "hub/rules/player.h"

namespace veyloran::economy {

/// What the activity hub offers, in the order of its keys.
enum class Activity {
  GrowthFund,
  FirstPurchase,
  LimitedGifts,
  SevenRanking,
  EightDay,
  SlotMachine,
  PrivilegeCards,
  Roulette,
  HalfMonthGift,
  TaskDispatch,
  ExchangeGift,
  LuckyDraw,
  Lottery,
};

/// Whether it has a key: false outside its window and once it is used up.
bool ActiviIsOpen(const Player& player, Activity activity);

}  // namespace veyloran::economy
