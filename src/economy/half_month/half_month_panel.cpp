/*
 * Rebuilds the envelopes, chests, day count and advert key from the save data on each Redraw; an
 * envelope's handler keeps its own zero-based day, which the claim takes as its index.
 */
#include "economy/half_month/half_month_panel.h"

#include "economy/half_month/half_month_rules.h"

namespace veyloran::economy {

void HalfMonthGiftFunction::Redraw() {
  const EventRewards days = HalfMonthEnvelopes(data);
  envelopes_.Clear();
  for (int day = 0; day < std::ssize(days); ++day) {
    const Node& envelope = envelopes_.AddItem();
    envelope.Write("title", fmt::format("第{}日福利", day + 1));
    ShowEventReward(envelope, days[day], [this, day] { Claimed(SendHMGRedReceive(GenClass, day)); });
  }
  view.Write("days", fmt::format("{}/{}", data.HMGLandDays, days.size()));
  TreasureState(HalfMonthChests(data), SendHMGTreasureReceive);
  // Needs at least one day in the ladder.
  ShowFeaturedHero(view, days.front().prizes);
  AdBState(HalfMonthDebt(data).AdNeedN(data));
}

}  // namespace veyloran::economy
