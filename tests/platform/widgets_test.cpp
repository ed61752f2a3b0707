/*
 * Plays a user's part against the widgets: taps, drags, wheel turns and typing go in through the
 * pointer, and the tests compare which listeners ran, what text a field shows and what lands in
 * the draw list. Layouts come from short markup, with positions measured from the screen's centre.
 * Clicks are noted as numbers in one shared list, so both their order and their absence can be
 * checked. Time passes only when a test lets it, which makes glides, squashes and tips repeatable.
 */
#include <gmock/gmock.h>

#include "platform/base/text.h"
#include "platform/scene/draw_list.h"
#include "platform/ui/notices.h"
#include "support/test_stage.h"

namespace veyloran {
namespace {

using testing::ElementsAre;

class Widgets : public testing::Test, public TestStage {
 public:
  void Drag(Vec2 from, Vec2 to) {
    pointer.Press(from);
    // Moves in five steps with a frame after each, as a finger would, so that a scroll view can
    // pick up a speed to glide on with.
    for (int step = 1; step <= 5; ++step) {
      pointer.Move(Lerp(from, to, step / 5.F));
      Wait(1 / 60.0);
    }
    pointer.Release(to);
  }

  void Count(const Node& view, std::string_view key, int number = 1) {
    view.Get<Button>(key).OnClick([this, number] { clicks.push_back(number); });
  }

  // Rebuilds the broken lines as text, with the width limit given in ems. The count comes from the
  // line widths, so a line without letters would still show up as an empty string.
  std::vector<std::string> Lines(std::string_view text, float ems) {
    const TextLayout layout = TextLayout::Of(platform.fonts, Face::Sans, text, ems, true);
    std::vector<std::string> lines(layout.lineWidths.size());
    for (const auto& letter : layout.letters) lines[letter.line] += EncodeUtf8({&letter.code, 1});
    return lines;
  }

