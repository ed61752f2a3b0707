/*
 * Drives a scene without a window: nodes, delayed calls, routines and clips are advanced by hand,
 * and the draw list shows what would be painted. Callbacks write into a shared list of notes,
 * whose order the tests compare. Layouts are given as text, and faults in them must point to their
 * file and line. The last test mounts damaged and missing packages.
 */
#include <gmock/gmock.h>

#include "platform/scene/draw_list.h"
#include "support/test_stage.h"

namespace veyloran {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SceneGraph : public testing::Test, public TestStage {
 public:
  Action Notes(std::string what) {
    return [this, what] { seen.push_back(what); };
  }

  Routine Inner() {
    // Qualified because the fixture's own Wait(), which advances the stage, would hide the
    // awaitable one.
    co_await veyloran::Wait(0.5);
    seen.emplace_back("inner");
  }

  // Takes a pointer because the flag is looked at again in later frames; it has to outlive the
  // routine.
  Routine Outer(const bool* go) {
    seen.emplace_back("began");
    co_await Inner();
    co_await Until([go] { return *go; });
    seen.emplace_back("ended");
  }

  // The batches belong to the list member, so a result should be used before the next Draw().
  std::span<const DrawList::Batch> Draw(Vec2 pixels = kScreenSize) {
    stage.Draw(list, pixels);
    return list.batches();
  }

