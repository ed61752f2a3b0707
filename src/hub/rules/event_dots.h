#pragma once

// The red dots of the activity hub and its events: true when something can be done or claimed. Each answers
// for its own event alone, and none changes anything.

#include "hub/rules/player.h"

namespace veyloran {

bool RDD4_0(const Player& player);    ///< Growth fund: it is open, and `RDD4_0_0`.
bool RDD4_0_0(const Player& player);  ///< Growth fund: a row can be claimed.
bool RDD4_1(const Player& player);    ///< First-purchase gift.
bool RDD4_5(const Player& player);    ///< Slot machine.
bool RDD4_6(const Player& player);    ///< Privilege cards.
bool RDD4_7(const Player& player);    ///< Roulette.
bool RDD4_8(const Player& player);    ///< Half-month gift.
bool RDD4_9(const Player& player);    ///< Task dispatch.
bool RDD4_10(const Player& player);   ///< Exchange gift.
bool RDD4_12(const Player& player);   ///< Lottery.
bool RDD4_13(const Player& player);   ///< Seven-day ranking.

bool RDD4_2(const Player& player);    ///< Limited gifts: any of these pages.
bool RDD4_2_0(const Player& player);  ///< Page 0, level gifts.
bool RDD4_2_1(const Player& player);  ///< Page 1, login gifts.
bool RDD4_2_2(const Player& player);  ///< Page 4, daily ad-coin tiers.
bool RDD4_2_3(const Player& player);  ///< Page 5, weekly ad-coin tiers.

bool RDD4_3(const Player& player);    ///< Eight-day event: any of these pages but the last.
bool RDD4_3_0(const Player& player);  ///< The shop.
bool RDD4_3_1(const Player& player);  ///< Login rewards.
bool RDD4_3_2(const Player& player);  ///< The dice board.
bool RDD4_3_3(const Player& player);  ///< Ad-coin milestones.
bool RDD4_3_4(const Player& player);  ///< Tasks.
bool RDD4_3_5(const Player& player);  ///< The token exchange.
bool RDD4_3_6(const Player& player);  ///< The boss.
bool RDD4_3_7(const Player& player);  ///< The draw.

/// Any event, or what the activity hub says of its own dots (`RedDotCondition3`).
bool RDD4_4(const Player& player, bool activityHubShowsDot);

}  // namespace veyloran
