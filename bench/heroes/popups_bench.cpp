#include "support/frames.h"

namespace veyloran {
namespace {

constexpr const char* kVeteran = "enter\n include parts/veteran.drive\n grant 6_2_1_1*558%7_0_1*338";
constexpr const char* kHero = "click 人物\n click 冒险者\n";

/// The first opening of a view or pop-up inside the hero windows, for a late-game player with full stores,
/// after `setting` in a new scene, up to the draw list of its first frame.
void HeroScreenOpen(benchmark::State& state, const std::string& setting, const std::string& step) {
  TestGame game;
  if (!game.Play(kVeteran)) return state.SkipWithError("the slot cannot be entered");
  MeasureFirstStep(state, game, setting, step);
}

const bool kRegistered = [] {
  const struct {
    const char *name, *step;
    std::string setting;
  } cases[]{
      {"hero view", "click 冒险者", "click 人物"},
      {"skins", "click 皮肤", kHero},
      {"bonds", "click 羁绊", kHero},
      {"equip dialog", "click 武器", std::string(kHero) + "click 装备"},
      {"reset list", "click 一键重置", "click 装备\n click 重置"},
      {"smelting list", "click 熔炼", "click 装备"},
      {"awakening heroes", "click 选择人物", "open B12"},
  };
  for (const auto& [name, step, setting] : cases) {
    benchmark::RegisterBenchmark(fmt::format("PanelOpen/{}", name).c_str(), HeroScreenOpen, setting,
                                 std::string(step))
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace veyloran
