/*
 * Measures scrolling a grid of 600 cells, each a frame picture with an icon and a number, on a
 * bare stage without the game around it.
 */
#include "record/local_data.h"
#include "support/frames.h"
#include "support/test_stage.h"

namespace veyloran {
namespace {

void FrameList(benchmark::State& state) {
  TestStage test;
  if (!test.platform.assets.Mount(InstallFolder() / "download/ABCs/cj0"))
    return state.SkipWithError("no packages");
  Node& list = test.Show(R"(<grid size="1000 620"><template>
      <image size="90"><image name="icon" size="74"/><text name="count" at="38 -30" align="right" style="number"/></image>
    </template></grid>)");
  for (int i = 0; i < 600; ++i) {
    auto& cell = list.AddItem<Image>().SetPicture(LocalData::AllPFrame(i % kQualityCount));
    // Even cells run through 21 props and odd ones through 40, as an odd number modulo 80 stays
    // odd, so 600 cells share 61 icons.
    cell.Get<Image>("icon").SetPicture(
        LocalData::AllProp(i % 2 == 0 ? PropId(1, i % 21) : PropId(6, i % 80)));
    cell.Write("count", i * 37);
  }
  MeasureScrolling(state, test.stage, {});
}
BENCHMARK(FrameList)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veyloran
