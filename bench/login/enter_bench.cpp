#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/media/window.h"
#include "support/test_game.h"

namespace veyloran {
namespace {

/// From the press of the enter key to the first frame of the home screen, drawn, in a game that has just
/// started: no package is open and no picture of the home screen decoded. With `isNew` the slot is built
/// first.
void EnterSlot(benchmark::State& state, bool isNew) {
  using Steady = std::chrono::steady_clock;
  TestGame game(drive::Driver::Options{});
  if (!game.Play("enter")) return state.SkipWithError("the slot cannot be entered");
  for (auto _ : state) {
    if (!game.Play("restart\n login")) return state.SkipWithError("the login fails");
    if (isNew) drive::Require(RemoveAll(game.options().dataFolder / "SaveXml/Q0"));
    const auto window = drive::Require(Window::Open({.offscreen = true}));
    window->Present(game.stage());

    const auto pressed = Steady::now();
    game.Click("进入游戏");
    game.WaitUntil([&] { return game.game().platform().scenes.currentId() == SceneId::Main2; },
                   "the home screen");
    window->Present(game.stage());
    state.SetIterationTime(std::chrono::duration<double>(Steady::now() - pressed).count());
  }
}
BENCHMARK_CAPTURE(EnterSlot, returning, false)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EnterSlot, first_time, true)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veyloran
