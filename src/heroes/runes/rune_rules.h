#pragma once

// Runes: wearing them, fusing five into one, and rolling their attributes anew.
#include "hub/rules/player.h"

namespace veyloran::heroes {

inline constexpr int kRunesPerSynthesis = 5;
inline constexpr int kTopRuneGrade = kQualityCount - 1;

enum class RuneRefining {
  Reforge,  ///< new attributes and values
  Reroll,   ///< new values for the same attributes
};

/// The synthesis slots. The rune in the first is also the one that is refined.
struct RuneCrucible {
  std::array<std::optional<StorePosition>, kRunesPerSynthesis> slots{};

  bool Holds(StorePosition at) const { return std::ranges::count(slots, std::optional(at)) > 0; }
  /// Takes the first empty slot for a rune like those in the others.
  Outcome<> PutIn(const RuneStore& store, StorePosition at);
};

/// "三级英勇符能".
std::string RuneName(const Rune& rune);
/// The runes of one grade, or all: the highest grade first, and within it in store order.
std::vector<StorePosition> SortedRunes(const RuneStore& store, std::optional<int> grade);

/// Puts an unworn rune into the hero's first free slot.
Outcome<> SendRuneEQ(Player& player, HeroId hero, StorePosition at);
/// Takes a rune off whoever wears it.
void SendRuneUns(Player& player, StorePosition at);

/// Fuses the five runes into one of the next grade, which it gives. That moves others in the store.
Outcome<Rune> SendRuneSyn(Player& player, const RuneCrucible& crucible);

/// What refining the rune in the first slot takes; nothing while that is empty.
Prop RuneRefiningPrice(const RuneStore& store, const RuneCrucible& crucible, RuneRefining way);
Outcome<> SendRuneRefin(Player& player, const RuneCrucible& crucible, RuneRefining way);

}  // namespace veyloran::heroes
