// Random sequences of everything that can be done to heroes, and what must hold after each step.

#include <set>

#include "growth/rebirth/rebirth_rules.h"
#include "heroes/awakening/awakening_rules.h"
#include "heroes/bonds/bond_rules.h"
#include "heroes/equipment/forge_rules.h"
#include "heroes/equipment/outfit.h"
#include "heroes/levels/level_rules.h"
#include "heroes/runes/rune_rules.h"
#include "heroes/skins/skin_rules.h"
#include "heroes/stars/star_rules.h"
#include "heroes/sword_heart/sword_heart_rules.h"
#include "heroes/talents/talent_rules.h"
#include "hub/rules/hero_growth.h"
#include "hub/rules/rune_rolls.h"
#include "support/test_player.h"

namespace veyloran::heroes {
namespace {

/// What an action is tried on: the player, one of the owned heroes, and dice for its other choices.
struct Turn {
  TestPlayer& player;
  HeroId hero;
  Random& dice;
};

// An attempt that returns false promises that the record is untouched; the test compares the whole
// record to hold it to that.
struct RandomAction {
  const char* name;
  /// False when it was refused.
  bool (*attempt)(Turn);
};

// The rules return different outcome types. The cast makes one bool of them, and it also marks the
// places where a refusal is ignored on purpose.
bool Done(const auto& outcome) { return static_cast<bool>(outcome); }

/// A little of whatever the actions spend, so that they are sometimes refused and sometimes not.
bool Supply(Turn turn) {
  // Next(n) serves as an index here, so it stays below n: Next(4) * 9 picks entry 0, 9, 18 or 27
  // of kAllHeroes. Few different heroes are therefore added, and later actions meet the same ones
  // often.
  PropList supplies{{props::kGold, turn.dice.Next(600000)},
                    {props::kPlayerExperience, turn.dice.Next(60000)},
                    {PropId::Fragment(turn.hero), turn.dice.Next(90)},
                    {PropId::Hero(kAllHeroes[turn.dice.Next(4) * 9]), 1},
                    {PropId::Skin(turn.hero, 2), 1},
                    {props::HeroFood(turn.dice.Next(4)), turn.dice.Next(9)},
                    {props::kSuppressJade, turn.dice.Next(2)},
                    AwakeningPrice(turn.dice.Next(kAwakeningChoices))};
  for (int gem = 0; gem < 12; ++gem) supplies.Add(props::TalentGem(gem, 0), turn.dice.Next(300));
  turn.player.SaveAllXml(supplies, GrantType::WithHeroes);
  return true;
}

// The check comes first because the result of ReceiveAwakenChall is not looked at; without it, a
// challenge that is not open would be reported as won.
bool WinAwakening(Turn turn) {
  if (!CanChallengeAwakening(turn.player.data, turn.hero)) return false;
  ReceiveAwakenChall(turn.player, turn.hero, true);
  return true;
}

bool SupplyGear(Turn turn) {
  PropList supplies{{props::kStrengthenStone, turn.dice.Next(3000)},
                    {props::kRefineStone, turn.dice.Next(900)},
                    {props::StarStone(turn.dice.Next(2, kQualityCount)), turn.dice.Next(40)},
                    {props::kRuneFlame, turn.dice.Next(2)},
                    {props::kRunePotion, turn.dice.Next(2)}};
  // Enough to spread over several pages of the stores.
  for (int i = 0; i < 4; ++i) {
    supplies.Add(PropId::Equipment(EquipmentId::FromCode(turn.dice.Next(80))), 1);
    // Runes go straight into the record, while the pieces wait in the supplies. Both have to be in
    // place before the saving call below, since a successful action must leave the player saved.
    turn.player.data.AllRune.Add({.attributes = RuneAttri(turn.dice, 0, 0)});
  }
  turn.player.SaveAllXml(supplies, GrantType::WithGear);
  turn.player.XMLFun.ReadOther2();
  return true;
}

/// Up to `count` of the positions.
std::vector<StorePosition> Some(Turn turn, std::vector<StorePosition> positions, size_t count) {
  // Shuffling and then cutting gives a random subset without repeats. The vector is a copy, so the
  // store keeps its order, and the minimum keeps resize from adding empty positions. Turn is
  // copied too, but its dice are a reference, so the draws still advance the shared sequence.
  turn.dice.Shuffle(positions);
  positions.resize(std::min(count, positions.size()));
  return positions;
}

// The test filters before the draw, so the pieces handed over all meet the rule at that moment;
// with none that do, the list is empty and the action has to cope with it.
PiecePositions SomePieces(Turn turn, bool (*test)(const Equipment&), size_t count) {
  return Some(turn, PiecesWhere(turn.player.data.EquipmentTypeNum, test), count);
}

/// Tries `attempt` on one entry of the store.
bool OnAny(Turn turn, const auto& store, const auto& attempt) {
  // At most one position is drawn, so any_of tries at most one entry. An empty store gives false,
  // which counts as a refusal.
  return std::ranges::any_of(Some(turn, store.Positions(), 1), attempt);
}

Enhancement AnyWay(Turn turn) { return kEnhancements[turn.dice.Next(std::ssize(kEnhancements))]; }

// Compares with a tolerance because bonuses that are added and taken off again as floating-point
// numbers may leave a small remainder.
void ExpectSameAttributes(const CharacterData& hero, const CharacterData& before) {
  EXPECT_NEAR(hero.CombatValue2, before.CombatValue2, 0.01);
  for (int type = 0; type < kStoredAttributeCount; ++type)
    EXPECT_NEAR(hero.AllBonusAttribute[type], before.AllBonusAttribute[type], 0.001);
}

/// Changes into other pieces and back, which must leave no trace, and then into them for good.
bool Dress(Turn turn) {
  // This has to be a copy: a reference would follow the changes below and the comparison would
  // always hold.
  const CharacterData before = turn.player.AllCT(turn.hero);
  const Outfit old = Outfit::Of(turn.player, turn.hero);
  Outfit outfit;
  // Pieces are offered in random order, and those that PutIn refuses are skipped, so the outfit
  // may fill some slots and leave others empty.
  for (const StorePosition at : Some(turn, WearablePieces(turn.player.data, turn.hero), kGearSlotCount))
    Done(outfit.PutIn(turn.player.data.EquipmentTypeNum, at));
  ReceiveDetermineEQ(turn.player, turn.hero, outfit);
  ReceiveDetermineEQ(turn.player, turn.hero, old);
  ExpectSameAttributes(turn.player.AllCT(turn.hero), before);
  ReceiveDetermineEQ(turn.player, turn.hero, outfit);
  // Drawing the outfit that is already worn counts as a refusal. The caller then also checks that
  // the three changes left the record exactly as it was.
  return outfit != old;
}

/// Improves plain worn pieces and resets them, which must give back the bag and the attributes.
bool ImproveAndReset(Turn turn) {
  // Worn pieces may already carry improvements, and resetting those would return more than this
  // action spends. They are reset first, so that the snapshot below starts from plain pieces.
  const bool wasReset = Done(EQOneKeyResetSend(turn.player, turn.hero));
  const MainDataSave before = turn.player.data;
  for (int i = 0; i < 4; ++i) Done(EQOneKeyEnhance(turn.player, turn.hero, AnyWay(turn)));
  // When the second reset is refused, the first may still have changed the record, so the answer
  // is whether that one succeeded.
  if (!EQOneKeyResetSend(turn.player, turn.hero)) return wasReset;
  // The whole bag is compared, so each material and coin spent by the four improvements has to
  // come back.
  EXPECT_TRUE(turn.player.data.AllPropN == before.AllPropN);
  ExpectSameAttributes(turn.player.AllCT(turn.hero), before.Hero(turn.hero));
  return true;
}

bool Enhance(Turn turn) {
  return OnAny(turn, turn.player.data.EquipmentTypeNum, [&](StorePosition at) {
    return Done(EnhancePiece(turn.player, at, AnyWay(turn), kMostEnhancementSteps));
  });
}

bool Lock(Turn turn) {
  return OnAny(turn, turn.player.data.EquipmentTypeNum, [&](StorePosition at) {
    // The result of the lock is not looked at, so this action succeeds whenever the store holds a
    // piece.
    ReceiveEQLock(turn.player, at);
    return true;
  });
}

/// Takes a worn rune off; puts an unworn one on, after trying it once, which must leave no trace.
bool ChangeRune(Turn turn) {
  return OnAny(turn, turn.player.data.AllRune, [&](StorePosition at) {
    // The rune may be worn by a hero other than the one in the turn; it is taken off all the same.
    if (turn.player.data.AllRune[at].wearer) {
      SendRuneUns(turn.player, at);
      return true;
    }
    const CharacterData before = turn.player.AllCT(turn.hero);
    // Nothing has changed yet if this is refused, for example because the hero's rune slots are
    // full, so returning false here is correct.
    if (!SendRuneEQ(turn.player, turn.hero, at)) return false;
    SendRuneUns(turn.player, at);
    ExpectSameAttributes(turn.player.AllCT(turn.hero), before);
    return Done(SendRuneEQ(turn.player, turn.hero, at));
  });
}

RuneCrucible FilledCrucible(Turn turn) {
  const RuneStore& store = turn.player.data.AllRune;
  RuneCrucible crucible;
  // Offers the whole store in random order and lets PutIn sort it out. The first rune accepted
  // decides which others fit. The crucible may end up empty or short of five, and the rule called
  // next then has to refuse it.
  for (const StorePosition at : Some(turn, store.Positions(), store.size())) Done(crucible.PutIn(store, at));
  return crucible;
}

bool RefineRune(Turn turn) {
  const RuneRefining way = turn.dice.Next(2) == 0 ? RuneRefining::Reforge : RuneRefining::Reroll;
  return Done(SendRuneRefin(turn.player, FilledCrucible(turn), way));
}

// An action added here joins the random runs by itself. Its name must be unique, because successes
// are remembered by name and a namesake would hide an action that never succeeds. It must also
// succeed within the steps below, or the last check fails.
const RandomAction kActions[]{
    {"supply", Supply},
    {"level", [](Turn turn) { return Done(CardRoleUpGrade(turn.player, turn.hero, turn.dice.Next(1, 6))); }},
    {"star", [](Turn turn) { return Done(CardRoleUpStar(turn.player, turn.hero)); }},
    {"train", [](Turn turn) { return Done(TalentTraining(turn.player, turn.hero)); }},
    {"advance", [](Turn turn) { return Done(TalentUpGrade(turn.player, turn.hero)); }},
    {"skin",
     [](Turn turn) {
       return Done(ReceiveSSkin(turn.player, {turn.hero, turn.dice.Next(kSkinCount)}));
     }},
    {"bond", [](Turn turn) { return Done(CardRoleFetters(turn.player, turn.dice.Next(2))); }},
    {"sword heart", [](Turn turn) { return Done(BreeWUpGrade(turn.player)); }},
    {"suppress", [](Turn turn) { return Done(SendAwakenSuppress(turn.player, turn.hero)); }},
    {"rebirth", [](Turn turn) { return Done(growth::ReceiveRoleReborn(turn.player, turn.hero)); }},
    {"win awakening", WinAwakening},
    {"awaken",
     [](Turn turn) { return Done(SendAwakenAS(turn.player, turn.hero, turn.dice.Next(kAwakeningChoices))); }},
    {"supply gear", SupplyGear},
    {"dress", Dress},
    {"take off", [](Turn turn) { return Done(EQOneKeyTakeOffSend(turn.player, turn.hero)); }},
    {"enhance", Enhance},
    {"enhance worn", [](Turn turn) { return Done(EQOneKeyEnhance(turn.player, turn.hero, AnyWay(turn))); }},
    {"reset worn", ImproveAndReset},
    {"reset", [](Turn turn) { return Done(ReceiveEQReset(turn.player, SomePieces(turn, IsResettable, 2))); }},
    {"lock", Lock},
    {"smelt", [](Turn turn) { return Done(EQMelting(turn.player, SomePieces(turn, IsSmeltable, 2))); }},
    {"change rune", ChangeRune},
    {"fuse runes", [](Turn turn) { return Done(SendRuneSyn(turn.player, FilledCrucible(turn))); }},
    {"refine rune", RefineRune},
};

void ExpectNoNegativeCount(const MainDataSave& data) {
  for (const PropClass kind : {PropClass::Currency, PropClass::Item, PropClass::Material}) {
    // The loop stops at the first row without entries, which also keeps std::ranges::min from
    // being called on an empty row.
    for (int row = 0; row < std::ssize(PropTypeN[0]) && Player::PropTypeNum(kind, row) > 0; ++row)
      EXPECT_GE(std::ranges::min(data.AllPropN.Row(kind, row)), 0);
  }
}

// The account's total is kept apart from the heroes' own values, so a rule that updates one and
// forgets the other shows up here.
void ExpectPowerAddsUp(const MainDataSave& data) {
  double sum = 0;
  for (const HeroId hero : data.OwnedHeroes()) sum += data.Hero(hero).CombatValue2;
  EXPECT_NEAR(data.MaxCombateValue2, sum, 0.01);
}

// Rebuilds each hero's slots from the wearers named in the store and compares them with the slots
// in the hero's own record. A link missing on either side fails. Slots hold the page of an entry,
// so its place within the page is not compared.
void ExpectWearersMatchSlots(const MainDataSave& data, const auto& store, GearSlots CharacterData::*slots) {
  PerHero<GearSlots> named;
  for (const StorePosition at : store.Positions()) {
    if (const auto& wearer = store[at].wearer) {
      // The exchange returns what the slot held before; anything there means that a second entry
      // names the same hero and slot.
      EXPECT_FALSE(std::exchange(named[wearer->hero][wearer->slot], at.page)) << "two in one slot";
    }
  }
  // Goes through all heroes, not just the owned ones, so a slot left filled on a hero without any
  // gear is found too.
  for (const HeroId hero : kAllHeroes) EXPECT_EQ(data.Hero(hero).*slots, named[hero]);
}

TEST(HeroRandomActions, KeepTheRecordSoundAndSaved) {
  constexpr int kSeeds = 2;
  constexpr int kSteps = 800;
  std::set<std::string> succeeded;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    // The player rolls from a source of its own and the choices come from separate dice with the
    // same seed. A failing seed and step can therefore be played again.
    TestPlayer player(kTestMorning, seed);
    Random dice(seed);
    // Stops at the first failure, since later steps would only report the same damage again.
    for (int step = 0; step < kSteps && !HasFailure(); ++step) {
      const RandomAction& action = kActions[dice.Next(std::ssize(kActions))];
      // Read anew at each step, because supplies can add heroes.
      const std::vector<HeroId> owned = player.data.OwnedHeroes();
      SCOPED_TRACE(fmt::format("seed {}, step {}: {}", seed, step, action.name));

      const MainDataSave before = player.data;
      if (!action.attempt({player, owned[dice.Next(std::ssize(owned))], dice})) {
        EXPECT_TRUE(player.data == before) << "a refusal changed the record";
        continue;
      }
      succeeded.insert(action.name);
      ExpectNoNegativeCount(player.data);
      ExpectPowerAddsUp(player.data);
      ExpectWearersMatchSlots(player.data, player.data.EquipmentTypeNum, &CharacterData::RoleEquipment);
      ExpectWearersMatchSlots(player.data, player.data.AllRune, &CharacterData::RoleRune);
      EXPECT_TRUE(player.IsSaved());
    }
  }
  // Guards against a test that passes because an action was always refused. Two seeds of 800 steps
  // over 24 actions give each about 66 draws.
  for (const RandomAction& action : kActions)
    EXPECT_TRUE(succeeded.contains(action.name)) << action.name << " never ran";
}

}  // namespace
}  // namespace veyloran::heroes
