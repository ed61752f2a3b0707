/*
 * Takes a hero through its talents: four slots are trained with gems and gold, then an advance
 * empties them and moves on by one. Both purchases check first and change afterwards, so a refusal
 * costs nothing. Prices and gains are looked up by Talent, so it is raised only after the gains
 * were applied.
 */
#include "heroes/talents/talent_rules.h"

#include "hub/rules/hero_growth.h"
#include "hub/rules/prices.h"

namespace veyloran::heroes {
namespace {

/// The talent that brings a skin, and that skin.
constexpr int kSkinTalent = 7;
constexpr int kTalentSkin = 1;

}  // namespace

std::vector<int> TrainableSlots(const Player& player, HeroId hero) {
  const CharacterData& record = player.AllCT(hero);
  if (record.Talent >= kTopTalent) return {};
  std::vector<int> slots;
  for (int slot = 0; slot < kTalentSlots; ++slot)
    if (!record.CompleteTalent[slot] && player.Has(TalentGemPrice(record, slot))) slots.push_back(slot);
  return slots;
}

bool AllSlotsTrained(const CharacterData& record) {
  return record.Talent < kTopTalent && std::ranges::count(record.CompleteTalent, true) == kTalentSlots;
}

Outcome<> TalentTraining(Player& player, HeroId hero) {
  CharacterData& record = player.AllCT(hero);
  if (record.Talent >= kTopTalent) return Refusal{kAllTalentsReached};
  const std::vector<int> slots = TrainableSlots(player, hero);
  if (slots.empty()) return Refusal{"天赋道具不足"};
  PropList price = PropList{kTalentSlotPrice} * std::ssize(slots);
  // Only gold is in the price so far; the gems were checked slot by slot in TrainableSlots and
  // join it below.
  if (!player.Has(price)) return Refusal{"金币不足"};

  AttributeList gains;
  for (const int slot : slots) {
    price += TalentGemPrice(record, slot);
    gains.push_back(TalentSlotGain(record.Occu, record.Talent, slot));
    record.CompleteTalent[slot] = true;
  }
  player.Spend(price);
  player.AllRoleAttri0(hero, gains);
  player.RoleXml(hero);
  return {};
}

Outcome<> TalentUpGrade(Player& player, HeroId hero) {
  CharacterData& record = player.AllCT(hero);
  if (record.Talent >= kTopTalent) return Refusal{kAllTalentsReached};
  if (record.Grade < TalentLevelNeed(record.Talent)) return Refusal{"英雄等级不足"};
  if (!player.Has(kTalentAdvancePrice)) return Refusal{"金币不足"};
  // Refused without words, as the page offers the advance only once the slots are trained.
  if (!AllSlotsTrained(record)) return Refusal{};

  player.Spend({kTalentAdvancePrice});
  player.AllRoleAttri0(hero, TalentAdvanceGain(record.Occu, record.Talent));
  record.CompleteTalent = {};
  ++record.Talent;
  // Moving from talent 6 to 7 brings skin 1; a hero that owns it already gets no second entry.
  if (record.Talent == kSkinTalent && !record.OwnsSkin(kTalentSkin)) record.HaveSkin.push_back(kTalentSkin);
  player.RoleXml(hero);
  return {};
}

}  // namespace veyloran::heroes
