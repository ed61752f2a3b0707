#pragma once

#include "battle/rules/battle_state.h"

namespace veyloran::battle {

enum class Rank { Lowest, Highest };

/// A way to choose fighters of one side. Asked for more than there are, it takes them all.
struct TargetRule {
  enum class Method { Front, Random, Anyone, Ranked, Locked, FallenFirst, Others, Exactly, Nobody };

  Method method = Method::Nobody;
  Side side = Side::Own;
  int count = 1;
  int slot = 0;
  Rank rank = Rank::Lowest;
  Stat stat = Stat::Attack;
};

/// The first living fighters in slot order.
constexpr TargetRule AttriPosition(Side side, int count) { return {TargetRule::Method::Front, side, count}; }
/// Living fighters at random.
constexpr TargetRule RandomEnemy(Side side, int count) { return {TargetRule::Method::Random, side, count}; }
/// Standing or fallen fighters at random.
constexpr TargetRule RandomEnemy2(Side side, int count) { return {TargetRule::Method::Anyone, side, count}; }
/// Living fighters beside `excluded` at random.
constexpr TargetRule RandomEnemy3(Seat excluded, int count) {
  return {TargetRule::Method::Others, excluded.side, count, excluded.slot};
}
/// The living with the lowest or highest `stat`; `Stat::MaxHp` ranks by the HP they have left.
constexpr TargetRule MaxAndMin(Side side, int count, Rank rank, Stat stat) {
  return {TargetRule::Method::Ranked, side, count, 0, rank, stat};
}
/// The fighter that `holder` has locked, then living fighters at random.
constexpr TargetRule LockingAttack(Seat holder, int count) {
  return {TargetRule::Method::Locked, holder.side, count, holder.slot};
}
/// The fallen, then living fighters at random.
constexpr TargetRule ResurRole(Side side, int count) {
  return {TargetRule::Method::FallenFirst, side, count};
}
/// That fighter, whatever its state.
constexpr TargetRule Exactly(Seat seat) { return {TargetRule::Method::Exactly, seat.side, 1, seat.slot}; }

/// The choice of an action. The first one of a turn is what the actor is seen to aim at.
Targets AllAttack(BattleState& battle, const TargetRule& rule);

/// The choice of an effect record of `owner` among the fighters of `side`.
/// `Reach::Owner` finds the owner only when `ownerCounts`.
Targets LaunchNum(BattleState& battle, Seat owner, bool ownerCounts, Reach reach,
                  std::optional<Seat> attacker, Side side);

struct Separated {
  Targets fallen;
  Targets living;
};
Separated Separate(const BattleState& battle, const Targets& targets);

}  // namespace veyloran::battle
