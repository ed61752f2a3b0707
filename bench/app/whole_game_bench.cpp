#include <benchmark/benchmark.h>

#include "platform/base/text.h"
#include "platform/media/window.h"
#include "support/panels.h"
#include "support/test_game.h"

namespace veyloran {
namespace {

/// From nothing to the login screen's first frame, drawn, with the download in place.
void StartToLogin(benchmark::State& state) {
  const TemporaryFolder folder;
  const drive::Driver::Options options{.dataFolder = folder.path()};
  if (!TestGame(options).Play("login")) return state.SkipWithError("the login fails");
  for ([[maybe_unused]] auto iteration : state) {
    const auto started = std::chrono::steady_clock::now();
    const TestGame game(options);
    const auto window = drive::Require(Window::Open({.offscreen = true}));
    window->Present(game.stage());
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
  }
}
BENCHMARK(StartToLogin)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

double PeakMegabytes() {
  const std::string status = drive::Require(ReadFile("/proc/self/status"));
  return ParseDouble(Words(Split(status, "VmHWM:").back()).front()).value_or(0) * 1024 / 1e6;
}

/// The process's peak, libraries and textures included, once every panel and a battle have been drawn at 1920
/// × 1080. Run it alone: the peak is the whole process's.
void MemoryAfterEverything(benchmark::State& state) {
  TestGame game({.size = {1920, 1080}});
  const std::string shot = "\n shot " + (game.options().dataFolder / "shot.png").string();
  std::string script = "enter\n include parts/veteran.drive\n include parts/strong-team.drive";
  for (const std::string& command : OpeningCommands()) {
    script += "\n" + command + "\n wait 0.5" + shot + (command == "overlay C0" ? "\n click 活动" : "\n back");
  }
  script += "\n open B7\n click 挑战\n click 挑战";
  for (int second = 0; second < 20; ++second) script += "\n wait 1" + shot;
  for ([[maybe_unused]] auto iteration : state) {
    if (const auto played = game.Play(script); !played) return state.SkipWithError(played.message());
  }
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(MemoryAfterEverything)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace veyloran
