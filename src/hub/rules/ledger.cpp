/*
 * Turns lists of props into changes of the player's record. `Apply` drops unknown ids, then goes
 * through the classes in a fixed order and hands each covered entry to the helper for its kind.
 * What is owned already turns into crystals or fragments, which go through the same bag change as
 * any other item, so counters and signals follow. `Apply` does not call `CheckRoom`: a caller who
 * wants a refusal instead of dropped gear must ask first.
 */
#include "hub/rules/ledger.h"

#include <algorithm>

#include "hub/rules/account_bonuses.h"
#include "platform/base/log.h"

namespace veyloran::ledger {
namespace {

/// The order in which a list is applied; a hero comes before the skins that it may wear.
constexpr std::array kClassOrder{
    PropClass::Currency, PropClass::Item, PropClass::Material, PropClass::Box,       PropClass::Experience,
    PropClass::Frame,    PropClass::Hero, PropClass::Skin,     PropClass::Equipment, PropClass::Rune};

// Both enums are compared by order, so moving an enumerator changes what is granted. Classes up to
// `Experience` pass with every grant type; the later ones need at least `WithGear` or
// `WithHeroes`.
bool Covers(GrantType type, PropClass propClass) {
  if (propClass <= PropClass::Experience) return true;
  const bool isGear = propClass == PropClass::Equipment || propClass == PropClass::Rune;
  return type >= (isGear ? GrantType::WithGear : GrantType::WithHeroes);
}

/// Changes one bag count and moves the counters that follow it.
void SavePropHandle(Player& player, PropId id, std::int64_t amount) {
  // A negative amount is spending. The balance is not checked here, so a price must have been
  // found affordable before.
  player.data.AllPropN[id] += amount;
  // Only spending counts, and as a positive number: an amount of -300 moves the three counters by
  // 300.
  if (id == props::kCrystal && amount < 0) {
    player.DailyTaskS(DailyTask::SpendCrystal, -amount);
    player.EDANeed0(-amount);
    player.EDANeed1(EightDayTask::SpendCrystal, -amount);
  }
  // Unlike the crystal counters, the ranking scores receive the signed amount, so spending arrives
  // as a negative number.
  if (id == props::kGold) player.SevenRankS(RankingScore::Gold, amount);
  if (id == props::kStrengthenStone) player.SevenRankS(RankingScore::StrengthenStones, amount);
  if (id == props::kRefineStone) player.SevenRankS(RankingScore::RefineStones, amount);
  // Comes last, so that whoever handles it finds the new balance in the record.
  if (id.Class() == PropClass::Currency) player.currencyChanged(id);
}

void ConvertDuplicates(Player& player, std::int64_t duplicates, PropId into, int each) {
  if (duplicates > 0) SavePropHandle(player, into, duplicates * each);
}

/// Grants a portrait frame.
void HaveFrame(Player& player, int frame, std::int64_t count) {
  // The bonus is given with the first copy only. Three copies of a new frame leave one frame and 2
  // * 300 = 600 crystals.
  if (!player.IsHaveFrame(frame)) {
    player.AllRoleAttri1({FrameBonus(frame)});
    player.data.HaveFrame[frame] = true;
    --count;
  }
  ConvertDuplicates(player, count, props::kCrystal, kCrystalPerDuplicateFrame);
}

/// Grants a hero, with the skins that were waiting for it.
void HaveRole(Player& player, HeroId hero, std::int64_t count) {
  MainDataSave& data = player.data;
  ++data.AllStarRN;
  if (!data.Owns(hero)) {
    data.HaveRole[hero] = true;
    player.AllRoleAttri(hero);
    // Goes from the newest waiting skin to the oldest, so the latest one is added first.
    for (auto pending = data.SaveSkin.rbegin(); pending != data.SaveSkin.rend(); ++pending)
      if (pending->hero == hero && !data.Hero(hero).OwnsSkin(pending->skin))
        data.Hero(hero).HaveSkin.push_back(pending->skin);
    // Erased only after the loop, since erasing inside it would invalidate the iterators.
    std::erase_if(data.SaveSkin, [&](const HeroLook& pending) { return pending.hero == hero; });
    --count;
  }
  // The first copy of a new hero is the hero itself, so two copies give the hero and 25 fragments.
  ConvertDuplicates(player, count, PropId::Fragment(hero), kFragmentsPerDuplicateHero);
}

/// False when it is there already.
template <typename T>
bool AddOnce(std::vector<T>& list, const T& entry) {
  if (std::ranges::find(list, entry) != list.end()) return false;
  list.push_back(entry);
  return true;
}

/// Grants a skin; that of a hero who is not owned waits for the hero.
void HaveSkin(Player& player, HeroLook look, std::int64_t count) {
  MainDataSave& data = player.data;
  // The waiting list is shared by all heroes and therefore keeps the whole look, while an owned
  // hero's list needs the skin alone.
  const bool isNew =
      data.Owns(look.hero) ? AddOnce(data.Hero(look.hero).HaveSkin, look.skin) : AddOnce(data.SaveSkin, look);
  // A skin that is already waiting counts as a duplicate too, even though its hero is not owned
  // yet.
  ConvertDuplicates(player, isNew ? count - 1 : count, PropId::Fragment(look.hero),
                    kFragmentsPerDuplicateSkin);
}

template <typename Gear, int kPageSize>
void StoreCopies(GearStore<Gear, kPageSize>& store, const Gear& gear, std::int64_t copies) {
  while (copies > 0 && store.Add(gear)) --copies;
  // `copies` now holds only what found no room: five copies with room for three log "2 of".
  if (copies > 0) LogWarning("The store is full: {} of {} dropped", copies, gear.AsProp().ToString());
}

void GrantRunes(MainDataSave& data, PropId id, std::int64_t count,
                std::span<const AttributeList>& attributes) {
  // The span is a reference that shrinks with each rune, so the next rune entry goes on where this
  // one stopped. With three attribute lists, an entry of two runes takes the first two and the
  // next entry takes the third. A list is used up even when the store has no room for its rune.
  for (; count > 0 && !attributes.empty(); --count, attributes = attributes.subspan(1))
    StoreCopies(data.AllRune, Rune{.kind = id.Row(), .grade = id.Index(), .attributes = attributes.front()},
                1);
}

void ApplyEntry(Player& player, const Prop& prop, std::span<const AttributeList>& runeAttributes) {
  const auto& [id, count] = prop;
  // Bag items and experience come before the check of the count, so their negative amounts go
  // through; this is how prices are paid.
  if (id.InBag()) return SavePropHandle(player, id, count);
  if (id == props::kPlayerExperience) return player.PlayerGrade(count);
  if (id == props::kVipExperience) return player.VIPGrade(count);
  // From here on entries can only add: a negative count does not take away a frame, hero, skin or
  // piece of gear.
  if (count <= 0) return;
  switch (id.Class()) {
    case PropClass::Frame:
      return HaveFrame(player, id.Index(), count);
    case PropClass::Hero:
      return HaveRole(player, id.AsHero(), count);
    case PropClass::Skin:
      return HaveSkin(player, id.AsSkin(), count);
    case PropClass::Equipment:
      return StoreCopies(player.data.EquipmentTypeNum, Equipment{.id = id.AsEquipment(), .fresh = true},
                         count);
    case PropClass::Rune:
      return GrantRunes(player.data, id, count, runeAttributes);
    // Other classes pass without a log line.
    default:
      return;
  }
}

template <typename Store>
std::vector<StorePosition> Worn(const Store& store, const GearSlots& slots, HeroId hero) {
  std::vector<StorePosition> worn;
  // Slots name a page of the store, not a piece, and several may name the same page. For slots A,
  // B, A, page A is searched once at the first slot for two pieces, and the third slot is skipped.
  for (auto slot = slots.begin(); slot != slots.end(); ++slot) {
    const bool pageDone = std::find(slots.begin(), slot, *slot) != slot;
    if (!*slot || pageDone) continue;
    auto left = std::ranges::count(slots, *slot);
    // Ends as soon as the expected number is found, or at the end of the page if it holds fewer.
    for (StorePosition at{**slot, 0}; left > 0 && store.Contains(at); ++at.index) {
      if (!store[at].IsWornBy(hero)) continue;
      worn.push_back(at);
      --left;
    }
  }
  return worn;
}

}  // namespace

void Apply(Player& player, const PropList& props, GrantType type,
           std::span<const AttributeList> runeAttributes) {
  // An unknown id is logged and left out; the rest of the list still applies.
  PropList known;
  for (const Prop& prop : props) {
    if (prop.id.Exists())
      known += prop;
    else
      LogWarning("There is no item {}", prop.id.ToString());
  }
  // Classes go outside and entries inside, so the order within the list does not matter between
  // classes: a skin listed before its hero still finds the hero owned. Entries that `type` does
  // not cover are passed over silently.
  for (const PropClass propClass : kClassOrder)
    for (const Prop& prop : known)
      if (prop.id.Class() == propClass && Covers(type, propClass)) ApplyEntry(player, prop, runeAttributes);

  // Signalled once after everything is applied, however many boxes came; using boxes up has a
  // negative count and does not signal.
  const auto isNewBox = [](const Prop& prop) { return prop.id.Class() == PropClass::Box && prop.count > 0; };
  if (std::ranges::any_of(known, isNewBox)) player.boxGained();
}

// Pieces go in as they are, so `fresh` keeps its value, whereas `ApplyEntry` sets it for new
// equipment.
void Store(MainDataSave& data, std::span<const Equipment> pieces) {
  for (const Equipment& piece : pieces) StoreCopies(data.EquipmentTypeNum, piece, 1);
}

void Store(MainDataSave& data, std::span<const Rune> runes) {
  for (const Rune& rune : runes) StoreCopies(data.AllRune, rune, 1);
}

Outcome<> CheckRoom(const MainDataSave& data, const PropList& props) {
  const auto holds = [&](PropClass gear) { return !props.OfClass(gear).WithoutZeros().empty(); };
  // The equipment limit is passed over only for lists with runes and no equipment; a list without
  // gear is still held to it.
  const bool onlyRunes = holds(PropClass::Rune) && !holds(PropClass::Equipment);
  if (!onlyRunes && data.EquipmentNum() >= data.MaxEQ) return Refusal{"装备仓库已满"};
  // Compares what is stored with the limit, not with the number of runes to come.
  if (holds(PropClass::Rune) && data.RunesNum() >= data.MaxRune) return Refusal{"符文仓库已满"};
  return {};
}

std::vector<StorePosition> WornEquipment(const MainDataSave& data, HeroId hero) {
  return Worn(data.EquipmentTypeNum, data.Hero(hero).RoleEquipment, hero);
}

std::vector<StorePosition> WornRunes(const MainDataSave& data, HeroId hero) {
  return Worn(data.AllRune, data.Hero(hero).RoleRune, hero);
}

}  // namespace veyloran::ledger
