#include <benchmark/benchmark.h>

#include "hub/rules/home_dots.h"
#include "support/settled_player.h"
#include "support/test_player.h"

namespace veyloran {
namespace {

/// Fills a store and dresses every hero from the end of six different pages, where the search takes longest.
template <typename Gear, int kPageSize>
void FillAndWear(MainDataSave& data, GearStore<Gear, kPageSize>& store, const Gear& gear,
                 GearSlots CharacterData::*slots) {
  while (store.Add(gear)) continue;
  for (const HeroId hero : kAllHeroes) {
    for (int slot = 0; slot < kGearSlotCount; ++slot) {
      const StorePosition at{2 * slot + hero.Ordinal() % 2, kPageSize - 1 - hero.Ordinal() / 2};
      store[at].wearer = Wearer{slot, hero};
      (data.Hero(hero).*slots)[slot] = at.page;
    }
  }
}

/// The worst case: every hero and full stores, but nothing to do, so that no condition ends a scan early.
void RedDots(benchmark::State& state) {
  TestPlayer player;
  MainDataSave& data = player.data;
  for (const HeroId hero : kAllHeroes) player.SaveAllProp({{PropId::Hero(hero), 1}}, GrantType::WithHeroes);
  FillAndWear(data, data.EquipmentTypeNum, Equipment{.id = {.quality = 4}}, &CharacterData::RoleEquipment);
  FillAndWear(data, data.AllRune, Rune{.attributes = {{Attribute::Attack, 200}}}, &CharacterData::RoleRune);
  SettleEverything(data);
  data.MainGrade = 9;
  data.RoleFetters = 0;
  for (int artifact = 0; artifact < kArtifactCount; ++artifact)
    data.ArtifactRole[artifact] = kAllHeroes[artifact];
  if (RedDotCondition(player, false) != HomeDots{})
    return state.SkipWithError("a lit dot ends its scan early");

  for (auto _ : state) benchmark::DoNotOptimize(RedDotCondition(player, false));
}
BENCHMARK(RedDots)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace veyloran
