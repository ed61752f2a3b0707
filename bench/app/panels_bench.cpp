/*
 * Times the home screen's frames, and the first opening of each panel that OpeningCommands()
 * lists. Both start from a game that has played the kVeteran script. The panel benchmarks are
 * registered while static objects are initialized, one for each command, and the command string
 * itself goes on to PanelOpen, which reads from it what to open.
 */
#include "hub/general_class.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/test_game.h"

namespace veyloran {
namespace {

constexpr const char* kVeteran = "enter\n include parts/veteran.drive";

void FrameHome(benchmark::State& state) {
  TestGame game;
  if (!game.Play(kVeteran)) return state.SkipWithError("the slot cannot be entered");
  MeasureFrames(state, game.stage(), [](int) {});
}
BENCHMARK(FrameHome)->Unit(benchmark::kMillisecond);

/// A panel's first opening for a late-game player with full stores, up to the draw list of its first frame.
void PanelOpen(benchmark::State& state, const std::string& command) {
  TestGame game;
  if (!game.Play(kVeteran) || !game.Play("grant 6_2_1_1*558%7_0_1*338"))
    return state.SkipWithError("the slot cannot be entered");
  // The code is what follows the first space, so "open B7" gives "B7". A command without a space
  // stays whole, because npos + 1 wraps to 0.
  const std::string code = command.substr(command.find(' ') + 1);
  DrawList list;
  for ([[maybe_unused]] auto iteration : state) {
    state.PauseTiming();
    // Each pass restarts the game and draws one frame while the clock is stopped, so that neither
    // the entering nor that first draw counts towards the panel's time.
    if (!game.Play("restart\n enter")) return state.SkipWithError("the slot cannot be entered");
    game.stage().Draw(list, kScreenSize);
    AllInterGain& registry = game.hub().AllGain;
    state.ResumeTiming();
    if (!(command.starts_with("open") ? registry.JionWindow(*ParseWindowCode(code))
                                      : registry.JoinToge(*ParseOverlayCode(code)))) {
      return state.SkipWithError("it does not open");
    }
    game.stage().Update(1.0 / 60);
    game.stage().Draw(list, kScreenSize);
  }
}

// The commands are known only at run time, which rules out the BENCHMARK macro; initializing this
// constant registers them instead.
const bool kRegistered = [] {
  for (const std::string& command : OpeningCommands()) {
    benchmark::RegisterBenchmark(("PanelOpen/" + command).c_str(), PanelOpen, command)
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace veyloran
