/*
 * A hero's dot is lit when something can be improved with what the player holds now. Most tests
 * pair a level still below its cap with a price the player can pay, and wider dots are built by
 * asking the narrower ones for each piece, gem or secret. `RDA0_0` joins the tests of single
 * heroes with those that concern the whole roster. Nothing here changes the player.
 */
#include "hub/rules/hero_dots.h"

#include <algorithm>

#include "hub/rules/account_bonuses.h"
#include "hub/rules/hero_growth.h"
#include "hub/rules/prices.h"

namespace veyloran {
namespace {

bool CanStrengthen(const Player& player, const Equipment& piece) {
  // The cap grows with the player's grade, so a piece at its cap shows no dot until that grade
  // rises, however rich the player is.
  return piece.strengthen < TopStrengthen(player.data.MainGrade) &&
         player.Has(StrengthenPrice(piece.strengthen));
}

bool CanRefine(const Player& player, const Equipment& piece) {
  return piece.refine < TopRefine(player.data.MainGrade) && player.Has(RefinePrice(piece.refine));
}

bool CanAddStar(const Player& player, const Equipment& piece) {
  return piece.id.quality >= kLeastStarQuality && piece.star < kTopEquipmentStar &&
         player.Has(EquipmentStarPrice(piece.id.quality, piece.star));
}

bool CanImprove(const Player& player, const Equipment& piece) {
  return CanStrengthen(player, piece) || CanRefine(player, piece) || CanAddStar(player, piece);
}

bool AnyWorn(const Player& player, HeroId hero, bool (*test)(const Player&, const Equipment&)) {
  // The hero yields only positions; the pieces themselves are looked up in the player's equipment
  // store.
  return std::ranges::any_of(player.RoleEQPosi(hero), [&](StorePosition at) {
    return test(player, player.data.EquipmentTypeNum[at]);
  });
}

SlotDots<kGearSlotCount> EmptySlots(const GearSlots& slots) {
  // True marks an empty slot here, which alone is no dot: callers still have to ask whether there
  // is an unworn piece to fill it.
  SlotDots<kGearSlotCount> empty;
  std::ranges::transform(slots, empty.slots.begin(), [](const auto& page) { return !page; });
  return empty;
}

template <typename Store>
bool HasUnworn(const Store& store) {
  return std::ranges::any_of(store.pages, [](const auto& page) {
    return std::ranges::any_of(page, [](const auto& gear) { return !gear.wearer; });
  });
}

}  // namespace

bool RDA0_0(const Player& player) {
  bool equipmentSlotIsEmpty = false;
  bool runeSlotIsEmpty = false;
  int stars = 0;
  for (const HeroId hero : player.data.OwnedHeroes()) {
    // Tests that one hero can settle come first and end the search. The empty slots and stars are
    // only gathered here, since their dots also depend on the shared stores or on the sum over the
    // roster, which is complete only after the loop.
    if (RDA0_1(player, hero) || RDA0_2(player, hero) || RDA0_3(player, hero) || RDA0_6(player, hero) ||
        RDA0_10(player, hero))
      return true;
    equipmentSlotIsEmpty |= RDA0_7_0(player, hero).any();
    runeSlotIsEmpty |= RDA0_4(player, hero).any();
    stars += player.AllCT(hero).RoleStar;
  }
  return RDA0_5(player, runeSlotIsEmpty) || RDA0_7_0_1(player, equipmentSlotIsEmpty) || RDA0_8(player) ||
         RDA0_9(player, stars);
}

bool RDA0_1(const Player& player, HeroId hero) {
  const CharacterData& record = player.AllCT(hero);
  // Held experience counts together with what the hero already has: 300 held and 250 gained are
  // enough for a need of 500. A hero never shows the dot at or above the player's own grade.
  return record.Grade < player.data.MainGrade &&
         HeldHeroExperience(player.data) + record.NowExperience >= PNeedEX(record.Grade);
}

bool RDA0_2(const Player& player, HeroId hero) {
  const int star = player.AllCT(hero).RoleStar;
  return star >= 1 && star < kTopStar && player.Has(StarPrice(hero, star));
}

bool RDA0_3(const Player& player, HeroId hero) {
  const CharacterData& record = player.AllCT(hero);
  // The range of `Talent` is checked before it is used to look up the level needed.
  if (record.Talent < 0 || record.Talent >= kTopTalent || record.Grade < TalentLevelNeed(record.Talent))
    return false;
  const int slotCount = std::ssize(record.CompleteTalent);
  int filled = 0;
  int ready = 0;
  for (int slot = 0; slot < slotCount; ++slot) {
    if (record.CompleteTalent[slot])
      ++filled;
    else if (player.Has(TalentGemPrice(record, slot)))
      ++ready;
  }
  // Gold is needed for each slot that can be filled now; once every slot is filled, for all of
  // them. With 4 slots, of which 1 is filled and 2 have their gem at hand, the gold must cover 2;
  // with 4 filled it must cover 4. With none ready and one still empty, there is no dot.
  const int slotsToPay = filled == slotCount ? slotCount : ready;
  return slotsToPay > 0 && player.Has(props::kGold, slotsToPay * LocalData::ConsumeTalentBullion);
}

bool RDA0_6(const Player& player, HeroId hero) { return AnyWorn(player, hero, CanImprove); }
bool RDA0_7_1(const Player& player, HeroId hero) { return AnyWorn(player, hero, CanStrengthen); }
bool RDA0_7_2(const Player& player, HeroId hero) { return AnyWorn(player, hero, CanRefine); }
bool RDA0_7_3(const Player& player, HeroId hero) { return AnyWorn(player, hero, CanAddStar); }
bool RDA0_10(const Player& player, HeroId hero) { return player.data.AwakenComplete[hero]; }

SlotDots<kGearSlotCount> RDA0_7_0(const Player& player, HeroId hero) {
  return EmptySlots(player.AllCT(hero).RoleEquipment);
}

SlotDots<kGearSlotCount> RDA0_4(const Player& player, HeroId hero) {
  return EmptySlots(player.AllCT(hero).RoleRune);
}

bool RDA0_7_0_1(const Player& player, bool slotIsEmpty) {
  // Slot and piece are not matched by kind: any unworn piece in the store lights the dot for any
  // empty slot.
  return slotIsEmpty && HasUnworn(player.data.EquipmentTypeNum);
}

bool RDA0_5(const Player& player, bool slotIsEmpty) { return slotIsEmpty && HasUnworn(player.data.AllRune); }

bool RDA0_8(const Player& player) {
  const auto& holders = player.data.ArtifactRole;
  const auto listed = [&](std::optional<HeroId> holder) { return std::ranges::count(holders, holder) > 0; };
  // Needs both an artifact without a holder and an owned hero who holds none. With no heroes
  // owned, `all_of` is true and the dot stays dark.
  return listed(std::nullopt) && !std::ranges::all_of(player.data.OwnedHeroes(), listed);
}

bool RDA0_9(const Player& player, int stars) {
  // Looks only at the bond after the current one: with `RoleFetters` at 2, the stars are compared
  // with the need of bond 3. The bound keeps the last bond from asking for one beyond it.
  const int next = player.data.RoleFetters + 1;
  return next < kBondCount && stars >= BondStars(next);
}

bool RDA4_0(const Player& player) {
  for (int artifact = 0; artifact < kArtifactCount; ++artifact)
    if (RDA4_2(player, artifact) || RDA4_1(player, artifact)) return true;
  return false;
}

bool RDA4_2(const Player& player, int artifact) {
  const int grade = player.data.ArtifactGrade.at(artifact);
  // The cap is tested before the price, so no price is asked for at the top grade. The gem, spirit
  // and secret tests below keep the same order.
  return grade < kTopArtifactGrade && player.Has(ArtifactGradePrice(grade));
}

bool RDA4_1(const Player& player, int artifact) {
  // One gem that can be raised is enough, so the search stops at the first; gems at their top
  // level are passed over.
  for (int gem = 0; gem < std::ssize(player.data.ArtifactGemstone.at(artifact)); ++gem)
    if (RDA4_3(player, artifact, gem)) return true;
  return false;
}

bool RDA4_3(const Player& player, int artifact, int gem) {
  const int level = player.data.ArtifactGemstone.at(artifact).at(gem);
  return level < kTopGemLevel && player.Has(GemPrice(level));
}

bool RDA6_0(const Player& player) {
  const int grade = player.data.CeleStialGrade;
  return grade < kTopSpiritGrade && player.Has(SpiritGradePrice(grade));
}

bool RDA6_1(const Player& player) {
  const int skill = player.data.CeleStialSkill;
  return skill < kTopSpiritSkill && player.Has(SpiritSkillPrice(skill));
}

bool RDA6_2(const Player& player) {
  // Each secret has its own level and is priced by it, so one at the top does not hide another
  // that can still be raised.
  for (int secret = 0; secret < std::ssize(player.data.CeleStialSecret); ++secret)
    if (RDA6_3(player, secret)) return true;
  return false;
}

bool RDA6_3(const Player& player, int secret) {
  const int level = player.data.CeleStialSecret.at(secret);
  return level < kTopSecretLevel && player.Has(SecretPrice(level));
}

}  // namespace veyloran
