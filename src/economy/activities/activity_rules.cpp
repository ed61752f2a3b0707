/*
 * Decides whether an activity is on offer, from flags and counters in the save or from an event's
 * time window checked against the player's clock.
 */
#include "economy/activities/activity_rules.h"

namespace veyloran::economy {

bool ActiviIsOpen(const Player& player, Activity activity) {
  const MainDataSave& data = player.data;
  const auto runs = [&](TimedEvent event) { return data.Window(event).IsOpen(player.clock.Now()); };
  switch (activity) {
    case Activity::GrowthFund:
      // Only 1 closes this one, as with EDAIsOpen below, while FirstMIsOpen closes at 0.
      return data.GFPClose != 1;
    case Activity::FirstPurchase:
      return data.FirstMIsOpen != 0;
    case Activity::SevenRanking:
      return runs(TimedEvent::SevenRanking);
    case Activity::EightDay:
      return data.EDAIsOpen != 1;
    case Activity::SlotMachine:
      return runs(TimedEvent::SlotMachine);
    case Activity::Roulette:
      return runs(TimedEvent::Roulette);
    case Activity::HalfMonthGift:
      return runs(TimedEvent::HalfMonthGift);
    case Activity::TaskDispatch:
      return runs(TimedEvent::TaskDispatch);
    case Activity::ExchangeGift:
      // Zero withdraws the offer; other values keep it.
      return data.ExGiftBuyNum != 0;
    case Activity::LuckyDraw:
      return runs(TimedEvent::LuckyDraw);
    case Activity::Lottery:
      return runs(TimedEvent::Lottery);
    // These two have no condition and fall through to the final true.
    case Activity::LimitedGifts:
    case Activity::PrivilegeCards:
      break;
  }
  return true;
}

}  // namespace veyloran::economy
