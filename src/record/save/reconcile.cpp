#include "record/save/reconcile.h"

#include <utility>

#include "record/new_player.h"

namespace veyloran::save {
namespace {

constexpr int kSuitPieces = 3;

class Reconciler {
 public:
  explicit Reconciler(SavedRecord& record) : record_(record) {}

  bool Run() {
    for (const HeroId hero : kAllHeroes) RestoreUnwritten(hero);
    for (Formation& formation : record_.AllLineup) DropUnowned(formation.heroes);
    DropUnowned(record_.ArtifactRole);
    MatchWearers(record_.AllRune, &CharacterData::RoleRune);
    if (MatchWearers(record_.EquipmentTypeNum, &CharacterData::RoleEquipment)) {
      for (const HeroId hero : kAllHeroes) DropBrokenSuit(hero);
    }
    return changed_;
  }

 private:
  /// A hero whose gain reached the main file but not the hero file still has the blank record.
  void RestoreUnwritten(HeroId hero) {
    if (!record_.HaveRole[hero] || record_.AllCharInfor[hero].AllBasicsAttribute != AttributeValues{}) return;
    AddPlainHero(record_, hero);
    changed_ = true;
  }

  void DropUnowned(std::span<std::optional<HeroId>> heroes) {
    for (auto& hero : heroes) {
      if (!hero || record_.HaveRole[*hero]) continue;
      hero.reset();
      changed_ = true;
    }
  }

  /// The hero file holds the attributes, so it decides whether a slot is filled; the store decides by what.
  template <typename Store>
  bool MatchWearers(Store& store, GearSlots CharacterData::*slots) {
    PerHero<GearSlots> worn;
    bool changed = false;
    // First the entries that lie where their wearer expects them, then any others that claim a slot.
    for (const bool onExpectedPage : {true, false}) {
      for (const StorePosition at : store.Positions()) {
        auto& wearer = store[at].wearer;
        if (!wearer) continue;
        const std::optional<int> expected = (record_.AllCharInfor[wearer->hero].*slots)[wearer->slot];
        if ((expected == at.page) != onExpectedPage) continue;
        if (auto& page = worn[wearer->hero][wearer->slot]; expected && !page) {
          page = at.page;
        } else {
          wearer.reset();
          changed = true;
        }
      }
    }
    for (const HeroId hero : kAllHeroes)
      changed |= std::exchange(record_.AllCharInfor[hero].*slots, worn[hero]) != worn[hero];
    changed_ |= changed;
    return changed;
  }

  void DropBrokenSuit(HeroId hero) {
    auto& suit = record_.AllCharInfor[hero].EquipmentSuit;
    if (!suit) return;
    int pieces = 0;
    for (const auto& page : record_.EquipmentTypeNum.pages) {
      pieces += static_cast<int>(std::ranges::count_if(page, [&](const Equipment& piece) {
        return piece.IsWornBy(hero) && piece.id.kind == suit->kind && piece.id.variant == suit->variant;
      }));
    }
    if (pieces < kSuitPieces) suit.reset();
  }

  SavedRecord& record_;
  bool changed_ = false;
};

}  // namespace

bool Reconcile(SavedRecord& record) { return Reconciler(record).Run(); }

}  // namespace veyloran::save
