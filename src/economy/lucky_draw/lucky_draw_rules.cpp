/*
 * Sells draws from the prize board for crystal and pays a one-time bonus for adverts.
 */
#include "economy/lucky_draw/lucky_draw_rules.h"

namespace veyloran::economy {
namespace {

// Picks a tier by weight, then one of its cells evenly. The weights add up to 201, so cell 5,
// alone in its tier, comes up 2 times in 201 on average, and cell 1, one of eight, 17.5 times.
int DrawCell(Random& random) {
  constexpr std::array kTierWeights{140, 30, 22, 7, 2};
  static const std::array<std::vector<int>, kTierWeights.size()> AllPropN{
      {{1, 3, 4, 7, 9, 10, 12, 14}, {0, 8, 13}, {11, 15}, {2, 6}, {5}}};
  const std::vector<int>& cells = AllPropN[random.Weighted(kTierWeights)];
  return cells[random.Next(static_cast<int>(cells.size()))];
}

}  // namespace

Outcome<LuckyDrawResult> SendLuckyDraw(Player& player, Draws draws) {
  const PropList price{CrystalPriceOf(draws)};
  if (!player.Has(price)) return Refusal{kTooFewCrystals};
  // DrawCell can return any cell up to 15, so a shorter board is refused before anything is drawn
  // or paid.
  if (player.data.LuckyDAllProp.size() < kLuckyCells) return Refusal{};
  LuckyDrawResult result;
  for (int draw = 0; draw < CountOf(draws); ++draw) {
    result.lastCell = DrawCell(player.RandN);
    result.prizes += player.data.LuckyDAllProp[result.lastCell];
  }
  player.SaveAllXml(result.prizes + -price);
  return result;
}

Outcome<PropList> ClaimLuckyBonus(Player& player) {
  if (player.data.LuckyDReward == 1) return Refusal{"已领取完毕"};
  if (const auto paid = kLuckyBonusDebt.Check(player.data); !paid) return paid.failure();
  player.data.LuckyDReward = 1;
  player.SaveAllXml({kLuckyBonus});
  player.XMLFun.UpateM6({Main6::LuckyDraw});
  return PropList{kLuckyBonus};
}

}  // namespace veyloran::economy
