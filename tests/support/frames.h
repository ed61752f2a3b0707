#pragma once

#include <benchmark/benchmark.h>

#include "platform/scene/draw_list.h"
#include "platform/scene/stage.h"
#include "platform/ui/pointer.h"
#include "support/test_game.h"

namespace veyloran {

/// Measures frames from the input to the finished draw list, and reports the most draw calls that one took.
template <typename Input>
void MeasureFrames(benchmark::State& state, Stage& stage, Input input) {
  DrawList list;
  size_t drawCalls = 0;
  for (int frame = 0; [[maybe_unused]] auto iteration : state) {
    input(frame++);
    stage.Update(1.0 / 60);
    stage.Draw(list, kScreenSize);
    drawCalls = std::max(drawCalls, list.batches().size());
  }
  state.counters["draw_calls"] = static_cast<double>(drawCalls);
}

/// The same while the wheel rolls whatever lies at `point` down and up again.
inline void MeasureScrolling(benchmark::State& state, Stage& stage, Vec2 point) {
  stage.pointer().Move(point);
  MeasureFrames(state, stage,
                [&stage](int frame) { stage.pointer().Wheel(frame / 300 % 2 == 0 ? -0.25F : 0.25F); });
}

/// Measures `step` up to the draw list of its first frame, each time in a new scene after `setting`.
inline void MeasureFirstStep(benchmark::State& state, TestGame& game, const std::string& setting,
                             const std::string& step) {
  DrawList list;
  for ([[maybe_unused]] auto iteration : state) {
    state.PauseTiming();
    if (!game.Play("restart\n enter\n" + setting)) return state.SkipWithError("the setting failed");
    game.stage().Draw(list, kScreenSize);
    state.ResumeTiming();
    if (!game.Play(step)) return state.SkipWithError("the step failed");
    game.stage().Draw(list, kScreenSize);
  }
}

}  // namespace veyloran