  std::vector<std::string> seen;
  DrawList list;
};

TEST_F(SceneGraph, AnInactiveNodeGetsDelayedCallsButNoFramesAndADestroyedOneNeither) {
  // The node under test is itself switched on; it is its parent that is inactive.
  Node& hidden = stage.root().Add().SetActive(false).Add();
  hidden.OnFrame([this](float) { seen.emplace_back("frame"); });
  hidden.After(0.5, Notes("delayed"));
  Node& doomed = stage.root().Add();
  const Handle<> child = doomed.Add();
  // Due at 0.5, but the parent is destroyed at 0.2 and takes the child and its call along.
  child->After(0.5, Notes("cancelled"));
  doomed.After(0.2, [&doomed] {
    doomed.Destroy();
    doomed.After(0, [] { ADD_FAILURE(); });  // still safe to use in this frame
  });
  Wait(1);
  EXPECT_THAT(seen, ElementsAre("delayed"));
  EXPECT_FALSE(child);
  EXPECT_EQ(stage.pendingRoutines(), 0);
}

TEST_F(SceneGraph, RoutinesNestAndFollowTheTimeScale) {
  bool go = false;
  stage.timeScale = 2;
  stage.root().Start(Outer(&go));
  // At double speed the wait of 0.5 lasts 0.25 real seconds, which is 15 frames: after 14 the
  // routine still waits, and the next frame ends it.
  Wait(14 / 60.0);
  EXPECT_THAT(seen, ElementsAre("began"));
  Wait(1 / 60.0);
  EXPECT_THAT(seen, ElementsAre("began", "inner"));
  go = true;
  Wait(1 / 60.0);
  EXPECT_EQ(seen.back(), "ended");
}

TEST_F(SceneGraph, AClipFiresEachEventOnceHoweverLongTheFrame) {
  Clip clip{.length = 1,
            .tracks = {{"", Clip::Property::X, Ease::Linear, {{0, 0}, {1, 10}}}},
            .events = {{0, "a"}, {0.5, "b"}, {1, "c"}}};
  Node& node = stage.root().Add().SetPosition({5, 0});
  const auto note = [this](const std::string& event) { seen.push_back(event); };
  node.clips().Play(clip, Notes("end"), note);
  // One step passes the whole clip, yet its events must come in order and once each. The second
  // step shows that nothing fires again after the end.
  stage.Update(7);
  stage.Update(7);
  EXPECT_THAT(seen, ElementsAre("a", "b", "c", "end"));
  // The track's 10 is added to the node's own 5, and the end value holds until the clip is
  // stopped.
  EXPECT_EQ(node.ScreenPosition(), Vec2(15, 0));

  seen.clear();
  clip.loops = true;
  node.clips().Play(clip, Notes("end"), note);
  // One round and a quarter, so the event at 0 comes twice, while a looping clip never calls its
  // end action.
  stage.Update(1.25);
  EXPECT_THAT(seen, ElementsAre("a", "b", "c", "a"));
  node.clips().Stop();
  EXPECT_EQ(node.ScreenPosition(), Vec2(5, 0));
}

TEST_F(SceneGraph, BatchesMergeOnlyWhereNothingLiesBetween) {
  // Both plain images can share a batch, and both pictures another, because the left pair and the
  // right pair do not overlap. The cover is painted over the right picture and needs a third
  // batch, until its order puts it behind.
  Node& view = Show(R"(<node>
    <image at="-300 0" size="100" paint="#ff0000"/><image at="-300 0" picture="ui/plus"/>
    <image at="300 0" size="100" paint="#00ff00"/><image at="300 0" picture="ui/plus"/>
    <image name="cover" at="300 0" size="10" paint="#0000ff" active="false"/></node>)");
  EXPECT_EQ(Draw().size(), 2);
  view.Get("cover").SetActive(true);
  EXPECT_EQ(Draw().size(), 3);
  view.Get("cover").SetOrder(-1);
  EXPECT_EQ(Draw().size(), 2);
}

TEST_F(SceneGraph, MasksAndTheLetterboxClip) {
  Node& view = Show(
      R"(<node size="100" mask="box"><image size="4000" paint="#ffffff"/><image at="300 0" picture="ui/plus"/></node>)");
  const auto covered = [this](Vec2 pixels) {
    const auto batches = Draw(pixels);
    EXPECT_EQ(batches.size(), 1);
    // Starts inside out, with the minimum at the far corner, so that the first vertex sets both
    // ends.
    Rect box{pixels, {}};
    for (const Vertex& vertex : batches[0].vertices) box = box.Including(vertex.position);
    return Vec2{std::round(box.size().x), std::round(box.size().y)};
  };
  EXPECT_EQ(covered({2560, 1440}), Vec2(200, 200));
  // The mask now exceeds the screen, which leaves the letterbox as the clip. The second image was
  // hidden by the mask and would add a batch of its own, so it goes.
  view.SetSize({4000, 4000}).Child(1).Destroy();
  EXPECT_EQ(covered({640, 640}), Vec2(640, 360));
}

TEST_F(SceneGraph, LayoutFaultsNameFileAndLine) {
  for (const char* faulty :
       {R"(<image sise="3"/>)", R"(<image size="wide"/>)", "<imago/>", R"(<text style="loud"/>)",
        R"(<text align="up"/>)", R"(<node clip="common#pop"><clip><track x="1"/></clip></node>)"}) {
    // Worked out before Show(), while the counter still has the number that the next layout gets.
    // Six faulty layouts take 0 to 5, hence test6 below.
    const std::string place = fmt::format("layouts/test{}.xml:2", layouts);
    EXPECT_THAT([&] { Show(std::string("<node>\n") + faulty + "</node>"); },
                testing::ThrowsMessage<std::exception>(HasSubstr(place)));
  }
  const Node& view = Show(R"(<node><text name="title"/></node>)");
  EXPECT_THAT([&] { view.Get("titel"); }, testing::ThrowsMessage<std::exception>(HasSubstr("test6.xml:1")));
  EXPECT_THROW(view.Get<Button>("title"), std::exception);
}

TEST_F(SceneGraph, ADamagedPackageIsLeftOutWhole) {
  const Path path = folder.path() / "package";
  WritePackage(path, {{"texts/a.txt", "sound"}, {"texts/b.txt", "to be damaged"}});
  std::string bytes = *ReadFile(path);
  // Changes one letter and keeps the length, so that nothing but a check of the content can
  // notice.
  bytes[bytes.find("to be damaged")] = 'T';
  ASSERT_TRUE(WriteFileAtomically(path, bytes));
  platform.assets.MountInBackground(platform.jobs, {path, folder.path() / "missing"});
  EXPECT_EQ(platform.assets.progress(), 0);
  platform.jobs.Finish();
  // Progress reaches its end even though neither package could be mounted, so a loading screen
  // cannot hang on it.
  EXPECT_EQ(platform.assets.progress(), 1);
  EXPECT_FALSE(platform.assets.Has("texts/a.txt"));
}

}  // namespace
}  // namespace veyloran
