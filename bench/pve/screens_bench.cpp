#include "hub/general_class.h"
#include "support/frames.h"
#include "support/test_game.h"

namespace veyloran {
namespace {

/// A step that builds much, taken after `setting` in a new scene, up to the draw list of its first frame.
void PveScreen(benchmark::State& state, const std::string& setting, const std::string& step) {
  TestGame game;
  if (!game.Play("enter\n open A10\n click 领取奖励")) return state.SkipWithError("no fugitives were found");
  DrawList list;
  for ([[maybe_unused]] auto iteration : state) {
    state.PauseTiming();
    if (!game.Play("restart\n enter\n" + setting)) return state.SkipWithError("the slot cannot be entered");
    game.stage().Draw(list, kScreenSize);
    state.ResumeTiming();
    if (!game.Play(step)) return state.SkipWithError("the step failed");
    game.stage().Draw(list, kScreenSize);
  }
}
BENCHMARK_CAPTURE(PveScreen, AdventureMap, "open A11", "click 水之地图")
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PveScreen, EightFugitives, "", "open B6")->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veyloran
