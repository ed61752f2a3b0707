/*
 * Sells a pack for ad coins, refusing before anything in the record changes.
 */
#include "economy/crystal_packs/crystal_pack_rules.h"

#include <utility>

namespace veyloran::economy {

Outcome<PropList> ReceiveRCDetermine(Player& player, int pack) {
  const PropList price{{props::kAdCoin, RCNum.at(pack)}};
  if (!player.Has(price)) return Refusal{"广告币不足"};
  // Sets the flag and yields its old value: pack 0 gives 180 at first, then 90.
  const bool boughtBefore = std::exchange(player.data.RC2Times[pack], true);
  PropList crystal{{props::kCrystal, PackCrystal(pack) * (boughtBefore ? 1 : 2)}};
  player.XMLFun.UpateM0({Main0::RC});
  // Books gain and price together; the caller gets just the gain.
  player.SaveAllXml(crystal + -price);
  return crystal;
}

}  // namespace veyloran::economy
