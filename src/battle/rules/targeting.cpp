/*
 * Turns a target rule into the seats it means. Every selection passes through `Choose`, which
 * works out the rule inside the outcome stream and then checks the result against the battle.
 * `AllAttack` also notes the first selection of a turn for the turn itself, while `LaunchNum`
 * first builds the rule from an effect's reach. The helpers work on their own lists of seats, so
 * choosing changes nobody's state.
 */
#include "battle/rules/targeting.h"

namespace veyloran::battle {
namespace {

using Method = TargetRule::Method;

/// `count` of `candidates` in draw order; all of them, without a draw, when there are no more.
Targets Sample(Random& random, Targets candidates, int count) {
  if (count >= candidates.size()) return candidates;
  // `take` removes the seat from the local copy, so none is drawn twice and the bound shrinks:
  // three of five draw from 5, 4 and 3.
  Targets chosen;
  while (chosen.size() < count) chosen.push_back(candidates.take(random.Next(candidates.size())));
  return chosen;
}

Targets Joined(Targets first, const Targets& second) {
  for (Seat seat : second) first.push_back(seat);
  return first;
}

Targets FirstOf(Targets targets, int count) {
  while (targets.size() > count) targets.take(targets.size() - 1);
  return targets;
}

/// Among equals the lowest choice prefers the lower slot and the highest choice the higher.
Targets Ranked(const BattleState& battle, const TargetRule& rule) {
  const auto value = [&](Seat seat) {
    // With `MaxHp` the current hp is compared, so 900 of 5000 ranks below 1000 of 1000.
    return rule.stat == Stat::MaxHp ? battle[seat].hp : battle[seat].stats[rule.stat];
  };
  Targets ranked;
  for (Seat seat : battle.Living(rule.side)) {
    // Sorted downwards, an equal going in front of those already placed. Values 5, 7, 5 in slots
    // 0, 1, 2 give 1, 2, 0, and reversed for the lowest 0, 2, 1.
    int position = 0;
    while (position < ranked.size() && value(ranked[position]) > value(seat)) ++position;
    ranked.insert(position, seat);
  }
  if (rule.rank == Rank::Lowest) std::ranges::reverse(ranked);
  return FirstOf(ranked, rule.count);
}

Targets Locked(const BattleState& battle, Random& random, const TargetRule& rule) {
  const Seat locked{rule.side, battle[{rule.side, rule.slot}].special(SpecialState::LockedTarget).value};
  const Targets living = battle.Living(rule.side);
  // A locked target that no longer stands is ignored, and the draw is an ordinary one.
  if (!living.contains(locked)) return Sample(random, living, rule.count);
  if (rule.count == 1) return {locked};
  Targets others = Sample(random, living, rule.count);
  if (others.contains(locked)) return others;
  // One drawn seat makes room for the locked one, so the count stays the same: of three drawn, two
  // remain behind it. Here the draw was a real one, as a list of all the living would contain the
  // locked seat.
  others.take(random.Next(others.size()));
  return Joined({locked}, others);
}

Targets FallenFirst(const BattleState& battle, Random& random, const TargetRule& rule) {
  const auto [fallen, living] = Separate(battle, battle.Occupied(rule.side));
  const Targets chosen = Sample(random, fallen, rule.count);
  // The living fill up what the fallen leave open: five wanted with two fallen take three living.
  return Joined(chosen, Sample(random, living, rule.count - chosen.size()));
}

Targets Others(const BattleState& battle, const TargetRule& rule) {
  Targets others;
  for (Seat seat : battle.Living(rule.side)) {
    if (seat.slot != rule.slot) others.push_back(seat);
  }
  return others;
}

Targets Apply(const BattleState& battle, Random& random, const TargetRule& rule) {
  switch (rule.method) {
    case Method::Front:
      return FirstOf(battle.Living(rule.side), rule.count);
    case Method::Random:
      return Sample(random, battle.Living(rule.side), rule.count);
    case Method::Anyone:
      return Sample(random, battle.Occupied(rule.side), rule.count);
    case Method::Ranked:
      return Ranked(battle, rule);
    case Method::Locked:
      return Locked(battle, random, rule);
    case Method::FallenFirst:
      return FallenFirst(battle, random, rule);
    case Method::Others:
      return Sample(random, Others(battle, rule), rule.count);
    case Method::Exactly:
      // Returned without asking whether the fighter stands.
      return {{rule.side, rule.slot}};
    case Method::Nobody:
      break;
  }
  return {};
}

Targets Everyone(const TargetChoice& choice) {
  // Without a second list, `first` holds the whole selection; otherwise it holds the fallen.
  return choice.living ? Joined(choice.first, *choice.living) : choice.first;
}

bool TakesTheFallen(const TargetRule& rule) {
  return rule.method == Method::Anyone || rule.method == Method::FallenFirst;
}

TargetChoice Choose(BattleState& battle, const TargetRule& rule) {
  const TargetChoice choice = battle.outcomes.Choice(rule.side, [&](Random& random) -> TargetChoice {
    const Targets chosen = Apply(battle, random, rule);
    if (!TakesTheFallen(rule)) return {chosen};
    const auto [fallen, living] = Separate(battle, chosen);
    return {fallen, living};
  });
  // Tests the choice that came out of the stream, which in a replay need not come from `Apply`. An
  // empty choice passes.
  const auto possible = [&](Seat seat) {
    if (rule.method == Method::Exactly) return seat.slot == rule.slot;
    // Rules that take the fallen only need an occupied seat; the others need a living fighter.
    return TakesTheFallen(rule) ? battle[seat].hero.has_value() : battle[seat].alive();
  };
  if (std::ranges::all_of(Everyone(choice), possible)) return choice;
  battle.outcomes.Disagree("a target is not there to be chosen");
  // The selection is dropped as a whole, so no caller acts on a part of it.
  return {};
}

TargetRule RuleOf(const BattleState& battle, Seat owner, bool ownerCounts, Reach reach,
                  std::optional<Seat> attacker, Side side) {
  // An effect that reaches nobody still gets a rule, so `LaunchNum` enters a choice for it as for
  // any other.
  const TargetRule nobody{Method::Nobody, side};
  switch (reach) {
    case Reach::Owner:
      return ownerCounts ? Exactly(owner) : nobody;
    case Reach::Attacker:
      // An attacker counts only if there is one, it belongs to the other side than the owner, and
      // the fighter in its slot on `side` stands.
      if (!attacker || attacker->side == owner.side || !battle[{side, attacker->slot}].alive()) return nobody;
      return Exactly({side, attacker->slot});
    case Reach::LowestAttack:
      return MaxAndMin(side, 1, Rank::Lowest, Stat::Attack);
    case Reach::HighestAttack:
      return MaxAndMin(side, 1, Rank::Highest, Stat::Attack);
    case Reach::LowestDefence:
      return MaxAndMin(side, 1, Rank::Lowest, Stat::Defence);
    case Reach::HighestDefence:
      return MaxAndMin(side, 1, Rank::Highest, Stat::Defence);
    default:
      // The remaining reaches are numbers themselves: their value is how many seats to draw.
      return RandomEnemy(side, static_cast<int>(reach));
  }
}

}  // namespace

Targets AllAttack(BattleState& battle, const TargetRule& rule) {
  const TargetChoice choice = Choose(battle, rule);
  // `RoleSkinSwitch` clears the flag for each turn. Later selections in the same turn are returned
  // but don't replace the noted targets.
  if (!battle.aimed) {
    battle.aimed = true;
    battle.turn.performs = choice.living || !choice.first.empty();
    battle.turn.targets = choice.first;
    battle.turn.healed = choice.living.value_or(Targets{});
  }
  return Everyone(choice);
}

Targets LaunchNum(BattleState& battle, Seat owner, bool ownerCounts, Reach reach,
                  std::optional<Seat> attacker, Side side) {
  // Leaves the turn and its flag alone, so targets of effects never show up as those of the
  // action.
  return Everyone(Choose(battle, RuleOf(battle, owner, ownerCounts, reach, attacker, side)));
}

Separated Separate(const BattleState& battle, const Targets& targets) {
  Separated separated;
  // Both lists keep the order of `targets`, and a seat lands in exactly one of them.
  for (Seat seat : targets) (battle[seat].alive() ? separated.living : separated.fallen).push_back(seat);
  return separated;
}

}  // namespace veyloran::battle
