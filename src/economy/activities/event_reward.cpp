/*
 * Pays event rewards: both claims share `Grant`, which raises the caller's flag and books the
 * prizes, and a claim then marks the event's save group only if that succeeded.
 */
#include "economy/activities/event_reward.h"

namespace veyloran::economy {
namespace {

Outcome<PropList> Grant(Player& player, const EventReward& reward, bool& claimed) {
  if (!reward.claimable()) return Refusal{};
  // `reward` holds just a copy of the flag, so the one in the record comes in separately.
  claimed = true;
  player.SaveAllXml(reward.prizes);
  return reward.prizes;
}

}  // namespace

std::vector<PropList> PrizeTable(std::initializer_list<std::string_view> texts) {
  std::vector<PropList> table;
  for (const std::string_view text : texts) table.push_back(PropList::Of(text));
  return table;
}

Outcome<PropList> ClaimEventReward(Player& player, const EventReward& reward, bool& claimed, Main7 group) {
  auto granted = Grant(player, reward, claimed);
  if (granted) player.XMLFun.UpateM7({group});
  return granted;
}

Outcome<PropList> ClaimEventReward(Player& player, const EventReward& reward, bool& claimed,
                                   const AdvertDebt& debt) {
  // Checked before the flag is touched, so a claim refused here can be repeated.
  if (const auto paid = debt.Check(player.data); !paid) return paid.failure();
  auto granted = Grant(player, reward, claimed);
  if (granted) player.XMLFun.UpateM6({debt.group});
  return granted;
}

}  // namespace veyloran::economy
