/*
 * Keeps a save slot in a temporary folder, either left unbuilt or built from a given record, which
 * can be loaded or read file by file. `CollectorRecord` makes a record with full gear stores to
 * put in it, with values that follow from the index alone, so each call gives the same gear.
 */
#include "support/test_slot.h"

#include "drive/driver.h"
#include "platform/base/settings.h"
#include "record/save/slot_builder.h"
#include "record/save/slot_loader.h"

namespace veyloran {
namespace {

/// Fills the store, and has the first entries worn, six by each hero.
template <typename Store, typename Make>
void FillAndWear(MainDataSave& record, Store& store, GearSlots CharacterData::*slots, Make make) {
  // The store ends the loop by refusing an entry once it is full. Entries beyond what the heroes
  // can wear are stored unworn.
  for (int n = 0; const auto at = store.Add(make(n)); ++n) {
    if (n >= kHeroCount * kGearSlotCount) continue;
    // With six slots, n = 8 goes to slot 2 of the second hero. Both the entry and the hero record
    // the pairing.
    const Wearer wearer{n % kGearSlotCount, kAllHeroes[n / kGearSlotCount]};
    store[*at].wearer = wearer;
    (record.Hero(wearer.hero).*slots)[wearer.slot] = at->page;
  }
}

}  // namespace

TestSlot::TestSlot() : slot{dataFolder.path(), 0, *GeneralClass2::WithKey(Settings().Text("save.key"))} {}

TestSlot::TestSlot(const SavedRecord& record) : TestSlot() { drive::Require(BuildSlot(slot, record)); }

MainDataSave TestSlot::Load(DateTime now) const {
  MainDataSave record;
  drive::Require(ReadAllDate(slot, now, record));
  return record;
}

std::map<std::string, std::string> TestSlot::Files() const {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(slot.path())) {
    if (entry.is_regular_file()) files[entry.path().filename()] = *ReadFile(entry.path());
  }
  return files;
}

MainDataSave CollectorRecord() {
  MainDataSave record = NewPlayer(kTestNow);
  for (const HeroId hero : kAllHeroes)
    AddPlainHero(record, hero).AllBonusAttribute.fill(1234.0 / 7 + hero.index);
  FillAndWear(record, record.EquipmentTypeNum, &CharacterData::RoleEquipment, [](int n) {
    // For n = 85: code 5, star 1, strengthen 4, refine 1, locked.
    return Equipment{.id = EquipmentId::FromCode(n % 80),
                     .star = n % 3,
                     .strengthen = n % 9,
                     .refine = n % 6,
                     .locked = n % 2 == 1};
  });
  FillAndWear(record, record.AllRune, &CharacterData::RoleRune, [](int n) {
    const AttributeAmount entry{static_cast<Attribute>(n % kAttributeCount), static_cast<float>(n) / 10};
    // Grades 0 to 4 ask for 1, 2, 3, 4 and 4 attributes.
    return Rune{.kind = n % 2, .grade = n % 5, .attributes = AttributeList(std::min(n % 5 + 1, 4), entry)};
  });
  return record;
}

}  // namespace veyloran
