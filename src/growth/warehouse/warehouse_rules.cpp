/*
 * Decides what the warehouse lists, what a chest offers and what using it grants.
 * ReceiveBackpackUse lets CanUse refuse first, then takes one of two paths: runes are rolled and
 * stored one by one, while other contents are a single prize multiplied by the number of chests.
 * An empty result from ChestChoices means that the chest needs no choice, and the warehouse window
 * relies on that too.
 */
#include "growth/warehouse/warehouse_rules.h"

#include <algorithm>

#include "hub/rules/levels.h"
#include "hub/rules/rune_rolls.h"

namespace veyloran::growth {
namespace {

/// The rows of the catalogue's boxes. The index within a row is a quality, but for the hero chests.
enum class ChestKind { Hero, Talent, Equipment, Jade, Rune };

constexpr int kGoldenSkin = 2;
constexpr int kTalentGemsPerTier = 6;
constexpr int kPiecesPerQuality = 16;

// The cast accepts any row, so the class has to be known to be Box before the kind means anything.
ChestKind KindOf(PropId chest) { return static_cast<ChestKind>(chest.Row()); }

WarehousePage PageOf(PropId id) {
  // Boxes are tested first and go to the usable page whatever else they are.
  if (id.Class() == PropClass::Box) return WarehousePage::Usable;
  return id.IsFragment() ? WarehousePage::Fragments : WarehousePage::Special;
}

/// Hero chests come in pairs, one for each hero group: fragments, heroes, golden skins.
std::vector<PropId> HeroChoices(int chestIndex) {
  // The remainder of the index gives the hero group and the quotient the gift. With two groups,
  // index 3 means group 1 and gift 1, whole heroes.
  std::vector<PropId> choices;
  for (const HeroId hero : kAllHeroes) {
    if (hero.group != chestIndex % LocalData::RoleGT) continue;
    const std::array gifts{PropId::Fragment(hero), PropId::Hero(hero), PropId::Skin(hero, kGoldenSkin)};
    choices.push_back(gifts.at(chestIndex / LocalData::RoleGT));
  }
  return choices;
}

/// One draw splits the runes between the two kinds; the heroic ones come first.
PropList StoreRandomRunes(Player& player, int grade, int count) {
  // The number of heroic runes is drawn from 0 to count, each equally likely. For ten chests, ten
  // heroic runes are as likely as five, 1 in 11, unlike ten separate draws.
  const int heroic = player.RandN.Next(count + 1);
  std::vector<Rune> runes;
  PropList stored;
  for (int made = 0; made < count; ++made) {
    const int kind = made < heroic ? 0 : 1;
    runes.push_back({.kind = kind, .grade = grade, .attributes = RuneAttri(player.RandN, kind, grade)});
    stored.Add(runes.back().AsProp(), 1);
  }
  player.SaveRune(runes);
  return stored;
}

Outcome<> CanUse(const Player& player, PropId chest, std::optional<PropId> choice, int count) {
  if (chest.Class() != PropClass::Box) return Refusal{};
  const std::vector<PropId> choices = ChestChoices(chest);
  // A missing choice equals none of the entries, so it is refused together with one the chest does
  // not offer.
  if (!choices.empty() && std::ranges::count(choices, choice) == 0) return Refusal{"请选择道具"};
  if (count <= 0 || !player.Has(chest, count)) return Refusal{"请选择数量"};
  // One chest gives one piece, so the number of chests can be compared directly with the places
  // left.
  if (KindOf(chest) == ChestKind::Equipment && count >= MainDataSave::MaxEQ - player.data.EquipmentNum())
    return Refusal{"装备仓库已满"};
  if (KindOf(chest) == ChestKind::Rune && count >= MainDataSave::MaxRune - player.data.RunesNum())
    return Refusal{"符文仓库已满"};
  return {};
}

}  // namespace

PropList WarehouseGoods(const MainDataSave& data, WarehousePage page) {
  PropList goods;
  for (const PropClass propClass : {PropClass::Item, PropClass::Material, PropClass::Box}) {
    const int number = static_cast<int>(propClass);
    for (int row = 0; row < std::ssize(PropTypeN[number]); ++row) {
      for (int index = 0; index < PropTypeN[number][row]; ++index) {
        // An item is identified by class and index, the other classes by class, row and index.
        const PropId id = propClass == PropClass::Item ? PropId(number, index) : PropId(number, row, index);
        if (data.Count(id) > 0 && (page == WarehousePage::All || page == PageOf(id)))
          goods.Add(id, data.Count(id));
      }
    }
  }
  return goods;
}

std::vector<PropId> ChestChoices(PropId chest) {
  if (KindOf(chest) == ChestKind::Hero) return HeroChoices(chest.Index());
  std::vector<PropId> choices;
  if (KindOf(chest) == ChestKind::Talent) {
    for (int gem = 0; gem < kTalentGemsPerTier; ++gem)
      choices.push_back(props::TalentGem(gem, chest.Index()));
  } else if (KindOf(chest) == ChestKind::Equipment) {
    // Codes run in blocks of 16 for each quality: a chest with index 2 offers codes 32 to 47.
    for (int piece = 0; piece < kPiecesPerQuality; ++piece)
      choices.push_back(PropId::Equipment(EquipmentId::FromCode(kPiecesPerQuality * chest.Index() + piece)));
  }
  return choices;
}

Outcome<PropList> ReceiveBackpackUse(Player& player, PropId chest, std::optional<PropId> choice, int count) {
  if (const auto allowed = CanUse(player, chest, choice, count); !allowed) return allowed.failure();
  const PropList cost{{chest, -count}};
  if (KindOf(chest) == ChestKind::Rune) {
    PropList runes = StoreRandomRunes(player, chest.Index(), count);
    // SaveRune has already taken the runes, so SaveAllProp gets the cost alone, while AllPropXML
    // is told of both.
    player.SaveAllProp(cost);
    player.XMLFun.AllPropXML(cost + runes);
    return runes;
  }
  // Jade chests take no choice and give half of PNeedEX for the current grade. For the choice
  // chests, CanUse has refused a missing choice before it is read here.
  const Prop ofOne = KindOf(chest) == ChestKind::Jade
                         ? Prop{props::kPlayerExperience, PNeedEX(player.data.MainGrade) / 2}
                         : Prop{*choice, 1};
  // The grade is read once for the whole batch: if PNeedEX is 1000, five jade chests give 2500
  // experience.
  PropList contents = PropList{ofOne} * count;
  player.SaveAllXml(cost + contents, GrantType::WithGear);
  return contents;
}

}  // namespace veyloran::growth
