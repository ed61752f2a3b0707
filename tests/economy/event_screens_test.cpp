/*
 * Drives the event screens with text scripts and compares what the nodes show with what the data
 * holds. Play runs a script and its result tells whether it passed, so a script can act and check
 * at once. Control finds a node by path, while game.data() gives the live record, which the tests
 * also write to directly. For the chance games the prize is settled at the click and the animation
 * comes after, so a test waits it out before reading where the show stopped.
 */
#include <cmath>
#include <map>

#include "economy/eight_day/dice_rules.h"
#include "economy/slot_machine/slot_machine_rules.h"
#include "hub/panel.h"
#include "support/test_game.h"

namespace veyloran::economy {
namespace {

// Day 0 of the calendar below. Whole-day steps from ten in the morning cross one midnight each,
// and Monday 14 June is day 5.
constexpr DateTime kFirstMorning(2027, 6, 9, 10, 0, 0);  // a Wednesday

Node& Control(TestGame& game, std::string_view path) { return game.hub().scene.Get(path); }

TEST(EventScreens, KeysAndDotsComeAndGoWithTheirWindowsOverSixtyDays) {
  // On which days each key is offered. Those that begin next Monday and the weekly ones then never pause.
  const std::map<std::string, bool (*)(int)> calendar{
      {"lucky-draw", [](int day) { return day >= 5; }},
      {"half-month", [](int day) { return day >= 5; }},
      {"task-dispatch", [](int day) { return day >= 5; }},
      {"slot-machine", [](int) { return true; }},
      {"roulette", [](int) { return true; }},
      {"lottery", [](int) { return true; }},
      {"eight-day", [](int day) { return day % 15 < 8; }},
      {"seven-ranking", [](int day) { return day % 15 < 7; }},
  };
  TestGame game;
  // The event list is opened once, before the loop, so keys and dots have to follow the clock on a
  // screen that is already up.
  ASSERT_TRUE(game.Play("enter\n click 活动"));
  MainDataSave& data = game.data();
  for (int day = 0; day < 60; ++day) {
    SCOPED_TRACE(day);
    ASSERT_TRUE(game.Play(fmt::format("clock \"{}\"\n wait 0.6", (kFirstMorning + Days(day)).ToString())));
    const auto dotted = [&](const std::string& key) {
      const Node* dot = Control(game, "overlay-C0/" + key).Find("dot");
      return dot != nullptr && dot->active();
    };
    for (const auto& [key, offered] : calendar) {
      EXPECT_EQ(Control(game, "overlay-C0/" + key).shown(), offered(day)) << key;
      EXPECT_TRUE(offered(day) || !dotted(key)) << key;
    }
    // Day 5 counts as 1 and day 19 as 15. From day 20 the count runs from 0 to 6 over and over.
    const int loginDays = day < 5 ? 0 : day < 20 ? day - 4 : (day - 20) % 7;
    // Day 0 already gives 1 and day 7 gives 8; the count is 0 again on day 8 and on every seventh
    // day after it.
    const int spins = day < 8 ? day + 1 : (day - 8) % 7;
    EXPECT_EQ(data.HMGLandDays, loginDays);
    EXPECT_EQ(dotted("half-month"), loginDays > 0);
    EXPECT_EQ(data.RouletteNowTime, spins);
    EXPECT_EQ(dotted("roulette"), spins > 0);
    EXPECT_EQ(data.EDAP1LangDays, day % 15 < 8 ? day % 15 + 1 : 0);
    EXPECT_EQ(dotted("eight-day"), day % 15 < 8);
    EXPECT_EQ(data.SRDays, day % 15 < 7 ? day % 15 : -1);
    // The loop writes the points at the end of a day, so the first day of a round has no dot yet.
    // Index 4 of SROwnN stays 0, which is why day 4 has none either.
    EXPECT_EQ(dotted("seven-ranking"), day % 15 > 0 && day % 15 < 7 && day % 15 != 4);
    const int weeksRun = std::max(day - 5, 0) / 7;
    // Each pass adds one task, so the count equals the day up to 11 on day 11. Monday, day 12,
    // starts from 0, and the dot is back on day 16 with four tasks.
    const int fortuneTasks = weeksRun == 0 ? day : (day - 5) % 7;
    EXPECT_EQ(data.TaskDisNum, fortuneTasks);
    EXPECT_EQ(dotted("task-dispatch"), day >= 5 && fortuneTasks >= 4);
    EXPECT_EQ(data.LuckyDRN, weeksRun % 6);
    EXPECT_EQ(dotted("lucky-draw"), day >= 5);
    // Days 0 to 6 end on 16 June and days 7 to 13 on 23 June: these weeks run from the first day,
    // not from Monday.
    EXPECT_EQ(data.SlotMEnd, DateTime(2027, 6, 9, 0, 0, 0) + Days(day / 7 * 7 + 7));
    EXPECT_TRUE(dotted("slot-machine"));
    EXPECT_TRUE(dotted("lottery"));

    // The day's play: a fortune task, the guess, and points of every kind but the fifth.
    ++data.TaskDisNum;
    data.LotteryNum = 0;
    if (data.SRDays >= 0) data.SROwnN = {1500, 100000, 500, 1000, 0, 10, 50};
  }
  EXPECT_TRUE(game.Play("clock \"2027/08/08 10:00:00\"\n expect-saved"));
}

TEST(EventScreens, TaskDispatchShowsWholeCardsThatEndBeforeItsHero) {
  TestGame game;
  ASSERT_TRUE(game.Play(R"(enter
      set MainCont6/TaskDis/StartTime "2027/06/07 00:00:00"
      click 活动
      click /task-dispatch
      wait 0.5)"));
  const Rect list = Control(game, "overlay-B5/cards").VisibleBox();
  const Node& glow = Control(game, "overlay-B5/glow");
  EXPECT_LT(list.max.x, glow.ScreenPosition().x - glow.size().x / 2);
  EXPECT_LT(list.max.x, Control(game, "overlay-B5/hero-name").VisibleBox().min.x);
  int whole = 0;
  for (int index = 0; index < 7; ++index) {
    const Node& card = Control(game, fmt::format("overlay-B5/cards/{}", index));
    // VisibleBox is what clipping leaves, while the next line measures the whole card. A card may
    // show none of its width or all of it, give or take half a unit.
    const float shown = card.VisibleBox().size().x;
    const float width = card.ToScreen()(card.Bounds()).size().x;
    EXPECT_TRUE(shown < 0.5F || shown > width - 0.5F) << "card " << index << " is cut";
    whole += shown > width - 0.5F ? 1 : 0;
  }
  EXPECT_EQ(whole, 3);

  // Red and green counts stand on an ink backing that holds them.
  for (const std::string path : {"cards/2/progress", "chests/chests/0/label"}) {
    const Node& count = Control(game, "overlay-B5/" + path);
    const Rect text = count.VisibleBox();
    const Rect ink = count.parent()->Get("ink").VisibleBox();
    EXPECT_TRUE(count.parent()->Get("ink").shown()) << path;
    EXPECT_LE(ink.min.x, text.min.x) << path;
    EXPECT_GE(ink.max.x, text.max.x) << path;
  }
}

// One row of the suite. The strings are script fragments: opening leads to the game's screen, key
// is the target put after click and expect-disabled, and name ends up in the test's name.
struct ChanceGame {
  const char* name;
  const char* opening;
  const char* key;
};

// GoogleTest picks this up by argument-dependent lookup and prints the name in failures instead of
// the struct's bytes.
void PrintTo(const ChanceGame& game, std::ostream* out) { *out << game.name; }

class EventScreensChance : public testing::TestWithParam<ChanceGame> {};

TEST_P(EventScreensChance, LeavingDuringTheShowNeitherLosesNorDoublesThePrize) {
  const std::string opening = fmt::format("{}\n", GetParam().opening);
  const std::string key = fmt::format("{}\n", GetParam().key);
  // Leaving by back keeps the running game, while a restart has to find the draw in the save. Each
  // way gets a new TestGame, so no draw carries over.
  for (const char* leaving : {"back\n wait 1\n", "restart\n enter\n"}) {
    TestGame game;
    ASSERT_TRUE(game.Play("enter\n grant 0_0*5000\n grant 0_0*-1500"));
    game.data().RouletteAllTime = game.data().RouletteNowTime = game.data().RouletAR = 3;
    game.hub().XMLFun.AllXML();
    const SavedRecord before = game.data();
    // After 0.3 seconds the show is still on, yet the draw must be saved already and the key
    // disabled against a second press.
    ASSERT_TRUE(game.Play(opening + "click " + key + "wait 0.3\n expect-saved\n expect-disabled " + key));
    const SavedRecord drawn = game.data();
    // Without this, the comparison below would also pass if nothing had been drawn.
    EXPECT_FALSE(drawn == before);

    ASSERT_TRUE(game.Play(leaving + opening + "wait 13\n expect-saved"));
    EXPECT_TRUE(game.data().AllPropN == drawn.AllPropN);
    EXPECT_EQ(game.data().EDAP2Num, drawn.EDAP2Num);
    // The reward window may or may not be up here, so this Play asks rather than asserts. If it is
    // up, it is closed before the key is tried again.
    if (game.Play("expect 获得奖励")) {
      ASSERT_TRUE(game.Play("back"));
    }
    EXPECT_TRUE(game.Play("click " + key));
  }
}

INSTANTIATE_TEST_SUITE_P(, EventScreensChance,
                         testing::Values(ChanceGame{"LuckyDraw", "overlay B2", "单次"},
                                         ChanceGame{"SlotMachine", "overlay B6", "/lever"},
                                         ChanceGame{"Roulette", "overlay B3", "/spin"},
                                         ChanceGame{"Dice", "open C1\n click 巡天寻宝", "摇一摇"}),
                         [](const auto& game) { return game.param.name; });

// The "&" of an amount draws the advert mark itself, so a key that shows one has no coin picture of its own.
TEST(EventScreens, AKeyWithAnAmountOfAdvertsShowsOnlyItsLabel) {
  TestGame game;
  ASSERT_TRUE(game.Play("enter"));
  int amounts = 0;
  // Walks active nodes only and hands the nearest enclosing button down as key, so labels outside
  // a button are passed over. The cast matters because bytes of non-ASCII text can be negative as
  // char, which isdigit does not allow.
  const std::function<void(Node&, Node*)> walk = [&](Node& node, Node* key) {
    if (!node.active()) return;
    if (const auto* label = dynamic_cast<Label*>(&node);
        label != nullptr && key != nullptr && label->text().size() > 1 && label->text()[0] == '&' &&
        std::isdigit(static_cast<unsigned char>(label->text()[1])) != 0) {
      ++amounts;
      const std::function<int(Node&)> pictures = [&](Node& under) {
        int count = 0;
        for (Node* child : under.children()) {
          if (child->active()) count += (dynamic_cast<Image*>(child) != nullptr) + pictures(*child);
        }
        return count;
      };
      EXPECT_EQ(pictures(*key), 0) << label->text();
    }
    Node* const inner = dynamic_cast<Button*>(&node) != nullptr ? &node : key;
    for (Node* child : node.children()) walk(*child, inner);
  };
  for (const char* screen : {"open B15", "overlay B0", "overlay B8", "overlay B1", "overlay B2", "overlay B3",
                             "overlay B4", "overlay B5", "overlay B7"}) {
    SCOPED_TRACE(screen);
    // The count has to grow on every screen; otherwise a screen that shows no amounts would pass
    // unnoticed.
    const int before = amounts;
    ASSERT_TRUE(game.Play(screen));
    walk(game.stage().root(), nullptr);
    EXPECT_GT(amounts, before);
    ASSERT_TRUE(game.Play("back"));
  }
}

TEST(EventScreens, ArrowLightAndPieceStopOnWhatWasWon) {
  TestGame game;
  ASSERT_TRUE(game.Play("enter\n grant 0_0*1100\n grant 0_0*-1000"));
  MainDataSave& data = game.data();
  data.RouletAR = 1;
  ASSERT_TRUE(game.Play("overlay B3\n click /spin\n wait 1"));
  // The first true flag is the drawn slot only because this new game has won nothing before.
  const auto won =
      static_cast<int>(std::ranges::find(data.RouletteReceive0, true) - data.RouletteReceive0.begin());
  EXPECT_FALSE(Control(game, "overlay-B3/slots").Child(won).Get("won").active());
  ASSERT_TRUE(game.Play("wait 4"));
  const Node& slot = Control(game, "overlay-B3/slots").Child(won);
  EXPECT_TRUE(slot.Get("won").active());
  // The arrow may have made whole turns, so remainder folds the difference into -180 to 180:
  // 719.95 against 0 gives -0.05 and passes.
  EXPECT_NEAR(std::remainder(Control(game, "overlay-B3/arrow").rotation() - slot.rotation(), 360), 0, 0.1);

  const Bag held = data.AllPropN;
  ASSERT_TRUE(game.Play("back\n overlay B2\n click 单次\n wait 11"));
  const auto cells = Control(game, "overlay-B2/cells").children();
  // The lit cell is the one at exactly the highlight's position. Its index is then used in
  // LuckyDAllProp, so cells and prizes must keep the same order.
  const auto lit =
      std::ranges::find(cells, Control(game, "overlay-B2/highlight").position(), &Node::position);
  const Prop prize = data.LuckyDAllProp[lit - cells.begin()];
  EXPECT_EQ(data.Count(prize.id), held.Count(prize.id) + prize.count);

  ASSERT_TRUE(game.Play("back\n back\n open C1\n click 巡天寻宝\n click 摇一摇\n wait 3"));
  const Vec2 miss = Control(game, "C1/piece").position() -
                    Control(game, "C1/squares").Child(data.EDAP2Num[kPieceSquare]).position();
  EXPECT_LT(std::hypot(miss.x, miss.y), 1);
}

TEST(EventScreens, TheLuckyLightLeavesACellLaterAfterItsFirstRunAndStillStopsOnThePrize) {
  TestGame game;
  ASSERT_TRUE(game.Play("enter\n grant 0_0*300\n grant 0_0*-100\n overlay B2"));
  MainDataSave& data = game.data();
  // Gives an index rather than an iterator, because the local list of children is gone when the
  // call ends.
  const auto litCell = [&] {
    const auto cells = Control(game, "overlay-B2/cells").children();
    return std::ranges::find(cells, Control(game, "overlay-B2/highlight").position(), &Node::position) -
           cells.begin();
  };
  std::vector<std::ptrdiff_t> earlyCells;
  for (int run = 0; run < 2; ++run) {
    const Bag held = data.AllPropN;
    ASSERT_TRUE(game.Play("click 单次\n wait 0.3"));
    earlyCells.push_back(litCell());
    ASSERT_TRUE(game.Play("wait 11"));
    const Prop prize = data.LuckyDAllProp[litCell()];
    EXPECT_EQ(data.Count(prize.id), held.Count(prize.id) + prize.count);
    ASSERT_TRUE(game.Play("back"));
  }
  // There is no wrap in this sum, so it holds only while the first early cell is not the last one.
  EXPECT_EQ(earlyCells[1], earlyCells[0] + 1);
}

TEST(EventScreens, LeavingTheBoardDuringARollLandsThePieceAndFreesTheDie) {
  TestGame game;
  ASSERT_TRUE(game.Play("enter"));
  MainDataSave& data = game.data();
  // One die for the roll that is left midway and one for the click at the end.
  data.EDAP2Num[kDiceInHand] = 2;
  game.hub().XMLFun.AllXML();
  ASSERT_TRUE(game.Play("open C1\n click 巡天寻宝\n click 摇一摇\n wait 0.3\n back"));
  // Nothing runs while the board is away, so the piece must have landed when it was closed.
  ASSERT_TRUE(game.Play("open C1\n click 巡天寻宝"));
  const Vec2 miss = Control(game, "C1/piece").position() -
                    Control(game, "C1/squares").Child(data.EDAP2Num[kPieceSquare]).position();
  EXPECT_LT(std::hypot(miss.x, miss.y), 1);
  if (game.Play("expect 获得奖励")) {
    ASSERT_TRUE(game.Play("back"));
  }
  EXPECT_TRUE(game.Play("click 摇一摇\n wait 0.3\n expect-saved"));
}

TEST(EventScreens, ReelsStopOnTheSpinThatWasPaid) {
  TestGame game;
  ASSERT_TRUE(game.Play("enter\n grant 0_0*1000"));
  MainDataSave& data = game.data();
  // Each cell can be told by its count.
  data.SlotMAllProp = {};
  // Cell 0 holds 1 gold, cell 1 holds 2 and so on. The sums below come out only if a pull is not
  // itself paid in gold.
  for (int cell = 0; cell < kSlotCells; ++cell) data.SlotMAllProp += Prop{props::kGold, cell + 1};
  ASSERT_TRUE(game.Play("overlay B6"));
  // The pay line is y = 0. The icon nearest to it must lie within one unit, and its label is
  // turned back into a cell: the text 5 means cell 4.
  const auto cellOnThePayLine = [&](int reel) {
    const auto icons = Control(game, "overlay-B6/reels").Child(reel).children();
    const Node* icon =
        std::ranges::min(icons, {}, [](const Node* icon) { return std::abs(icon->position().y); });
    EXPECT_NEAR(icon->position().y, 0, 1);
    return std::stoi(icon->Get<Label>("count").text()) - 1;
  };
  for (int pull = 0; pull < 6; ++pull) {
    const Bag held = data.AllPropN;
    ASSERT_TRUE(game.Play("click /lever\n wait 9.2"));
    // The prize is worked out again from the icons on the screen and then compared with what the
    // bag gained.
    const Prop prize =
        SlotPrize(data.SlotMAllProp, {cellOnThePayLine(0), cellOnThePayLine(1), cellOnThePayLine(2)});
    EXPECT_EQ(data.Count(prize.id), held.Count(prize.id) + prize.count) << pull;
  }
}

}  // namespace
}  // namespace veyloran::economy
