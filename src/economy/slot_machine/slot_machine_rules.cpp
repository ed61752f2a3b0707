/*
 * Draws the reels, rates each spin and settles the whole pull in one go.
 */
#include "economy/slot_machine/slot_machine_rules.h"

#include <algorithm>

namespace veyloran::economy {
namespace {

/// The precious cells come first in the pool, and most draws leave them out.
int DrawReel(Random& random) {
  // The weights choose how early in the pool a draw may begin. Cells 0 and 1 need the 20 percent
  // case, while cells 5 to 11 can come up in all three.
  constexpr std::array kWeights{50, 30, 20};
  constexpr std::array kFirstCell{5, 2, 0};
  return random.Next(kFirstCell[random.Weighted(kWeights)], kSlotCells);
}

}  // namespace

Prop SlotPrize(const PropList& pool, const SlotReels& reels) {
  constexpr std::array kTimesByMatches{1, 5, 25};
  // If the last two reels agree they hold the pair; any other pair includes the first reel. So 4,
  // 7, 7 and 7, 4, 7 both pay cell 7 five times, and 4, 7, 9 pays cell 4 once.
  const int cell = reels[1] == reels[2] ? reels[1] : reels[0];
  return {pool[cell].id, pool[cell].count * kTimesByMatches[std::ranges::count(reels, cell) - 1]};
}

Outcome<SlotPull> SendSMStart(Player& player, Draws spins) {
  const PropList price{CrystalPriceOf(spins)};
  if (!player.Has(price)) return Refusal{kTooFewCrystals};
  // A draw can land on any of the twelve cells, so a smaller pool is refused before anything is
  // drawn or charged.
  if (player.data.SlotMAllProp.size() < kSlotCells) return Refusal{};
  SlotPull pull;
  for (int spin = 0; spin < CountOf(spins); ++spin) {
    // Each spin overwrites the last one's cells, while the prizes add up.
    for (int& cell : pull.lastSpin) cell = DrawReel(player.RandN);
    pull.prizes += SlotPrize(player.data.SlotMAllProp, pull.lastSpin);
  }
  player.SaveAllXml(pull.prizes + -price);
  return pull;
}

}  // namespace veyloran::economy
