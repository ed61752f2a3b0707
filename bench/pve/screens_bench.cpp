#include "hub/general_class.h"
#include "support/frames.h"

namespace veyloran {
namespace {

/// A step that builds much, taken after `setting` in a new scene, up to the draw list of its first frame.
void PveScreen(benchmark::State& state, const std::string& setting, const std::string& step) {
  TestGame game;
  if (!game.Play("enter\n open A10\n click 领取奖励")) return state.SkipWithError("no fugitives were found");
  MeasureFirstStep(state, game, setting, step);
}
BENCHMARK_CAPTURE(PveScreen, AdventureMap, "open A11", "click 水之地图")
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PveScreen, EightFugitives, "", "open B6")->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veyloran