  std::vector<int> clicks;
};

TEST_F(Widgets, AKeyClicksInBindingOrderUnlessItIsOffCoveredOrLeft) {
  const Node& view = Show(R"(<node><key name="key"/><shade active="false"/></node>)");
  Count(view, "key", 1);
  Count(view, "key", 2);
  Tap({});
  EXPECT_THAT(clicks, ElementsAre(1, 2));

  clicks.clear();
  // Four ways to lose a click: released off the key, covered by the shade, switched off between
  // press and release, and pressed while off.
  Drag({}, {300, 0});
  view.Get("shade").SetActive(true);
  Tap({});
  view.Get("shade").SetActive(false);
  pointer.Press({});
  view.Get<Button>("key").SetEnabled(false);
  pointer.Release({});
  Tap({});
  EXPECT_TRUE(clicks.empty());
}

TEST_F(Widgets, QuickPressesSquashAKeyStepByStepAndItComesBack) {
  // Opens up the squash factor, which the button keeps from outside use.
  struct Key : Button {
    using Button::Button;
    using Button::squash_;
  };
  auto& key = stage.root().Add<Key>();
  key.SetSize({100, 100});
  for (int press = 0; press < 3; ++press) Tap({});
  // Each press multiplies the factor by 0.9, starting from what the last one left: 0.9 * 0.9 * 0.9
  // = 0.729.
  EXPECT_FLOAT_EQ(key.squash_, 0.729F);
  Wait(0.3);
  EXPECT_EQ(key.squash_, 1);
}

TEST_F(Widgets, PolygonsFollowMirroring) {
  Count(Show(R"(<node><button name="key" size="200" scale="-1 1" polygon="0 0 100 0 100 100"/></node>)"),
        "key");
  // The scale turns x round, so the first point is tested as (80, 20), inside the triangle. The
  // second becomes (-80, 20) and the third (20, 80), both outside.
  for (const Vec2 point : {Vec2{-80, 20}, {80, 20}, {-20, 80}}) Tap(point);
  EXPECT_EQ(clicks.size(), 1);
}

TEST_F(Widgets, ADragScrollsAndGlidesAndIsNoClick) {
  auto& list =
      Show(
          R"(<scroll size="200 300" flow="column" justify="start"><template><button size="200 100"/></template></scroll>)")
          .As<ScrollView>();
  for (int row = 0; row < 20; ++row) list.AddItem<Button>().OnClick([this, row] { clicks.push_back(row); });
  Tap({0, 200});  // clipped away
  Tap({0, 100});
  // The finger moves 200 up, and the list follows exactly. It is let go over a row, which must not
  // count as a click.
  Drag({0, -100}, {0, 100});
  EXPECT_THAT(clicks, ElementsAre(0));
  EXPECT_EQ(list.scrolled().y, 200);
  // Beyond 400 although the drag gave 200: the rest is the glide after the release.
  Wait(3);
  EXPECT_GT(list.scrolled().y, 400);

  // Far more than the list holds, so it stops at the end: 20 rows of 100 less the 300 in view make
  // 1700.
  pointer.Wheel(-100);
  Tap({0, -100});
  EXPECT_EQ(clicks.back(), 19);
  list.Child(19).Destroy();
  // With 19 rows left the limit is 1600, and the position is pulled back without waiting for a
  // frame.
  EXPECT_EQ(list.scrolled().y, 1600);
}

TEST_F(Widgets, EscapePressesTheTopmostUncoveredBackKey) {
  const Node& view = Show(R"(<node><back-key at="-500 300"/><popup name="popup"/></node>)");
  Count(view, "back", 1);
  Count(view, "close", 2);
  EXPECT_TRUE(pointer.PressBackKey());
  // The popup still covers the back key, so without its close key the press finds nothing, rather
  // than reaching through to what lies below.
  view.Get("close").SetActive(false);
  EXPECT_FALSE(pointer.PressBackKey());
  view.Get("popup").SetActive(false);
  EXPECT_TRUE(pointer.PressBackKey());
  EXPECT_THAT(clicks, ElementsAre(2, 1));
}

TEST_F(Widgets, TabsSwitchTheirPagesBeforeTheirListenersRun) {
  const Node& view = Show(
      R"(<node><tabs name="tabs" flow="row"><top-tab/><top-tab/></tabs><node name="pages"><node/><node/></node></node>)");
  Node& pages = view.Get("pages");
  // Notes -1 if the page is not yet showing when the listener runs, so the order of the two steps
  // is part of the result.
  view.Get<KeyParent>("tabs").SetPages(pages).OnSelect(
      [&](int tab) { clicks.push_back(pages.Child(tab).active() ? tab : -1); });
  Tap({60, 0});
  EXPECT_THAT(clicks, ElementsAre(1));
  EXPECT_FALSE(pages.Child(0).active());
}

TEST_F(Widgets, AFieldEditsComposesPastesAndMasks) {
  const Node& view =
      Show(R"(<node><input name="first" limit="5"/><input name="second" at="0 -100" masked="true"/></node>)");
  Tap({});
  InputField& field = *pointer.focus();
  field.Insert("张丰");
  field.Edit(EditKey::Left);
  // Text still being composed shows in the label but is not yet part of text(). Backspace belongs
  // to the composition meanwhile and must not delete the letter before the caret.
  field.Compose("san");
  field.Edit(EditKey::Backspace);
  EXPECT_EQ(field.text(), "张丰");
  EXPECT_EQ(field.Get<Label>("value").text(), "张san丰");
  // The finished text takes the place of the composition, at the caret between the two letters.
  field.Insert("三");
  field.Edit(EditKey::End);
  // The line break is dropped, and the limit of 5 leaves room for two letters after the three
  // already there.
  device.SetClipboard("a\nbcd");
  field.Edit(EditKey::Paste);
  EXPECT_EQ(field.text(), "张三丰ab");

  field.Edit(EditKey::Tab);
  // Focus has moved on to the second field, so the pointer is asked again instead of using the old
  // reference.
  pointer.focus()->Insert("密码");
  EXPECT_EQ(view.Get<Label>("second/value").text(), "**");
  Tap({0, 300});
  EXPECT_EQ(pointer.focus(), nullptr);
}

TEST_F(Widgets, ChineseBreaksAnywhereButNotBeforePunctuationOrInsideANumber) {
  // The comma may not begin a line, so the letter before it moves down as well, although it would
  // have fitted. In the next text the opening bracket may not end a line either.
  EXPECT_THAT(Lines("一二三，四五", 3), ElementsAre("一二", "三，四", "五"));
  EXPECT_THAT(Lines("一二（三）", 3), ElementsAre("一二", "（三）"));
  // The colour tags take no room, the number moves down whole, and the line break stays with the
  // line it ends.
  EXPECT_THAT(Lines("获得[#ff0000]1000[/]\n金", 3), ElementsAre("获得", "1000\n", "金"));
  // At font size 30 a width of 60 holds two letters, so four make two full lines.
  const auto& label = Show(R"(<text width="60" font-size="30" text="一二三四"/>)").As<Label>();
  EXPECT_FLOAT_EQ(label.TextSize().x, 60);
}

TEST_F(Widgets, TheAmpersandBesideAnAmountIsTheAdvertMarkAndAnyOtherStaysALetter) {
  const auto marks = [this](std::string_view text) {
    std::vector<int> found;
    const TextLayout layout = TextLayout::Of(platform.fonts, Face::Sans, text, 0, true);
    for (int i = 0; i < std::ssize(layout.letters); ++i) {
      if (layout.letters[i].mark) found.push_back(i);
    }
    return found;
  };
  EXPECT_THAT(marks("&9"), ElementsAre(0));
  // The indexes count letters, not bytes: the first mark follows two Chinese characters.
  EXPECT_THAT(marks("观看&1送&25"), ElementsAre(2, 5));
  EXPECT_THAT(marks("&&12"), ElementsAre(1));
  EXPECT_THAT(marks("[#ff0000]&5[/]"), ElementsAre(0));
  EXPECT_THAT(marks("500&礼包"), ElementsAre(3));
  EXPECT_THAT(marks("9&"), ElementsAre(1));
  // A digit has to stand directly beside the sign; a space between them makes it an ordinary
  // letter.
  for (const std::string_view letters : {"A & B", "&", "&a1", "& 1", "9 &"})
    EXPECT_THAT(marks(letters), testing::IsEmpty()) << letters;

  // The mark takes the room it is drawn in, so keys centre "&30" as they show it.
  const TextLayout plain = TextLayout::Of(platform.fonts, Face::Sans, "30", 0, false);
  EXPECT_FLOAT_EQ(TextLayout::Of(platform.fonts, Face::Sans, "&30", 0, false).width,
                  TextLayout::kMarkAdvance + plain.width);

  const Sheet* markSheet = platform.assets.GetPicture(Label::kMark)->sheet;
  const auto markDrawn = [&](std::string_view text) {
    Node& view =
        Show(fmt::format(R"(<text align="left" font="sans" font-size="40" outline="2" text="{}"/>)", text));
    DrawList list;
    stage.Draw(list, kScreenSize);
    // Where the letter after the mark begins. It is read before the node is destroyed, which in
    // turn keeps this text out of the next drawing.
    const float digitAt = view.As<Label>().OffsetOf(1);
    view.Destroy();
    // Stays inside out if no mark is drawn, so its width is then negative; the last check relies
    // on that.
    Rect drawn{kScreenSize, {}};
    for (const DrawList::Batch& batch : list.batches()) {
      if (batch.texture.sheet != markSheet) continue;
      for (const Vertex& vertex : batch.vertices) drawn = drawn.Including(vertex.position);
    }
    return std::pair{drawn, digitAt};
  };
  const auto [mark, digitAt] = markDrawn("&30");
  // The text is aligned left at the centre of the screen, so the mark must fit between there and
  // the first digit.
  EXPECT_GE(mark.min.x, kScreenSize.x / 2);
  EXPECT_LE(mark.max.x, kScreenSize.x / 2 + digitAt);
  EXPECT_GT(mark.size().y, 30);
  EXPECT_LT(markDrawn("A & B").first.size().x, 0);
}

TEST_F(Widgets, AKeyThatIsOffTurnsGreyButItsRedDotStaysRed) {
  auto& key = Show(R"(<key size="200 80" text="领取"><red-dot at="90 30"/></key>)").As<Button>();
  const Picture* dot = platform.assets.GetPicture("ui/red-dot");
  ASSERT_NE(dot, nullptr);
  const auto drawn = [&] {
    DrawList list;
    stage.Draw(list, kScreenSize);
    std::vector<bool> dots;  // whether each batch that draws the dot greys it
    bool grey = false;
    for (const DrawList::Batch& batch : list.batches()) {
      grey = grey || batch.texture.grey;
      // A sheet may hold other pictures too, so the dot is known by its corner within the sheet as
      // well.
      const bool hasDot =
          batch.texture.sheet == dot->sheet &&
          std::ranges::any_of(batch.vertices, [&](const Vertex& v) { return v.uv == dot->uv.min; });
      if (hasDot) dots.push_back(batch.texture.grey);
    }
    return std::pair{grey, dots};
  };
  EXPECT_EQ(drawn(), std::pair(false, std::vector{false}));
  key.SetEnabled(false);
  // Grey applies to a whole batch, so the dot must be drawn in one apart from the greyed key.
  EXPECT_EQ(drawn(), std::pair(true, std::vector{false}));
}

TEST_F(Widgets, ASecondTipReplacesTheTextButNotTheTimeOrThePlace) {
  auto& line = Show("<tip-line/>").As<ActiveFalse>();
  line.TipsUpdate2("一", {355, 0});
  Wait(1);
  line.TipsUpdate("二");
  EXPECT_EQ(line.position(), Vec2(355, 0));
  // 1.7 seconds after the first tip but 0.7 after the second. The line was still in place after a
  // full second, so if the second tip had restarted the time, it would still be showing.
  Wait(0.7);
  EXPECT_FALSE(line.active());
  EXPECT_EQ(line.position(), Vec2(0, 0));
  EXPECT_EQ(line.tip(), "二");
}

}  // namespace
}  // namespace veyloran
