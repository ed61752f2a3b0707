#pragma once

#include <gmock/gmock.h>

#include "battle/rules/battle_state.h"

namespace veyloran::battle {

inline constexpr Seat A0{Side::Own, 0}, A1{Side::Own, 1}, A2{Side::Own, 2}, A3{Side::Own, 3};
inline constexpr Seat E0{Side::Enemy, 0}, E1{Side::Enemy, 1}, E2{Side::Enemy, 2}, E3{Side::Enemy, 3},
    E4{Side::Enemy, 4};

inline void PrintTo(Seat seat, std::ostream* out) {
  *out << (seat.side == Side::Own ? 'A' : 'E') << seat.slot;
}

/// Falls as scripted, then always on 0, and remembers the bounds it was asked for.
struct Dice : Random {
  Dice() : Random(0) {}
  int Next(int bound) override {
    bounds.push_back(bound);
    return bounds.size() <= script.size() ? script[bounds.size() - 1] : 0;
  }
  void Script(std::vector<int> draws) {
    script = std::move(draws);
    bounds.clear();
  }

  std::vector<int> script, bounds;
};

/// A live battle without start bonuses. Its fighters have attack 1000, defence 200 and 10000 HP; unless a
/// test says otherwise every blow lands, none is critical and every effect takes hold.
struct Field {
  explicit Field(std::initializer_list<Seat> seats = {A0, E0}) {
    for (Seat seat : seats) {
      Fighter& fighter = battle[seat];
      fighter.hero = HeroId{0, 4};
      fighter.base.values = {1000, 200, 10000, 0, 150, 0, 0, 0, 100, 0, 0, 0, 0, 50};
      fighter.stats = fighter.base;
      fighter.hp = 10000;
    }
  }

  Fighter& operator[](Seat seat) { return battle[seat]; }

  Dice dice;
  OutcomeStreams streams;
  OutcomeSource outcomes{dice, streams};
  std::vector<Step> steps;
  BattleState battle{BattleSetup{}, outcomes, &steps};
};

}  // namespace veyloran::battle
