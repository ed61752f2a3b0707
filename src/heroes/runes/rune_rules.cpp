/*
 * Changes runes in the player's store together with the heroes that wear them. A worn rune is
 * recorded twice, as a page in the hero's slot and as the wearer in the rune, and its attributes
 * count towards the hero's. Wearing, taking off and refining therefore end in SettleRune, which
 * passes the hero the change in attributes. Checks come first, so a refusal leaves the player as
 * they were.
 */
#include "heroes/runes/rune_rules.h"

#include <fmt/format.h>

#include "heroes/equipment/piece.h"
#include "hub/rules/attribute_lists.h"
#include "hub/rules/rune_rolls.h"

namespace veyloran::heroes {
namespace {

/// Applies what a change of the rune at `at` means to its wearer, and saves both.
void SettleRune(Player& player, StorePosition at, std::optional<Wearer> wearer, const AttributeList& change) {
  if (wearer) {
    player.AllRoleAttri0(wearer->hero, change);
    player.RoleXml(wearer->hero);
  }
  player.XMLFun.ReadOther2_0(std::array{at});
}

}  // namespace

Outcome<> RuneCrucible::PutIn(const RuneStore& store, StorePosition at) {
  const auto empty = std::ranges::find(slots, std::optional<StorePosition>());
  if (empty == slots.end()) return Refusal{"符能合成凹槽已满"};
  if (Holds(at)) return Refusal{"凹槽内已有符能"};
  for (const auto& slot : slots) {
    if (!slot) continue;
    if (store[*slot].AsProp() != store[at].AsProp()) return Refusal{"请选择同种,同等级符能"};
    // Reached only when another slot is filled. A rune of the top grade can thus lie alone in the
    // crucible to be refined, but gets no second, and synthesis cannot raise a grade past the top.
    if (store[at].grade >= kTopRuneGrade) return Refusal{"符能已经到达最高等级"};
  }
  *empty = at;
  return {};
}

std::string RuneName(const Rune& rune) {
  constexpr std::array kGrades{"一", "二", "三", "四", "五"};
  // Grades count from zero, so grade 2 reads 三级.
  return fmt::format("{}级{}符能", kGrades.at(rune.grade), rune.kind == 0 ? "英勇" : "守护");
}

std::vector<StorePosition> SortedRunes(const RuneStore& store, std::optional<int> grade) {
  std::vector<StorePosition> runes = store.Positions();
  if (grade) std::erase_if(runes, [&](StorePosition at) { return store[at].grade != *grade; });
  std::ranges::stable_sort(runes, std::greater{}, [&](StorePosition at) { return store[at].grade; });
  return runes;
}

Outcome<> SendRuneEQ(Player& player, HeroId hero, StorePosition at) {
  Rune& rune = player.data.AllRune[at];
  if (rune.wearer || !player.IsHaveRole(hero)) return Refusal{};
  GearSlots& slots = player.AllCT(hero).RoleRune;
  const auto free = std::ranges::find(slots, std::optional<int>());
  if (free == slots.end()) return Refusal{"符文装备已满"};
  *free = at.page;
  rune.wearer = Wearer{static_cast<int>(free - slots.begin()), hero};
  SettleRune(player, at, rune.wearer, rune.attributes);
  return {};
}

void SendRuneUns(Player& player, StorePosition at) {
  Rune& rune = player.data.AllRune[at];
  // The old wearer is still needed below, to clear the slot and subtract the attributes, after the
  // rune itself has forgotten it.
  const std::optional<Wearer> wearer = std::exchange(rune.wearer, std::nullopt);
  if (!wearer) return;
  player.AllCT(wearer->hero).RoleRune.at(wearer->slot).reset();
  SettleRune(player, at, wearer, Negated(rune.attributes));
}

Outcome<Rune> SendRuneSyn(Player& player, const RuneCrucible& crucible) {
  RuneStore& store = player.data.AllRune;
  std::vector<StorePosition> runes;
  for (const auto& slot : crucible.slots) {
    if (!slot) continue;
    if (store[*slot].wearer) return Refusal{"请卸下已装备符文, 再合成"};
    runes.push_back(*slot);
  }
  if (runes.size() < kRunesPerSynthesis) return Refusal{"需要5个符能合成"};

  Rune fused = store[runes.front()];
  // The grade goes up before the roll, so the attributes are those of the new grade.
  fused.attributes = RuneAttri(player.RandN, fused.kind, ++fused.grade);
  // Written back before the removal, which moves runes and so makes the collected positions stale.
  store[runes.front()] = fused;
  store.Remove({runes.begin() + 1, runes.end()});
  player.XMLFun.ReadOther2();
  return fused;
}

Prop RuneRefiningPrice(const RuneStore& store, const RuneCrucible& crucible, RuneRefining way) {
  const auto& at = crucible.slots.front();
  // Grades 0 to 2 cost one, grade 3 costs two and grade 4 three; an empty first slot gives a count
  // of zero.
  return {way == RuneRefining::Reforge ? props::kRuneFlame : props::kRunePotion,
          at ? std::max(store[*at].grade - 1, 1) : 0};
}

Outcome<> SendRuneRefin(Player& player, const RuneCrucible& crucible, RuneRefining way) {
  const auto& at = crucible.slots.front();
  if (!at) return Refusal{"请先放入符能"};
  const Prop price = RuneRefiningPrice(player.data.AllRune, crucible, way);
  if (!player.Has(price)) return Refusal{"道具不足"};

  Rune& rune = player.data.AllRune[*at];
  // Taken before the roll overwrites the old values. With the new ones appended, a wearer whose
  // rune goes from 10 to 14 gets -10 and +14, a net gain of 4.
  AttributeList change = Negated(rune.attributes);
  if (way == RuneRefining::Reforge) {
    rune.attributes = RuneAttri(player.RandN, rune.kind, rune.grade);
  } else {
    for (auto& [type, amount] : rune.attributes) amount = RanAttri(player.RandN, type, rune.grade);
  }
  AppendBonuses(change, rune.attributes);
  SettleRune(player, *at, rune.wearer, change);
  player.Spend({price});
  return {};
}

}  // namespace veyloran::heroes
