#include <benchmark/benchmark.h>

#include "minigame/rules/main_sg.h"
#include "support/mini_game_save.h"

namespace veyloran::minigame {
namespace {

/// One step with a crowd round the player: for every 1,000 enemies, 1,900 piercing bolts and 500 gems. The
/// crowd's ground grows with it, so that it stays as dense: 1,000 enemies fill a circle as wide as the
/// screen.
void MiniGameCrowd(benchmark::State& state) {
  constexpr int kStepsACrowd = 30;
  const int enemies = static_cast<int>(state.range(0));
  const float radius = 9 * std::sqrt(enemies / 1000.F);
  const TemporaryFolder folder;
  MainDate data = OpenSave(folder.path());
  data.NowBlood = data.MaxBlood = data.MaxEX = 1e6;
  data.Hood = {0.2F, 200};

  std::optional<MainSG> game;
  Random random(1);
  const auto anywhere = [&] {
    return Direction(random.Range(0, 360)) * (radius * std::sqrt(random.Range(0, 1)));
  };
  const auto gather = [&] {
    Field& field = game.emplace(data, 1).field;
    for (int i = 0; i < enemies; ++i)
      field.enemies.emplace_back(field.foeContacts, anywhere(), 1e6F, false).Speed = 2;
    for (int i = 0; i < enemies / 2; ++i) field.gems.emplace_back(field.gemContacts, anywhere(), 0).Speed = 2;
    for (int i = 0; i < enemies * 19 / 10; ++i) {
      const Vec2 from = anywhere();
      field.shots.push_back({.kind = ShotKind::Arm0,
                             .position = from,
                             .Hurt = 1,
                             .EndPosi = from + Direction(random.Range(0, 360)) * 13.F});
    }
  };

  int steps = 0;
  for (auto _ : state) {
    if (steps++ % kStepsACrowd == 0) {
      state.PauseTiming();
      gather();
      state.ResumeTiming();
    }
    game->Step();
    game->field.happenings.clear();
  }
  state.SetComplexityN(enemies);
}
BENCHMARK(MiniGameCrowd)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace veyloran::minigame
