#include "support/battle_setups.h"

#include "battle/sides.h"

namespace veyloran::battle {

BattleSetup EvenMatch(int rotation) {
  constexpr int kRank = 1500, kSuitCodes = 80;
  BattleSetup setup;
  for (Side side : kSides) EnemyInfor5_0(setup, side, kRank);
  for (Seat seat : kSeats) {
    FighterSetup& fighter = setup.fighters[seat];
    fighter.hero = kAllHeroes[(rotation + 3 * seat.code()) % kHeroCount];
    fighter.suit = (rotation * 5 + seat.code() * 7) % kSuitCodes;
    // Fractions, as a player's heroes have them, and enough HP for a fight of several rounds.
    for (Stats* stats : {&fighter.base, &fighter.current}) {
      (*stats)[Stat::Attack] *= 1.0137;
      (*stats)[Stat::Defence] *= 1.0291;
      (*stats)[Stat::MaxHp] *= 3.0173;
    }
    fighter.hp = fighter.current[Stat::MaxHp];
  }
  return setup;
}

}  // namespace veyloran::battle
