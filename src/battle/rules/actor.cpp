/*
 * Carries out the short commands of a fighter's turn by passing them to the battle rules, with the
 * fighter's own seat and attributes filled in. Lasting effects are first marked with their giver,
 * then handed on as a list.
 */
#include "battle/rules/actor.h"

#include "battle/rules/effects.h"
#include "battle/rules/healing.h"
#include "battle/rules/protection.h"

namespace veyloran::battle {
namespace {

template <class Record>
FixedList<Record, 4> Signed(Seat giver, std::initializer_list<Record> records) {
  // The list has room for four records, which limits how many effects one Afflict or Bless may
  // give.
  FixedList<Record, 4> given;
  for (const Record& record : records) given.push_back(GivenBy(giver, record));
  return given;
}

}  // namespace

ExtraFactors Actor::ExtraAgainst(Wound wound, const Targets& targets, float addition) const {
  return ExtraIf(targets, addition, [wound](const Fighter& target) { return SearchNOBene(target, wound); });
}

void Actor::Afflict(const Targets& targets, float chance, std::initializer_list<Negative> records) const {
  NegativeAdd0(battle, self, targets, Signed(self, records), chance);
}

void Actor::Bless(const Targets& targets, std::initializer_list<Boon> records) const {
  // BeneficAdd0 is not told who gives the boons, so the records themselves must carry the actor's
  // seat.
  BeneficAdd0(battle, targets, Signed(self, records));
}

void Actor::Grow(std::initializer_list<StatChange> changes) const {
  for (StatChange change : changes) Attri_0(battle, self, change);
}

Targets Actor::Heal(const Targets& targets, float factor) const {
  TreatAsync(battle, self, targets, factor);
  return targets;
}

void Actor::Shelter(const Targets& targets, float factor, int rounds) const {
  // Worked out once from the giver's attack, so each target gets the same whole amount.
  const auto amount = Truncated<std::int64_t>(battle[self].stats[Stat::Attack] * factor);
  for (Seat target : targets) ShieldAdd2(battle, target, {battle.EndRound(rounds), amount});
}

}  // namespace veyloran::battle
