/*
 * Measures frames of the battle window while heroes perform ultimates. A fight is replayed to
 * bring up the window; its playback is then halted, and the benchmark drives the field itself. The
 * loop and the callback given to Perform share `performing`: the loop starts a cast when it is
 * false, and the callback clears it when the cast reports back.
 */
#include <benchmark/benchmark.h>

#include <sstream>

#include "battle/record_text.h"
#include "drive/driver.h"
#include "hub/general_class.h"
#include "platform/scene/draw_list.h"
#include "platform/scene/stage.h"
#include "playback/fighter.h"
#include "playback/playback.h"
#include "support/battle_setups.h"

namespace veyloran::playback {
namespace {

/// Updates and draws the battle window with ten fighters during the blows of each hero's ultimate on five,
/// with their numbers and icons. The list of triangles is built but not rendered; `draw_calls` is the most of
/// any frame.
void FrameBattle(benchmark::State& state) {
  constexpr battle::Seat kActor{battle::Side::Own, 2};
  constexpr double kWindUp = 1.3;
  // Declared before the driver, so it is destroyed after it.
  std::ostringstream printed;
  drive::Driver driver({.skipLogin = true}, printed);
  drive::Require(driver.Run("enter"));
  battle::BattleSetup setup = battle::EvenMatch(0);
  Random random(1);
  driver.hub().ReplayBattle(battle::AllInformation(battle::Fight(setup, LineUp::Arena, random)),
                            LineUp::Arena);
  Stage& stage = driver.stage();
  auto& playback = stage.root().Get("B17/field").Child<Playback>(0);
  playback.Halt();
  driver.Wait(3);
  Battlefield& field = playback.field();
  auto& show = field.Adopt(std::make_unique<StepShow>(field, setup)).As<StepShow>();

  battle::Step step;
  battle::Targets targets;
  for (const battle::Seat seat : battle::SeatsOf(battle::Side::Enemy)) {
    targets.push_back(seat);
    step.cues.push_back(
        battle::HitNumber{kActor, seat, battle::Action::Ultimate, battle::NumberType::Crit, 86420});
    step.cues.push_back(battle::ControlIcon{seat, battle::Control::Freeze});
  }
  // Every seat stands at half its health, 1 of 2.
  step.after.values.fill({.hp = 1, .maxHp = 2, .energy = 40});

  DrawList list;
  size_t drawCalls = 0;
  int casts = 0;
  bool performing = false;
  for (auto _ : state) {
    if (!performing) {
      state.PauseTiming();
      // Set before Perform, so that a callback coming at once is not overwritten.
      performing = true;
      battle::FighterSetup actor = setup.fighters[kActor];
      // The seat stays the same while the hero changes with each cast, starting over after
      // kHeroCount casts.
      actor.hero = kAllHeroes[casts++ % kHeroCount];
      field.RoleShowHanle(kActor, actor).Perform(battle::Action::Ultimate, targets, [&] {
        performing = false;
      });
      // The wind-up passes while the clock is stopped. At a time scale of 2 the wait is 0.65
      // instead of 1.3.
      driver.Wait(kWindUp / stage.timeScale);
      show.Show(step);
      state.ResumeTiming();
    }
    stage.Update(drive::Driver::kFrame);
    stage.Draw(list, kScreenSize);
    drawCalls = std::max(drawCalls, list.batches().size());
  }
  state.counters["draw_calls"] = static_cast<double>(drawCalls);
}
// An iteration is one frame, not one cast, so the 2000 are shared among as many casts as fit.
BENCHMARK(FrameBattle)->Iterations(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veyloran::playback
