#pragma once

#include <initializer_list>

#include "battle/rules/attack.h"
#include "battle/rules/attributes.h"
#include "battle/rules/targeting.h"

namespace veyloran::battle {

/// A fighter taking its turn: the words in which the heroes' routines are written.
class Actor {
 public:
  Actor(BattleState& state, Seat seat) : battle(state), self(seat) {}

  // Choosing. Without a rank the choice is random; `Stat::MaxHp` ranks by the HP left.
  Targets Enemies(int count) const { return AllAttack(battle, RandomEnemy(enemySide(), count)); }
  Targets Enemies(int count, Rank rank, Stat stat) const {
    return AllAttack(battle, MaxAndMin(enemySide(), count, rank, stat));
  }
  Targets Allies(int count) const { return AllAttack(battle, RandomEnemy(self.side, count)); }
  Targets Allies(int count, Rank rank, Stat stat) const {
    return AllAttack(battle, MaxAndMin(self.side, count, rank, stat));
  }

  // Attacking. Each returns the targets on whom the blow landed.
  Targets Hit(const Targets& targets, const NeedHurt& hurt, const ExtraFactors& extra = {}) const {
    return BloodAsync(battle, self, targets, hurt, extra).HitEnemy;
  }
  Targets Hit(const Targets& targets, float factor) const { return Hit(targets, NeedHurt{.factor = factor}); }
  Targets NormalAttack(const NeedHurt& hurt = {}) const { return SkillAsync(battle, self, hurt).HitEnemy; }

  /// `addition` for each target that `qualifies(fighter)`.
  template <class Test>
  ExtraFactors ExtraIf(const Targets& targets, float addition, Test qualifies) const {
    ExtraFactors extra{};
    for (int i = 0; i < targets.size(); ++i) extra[i] = qualifies(battle[targets[i]]) ? addition : 0;
    return extra;
  }
  /// `addition` for each target that suffers `wound`.
  ExtraFactors ExtraAgainst(Wound wound, const Targets& targets, float addition) const;

  // Lasting effects, given in the actor's name.
  void Afflict(const Targets& targets, float chance, std::initializer_list<Negative> records) const;
  void Bless(const Targets& targets, std::initializer_list<Boon> records) const;
  void BlessSelf(std::initializer_list<Boon> records) const { Bless({self}, records); }
  /// Raises the actor's attributes for the rest of the battle.
  void Grow(std::initializer_list<StatChange> changes) const;

  /// A skill heal; returns its targets.
  Targets Heal(const Targets& targets, float factor) const;
  /// A shield of `factor` times the actor's attack.
  void Shelter(const Targets& targets, float factor, int rounds) const;

  Side enemySide() const { return ContraryOE(self.side); }

  BattleState& battle;
  const Seat self;
};

}  // namespace veyloran::battle
