/*
 * Measures scrolling through the equipment window. The store is filled after the slot is entered
 * and before the window opens, so the window is built over the full store.
 */
#include "support/frames.h"
#include "support/test_game.h"

namespace veyloran {
namespace {

/// Scrolls the equipment bag over a full store of improved pieces.
void FrameBag(benchmark::State& state) {
  TestGame game;
  if (!game.Play("enter")) return state.SkipWithError("the slot cannot be entered");
  for (int i = 0; i < kStorePageCount * EquipmentStore::kPageSize; ++i) {
    // The remainders vary the pieces: number 90 gets code 10, strengthen 90 and refine 90, is not
    // locked, and has 2 stars if its quality is at least 2.
    const auto id = EquipmentId::FromCode(i % 80);
    game.data().EquipmentTypeNum.Add({.id = id,
                                      .star = id.quality >= 2 ? i % 11 : 0,
                                      .strengthen = i % 200,
                                      .refine = i % 100,
                                      .locked = i % 7 == 0});
  }
  if (!game.Play("open A5")) return state.SkipWithError("the bag does not open");
  MeasureScrolling(state, game.stage(), game.stage().root().Get("A5/pieces").ScreenPosition());
}
BENCHMARK(FrameBag)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veyloran
