#pragma once

#include <benchmark/benchmark.h>

#include "platform/scene/draw_list.h"
#include "platform/scene/stage.h"
#include "platform/ui/pointer.h"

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

}  // namespace veyloran
