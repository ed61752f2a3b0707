/*
 * Plays whole battles in the battle window of a running test game and checks the result shown, the
 * time it took and what stays behind. Fought makes a record, which reaches the window either as
 * replay text through Replay or as a mode's result through Receive. AwaitResult then runs the game
 * up to the victory or defeat panel, and Confirm goes back to A0. The fixture's window() and
 * field() look their nodes up anew at each call, so they need an open window. Spans are compared
 * in stage time, while Wait takes unscaled seconds, hence the divisions by timeScale.
 */
#include <gmock/gmock.h>

#include "battle/record_text.h"
#include "hub/general_class.h"
#include "hub/panel.h"
#include "platform/scene/stage.h"
#include "playback/battle_panel.h"
#include "playback/fighter.h"
#include "playback/pacing.h"
#include "playback/playback.h"
#include "support/battle_setups.h"
#include "support/test_game.h"

namespace veyloran::playback {
namespace {

using battle::BattleRecord;
using battle::Seat;
using battle::Side;

// The random source is built here from the seed, so the same arguments give the same record again.
BattleRecord Fought(const battle::BattleSetup& setup, LineUp lineUp = LineUp::Arena, int seed = 1) {
  Random random(seed);
  return battle::Fight(setup, lineUp, random);
}

/// One fighter a side; the strong one wins with its first blow.
battle::BattleSetup Duel(Side strong) {
  battle::BattleSetup setup;
  for (const Side side : battle::kSides) {
    battle::FighterSetup& fighter = setup.fighters[{side, 0}];
    fighter.hero = HeroId{0, 0};
    fighter.suit = -1;
    fighter.base[battle::Stat::MaxHp] = fighter.hp = 100;
    fighter.base[battle::Stat::Hit] = 100;
    // The strong side gets 1000 in both stats and the other 1, against 100 health, so one blow is
    // enough.
    fighter.base[battle::Stat::Attack] = fighter.base[battle::Stat::Speed] = side == strong ? 1000 : 1;
    // Taken last, because it copies the base stats set above.
    fighter.current = fighter.base;
  }
  return setup;
}

class BattleWindow : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(game.Play("enter\n wait 1")); }
  void TearDown() override { game.CheckLog(); }

  Node& window() const { return game.stage().root().Get("B17"); }
  // The playback is the first child of the window's field node, and that node is empty again once
  // a battle has been left.
  Battlefield& field() const { return window().Get("field").Child<Playback>(0).field(); }
  // The record goes through its text form, so a replay also exercises writing and parsing it.
  void Replay(const BattleRecord& record, LineUp lineUp = LineUp::Arena) {
    game.hub().ReplayBattle(battle::AllInformation(record), lineUp);
  }
  /// As a mode does, from the formation window.
  void Receive(const BattleRecord& record, LineUp lineUp, const PropList& shown, Action ended = {}) {
    game.hub().LineUpSwitch(lineUp, [](const Formation&) {});
    battle::BattleResult result;
    result.lineUp = lineUp;
    result.SendInfor = record;
    game.hub().AllGain.Get<BattleViewer>(WindowCode::Battle)->ReceiveIm(result, shown, std::move(ended));
  }
  /// Runs up to the result and gives the seconds of game time that it took.
  double AwaitResult(bool victory) {
    const double start = game.stage().time();
    const Node &won = window().Get("victory"), &lost = window().Get("defeat");
    // Waits for either panel, so that a wrong outcome fails at the check below instead of running
    // into the limit.
    game.WaitUntil([&] { return won.active() || lost.active(); }, "the result", 900);
    EXPECT_EQ(won.active(), victory);
    return game.stage().time() - start;
  }
  // An ASSERT in a helper leaves the helper alone, so the calling test goes on after a failure
  // here.
  void Confirm() { ASSERT_TRUE(game.Play("wait 0.6\n click 确定\n expect-window A0")); }

  TestGame game;
};

// The first kRotations matches are arena fights and the rest bring one boss each. Of a match's
// runs the first kTopSpeed are watched to the end and as many again are skipped at a random
// moment.
TEST_F(BattleWindow, EveryHeroAndBossReachesTheRecordsEndAtAnySpeedOrSkipAndLeavesNothing) {
  constexpr int kRotations = 5;  // these bring on every hero
  // Must be set before the replays start, since a running one does not take up a change.
  game.data().AdvenSpeed = kTopSpeed;
  const int idleRoutines = game.stage().pendingRoutines();
  Random moments(7);
  for (int match = 0; match < kRotations + kBossCount; ++match) {
    battle::BattleSetup setup = battle::EvenMatch(match);
    const LineUp lineUp = match < kRotations ? LineUp::Arena : LineUp::UnionBoss;
    if (lineUp == LineUp::UnionBoss) {
      // The boss stands alone in slot 2, so the other four enemy slots are emptied.
      for (const int slot : {0, 1, 3, 4}) setup.fighters[{Side::Enemy, slot}] = {};
      setup.fighters[{Side::Enemy, 2}].hero = HeroId{kBossGroup, match - kRotations};
      setup.fighters[{Side::Enemy, 2}].skin = 0;
    }
    const BattleRecord record = Fought(setup, lineUp, match);
    // The rules' own replay supplies the maximum health after the last step, by which the health
    // bars are measured below.
    const auto last = battle::Replay(record, lineUp).steps.back().after;
    for (int run = 0; run < 2 * kTopSpeed; ++run) {
      SCOPED_TRACE(fmt::format("match {} run {}", match, run));
      Replay(record, lineUp);
      game.Click("/speed");
      const bool skips = run >= kTopSpeed;
      if (skips) {
        // The moment is drawn in game seconds and turned into a wait: 12 of them at a timeScale of
        // 1.5 are a wait of 8.
        game.Wait(moments.Range(0.F, 30.F) / game.stage().timeScale);
        // A short battle may be over by now; then the result is up and there is nothing to skip.
        if (!game.Shows("确定")) game.Click("跳过");
      }
      AwaitResult(record.totals.victory);
      for (const Seat seat : battle::kSeats) {
        const BattleM* fighter = field().SaveBM(seat);
        const double hp = record.totals.SaveEndBlood[seat];
        // A skip does not bring back one who would have been revived.
        if (hp == 0 || !skips) {
          ASSERT_EQ(fighter != nullptr, hp > 0) << "seat " << seat.code();
        }
        if (fighter != nullptr) {
          EXPECT_NEAR(fighter->plate().Get<Image>("blood").fill(), hp / last[seat].maxHp, 1e-5);
        }
      }
      Confirm();
      game.Wait(1);
      EXPECT_EQ(game.stage().timeScale, 1);
      EXPECT_EQ(window().Get("field").childCount(), 0);
      // The idle count dates from before the first battle, so routines left over by replays would
      // add up and exceed it.
      EXPECT_LE(game.stage().pendingRoutines(), idleRoutines);
    }
  }
}

TEST_F(BattleWindow, AFoughtBattleStoresItsFormationListsRewardsAndCallsItsModeOnce) {
  const BattleRecord record = Fought(Duel(Side::Own));
  int calls = 0;
  Receive(record, LineUp::Pagoda, {{props::kGold, 4321}}, [&] { ++calls; });
  EXPECT_EQ(game.data().AllLineup[LineUp::Pagoda], battle::OwnFormation(record.setup));
  EXPECT_EQ(game.game().platform().audio.music(), "battle");
  ASSERT_TRUE(game.Play("expect 1/12\n expect-not 暂停"));
  // The opening, the walk and the clip of the blow, the death, the round's end.
  const double clip = record.outcomes.skill.entries.at(0) == 0 ? 1 : 1.5;
  // With a clip of 1 this makes 2 + 0.2 + 1 + 3 + 2 = 8.2 seconds, with one of 1.5 it makes 8.7.
  EXPECT_NEAR(AwaitResult(true), 2 + 0.2 + clip + 3 + 2, 0.15);
  // The blow has 1000 attack, but the tally reads 100, the health that the victim had. A second
  // click on the healing tab must leave it on.
  ASSERT_TRUE(game.Play(R"(
    wait 0.6
    expect 2/12
    expect 4321
    click 数据
    expect-text /side-0 我方
    expect-text /side-1 敌方
    expect-text /tally-0/0/value 100
    expect-shown /damage/on
    click 治疗
    expect-shown /healing/on
    expect-hidden /damage/on
    expect-text /tally-0/0/value 0
    click 治疗
    expect-shown /healing/on)"));
  EXPECT_EQ(window().Get<Image>("tally-0/0/bar").fill(), 0);
  // Opening the page again starts at damage, although healing was the last tab shown.
  ASSERT_TRUE(game.Play(R"(
    click 返回
    click 数据
    expect-text /tally-0/0/value 100
    expect-shown /damage/on
    expect-hidden /healing/on
    click 返回)"));
  // The mode is called on leaving the result, not when the result appears.
  EXPECT_EQ(calls, 0);
  Confirm();
  EXPECT_EQ(game.game().platform().audio.music(), "home");

  // A replay stores nothing and has nobody to call.
  const Formation before = game.data().AllLineup[LineUp::WeeklyDuel1];
  Replay(Fought(battle::EvenMatch(1), LineUp::WeeklyDuel1), LineUp::WeeklyDuel1);
  ASSERT_TRUE(game.Play("expect 1/12"));
  // Closing the window halfway must not reach the earlier battle's callback, so calls stays at 1.
  game.hub().AllGain.CloseM0();
  EXPECT_EQ(game.data().AllLineup[LineUp::WeeklyDuel1], before);
  EXPECT_EQ(calls, 1);
}

TEST_F(BattleWindow, ABattleThatCannotBeShownStillCountsAndCallsItsModeOnce) {
  // The window's layout has not arrived yet.
  game.hub().AllGain.Add<BattleFunction>(WindowCode::Battle, "not/downloaded");
  int settled = 0, calls = 0;
  game.hub().LineUpSwitch(LineUp::Pagoda, [](const Formation&) {});
  ASSERT_TRUE(game.Play("expect-window A17"));
  // The comma expression counts the call and returns an empty reward list.
  game.hub().BattleF2OB({.encounter = battle::mode::Pagoda{},
                         .settle = [&](const battle::BattleResult&) { return ++settled, PropList{}; },
                         .EndPM = [&] { ++calls; }},
                        *Formation::Parse("0_0*-1*-1*-1*-1*-1"));
  ASSERT_TRUE(game.Play("wait 5\n expect-window A0"));
  EXPECT_EQ(settled, 1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(game.stage().timeScale, 1);
}

TEST_F(BattleWindow, OnlyTheGuildBossListsRewardsAfterADefeatAndNotAfterGivingUp) {
  struct Case {
    LineUp lineUp;
    Side strong;
    bool givesUp;
    bool listed;
  };
  // A lost guild boss fight lists its reward and a lost chase does not. The third record is a
  // victory, yet giving up turns it into a defeat without rewards.
  for (const Case& one :
       {Case{LineUp::UnionBoss, Side::Enemy, false, true}, Case{LineUp::Chase, Side::Enemy, false, false},
        Case{LineUp::UnionBoss, Side::Own, true, false}}) {
    Receive(Fought(Duel(one.strong), one.lineUp), one.lineUp, {{props::kGold, 4321}});
    if (one.givesUp) {
      window().Get("pause").SetActive(true);
      ASSERT_TRUE(game.Play("click 暂停\n click 结束"));
    }
    AwaitResult(false);
    game.Wait(0.6);
    EXPECT_EQ(game.Shows("4321"), one.listed);
    Confirm();
  }
}

TEST_F(BattleWindow, SkipWaitsForTheClipAndShowsNoneOfItsNumbers) {
  Replay(Fought(Duel(Side::Own)));
  const BattleM& actor = *field().SaveBM({Side::Own, 0});
  // Off its seat means that the walk has begun, so the skip comes in the middle of the move.
  game.WaitUntil([&] { return actor.position() != field().PVector(actor.seat()); }, "the walk");
  game.Click("跳过");
  const BattleM& victim = *field().SaveBM({Side::Enemy, 0});
  game.WaitUntil([&] { return victim.dying(); }, "the fall");
  EXPECT_EQ(actor.position(), field().PVector(actor.seat()));
  game.Wait(0.4);
  EXPECT_FALSE(game.Shows("-100"));
  // The wait of 0.4 was unscaled. At speed 1 the scale is 1.5, so 0.6 game seconds of the delay
  // are already gone when AwaitResult starts counting.
  EXPECT_NEAR(AwaitResult(true), kResultAfterSkip - 0.4 * TimeScaleOf(1), 0.1);
}

TEST_F(BattleWindow, ASkipAfterTheLastBlowDoesNotPutOffTheResult) {
  Replay(Fought(Duel(Side::Own)));
  const BattleM& victim = *field().SaveBM({Side::Enemy, 0});
  game.WaitUntil([&] { return victim.dying(); }, "the fall");
  const double fall = game.stage().time();
  // Four game seconds after the fall lie past the 3 of the death and inside the 2 of the round's
  // end, so the result is due at 5 with or without the skip.
  game.Wait(4 / game.stage().timeScale);
  game.Click("跳过");
  AwaitResult(true);
  EXPECT_NEAR(game.stage().time() - fall, 3 + 2, 0.15);
}

TEST_F(BattleWindow, AStoredSpeedAboveTheLimitHoldsUntilTheKeyIsPressed) {
  game.hub().XMLFun.UpdSpeed(SlotSetting::Speed, 3);
  game.data().IsSkip = 0;
  Replay(Fought(battle::EvenMatch(0)));
  game.data().AdvenSpeed = 3;  // too late for this run
  ASSERT_TRUE(game.Play("expect-not 跳过"));
  // The stored 3 runs at 3.5 at first. The key then goes to 1, 2 and back to 1, since the limit
  // that held at the start still counts.
  for (const int speed : {3, 1, 2, 1}) {
    EXPECT_EQ(game.stage().timeScale, speed + 0.5);
    EXPECT_EQ(game.hub().XMLFun.ReadSpeed(SlotSetting::Speed), speed);
    game.Click(fmt::format("速x{}", speed));
  }
}

TEST_F(BattleWindow, AMalformedRecordChangesNothingAndOneThatDisagreesEndsAsRecorded) {
  BattleRecord record = Fought(battle::EvenMatch(2));
  const std::string text = battle::AllInformation(record);
  // Half a text cannot be parsed, so a tip appears and the window stays away.
  game.hub().ReplayBattle(text.substr(0, text.size() / 2), LineUp::Arena);
  ASSERT_TRUE(game.Play("expect-tip 无记录\n expect-window A0"));
  EXPECT_EQ(game.stage().timeScale, 1);

  // Two swapped order entries and a flipped outcome make the record contradict what the rules
  // compute from its setup.
  std::swap(record.outcomes.order.entries.at(2), record.outcomes.order.entries.at(7));
  record.totals.victory = !record.totals.victory;
  record.setup.OEInfor[Side::Enemy] = {.frame = 99, .portrait = {7, 7}, .name = "无名"};
  Replay(record);
  // Playback has to end early, still in round 1, and take outcome and survivors from the record's
  // totals.
  EXPECT_LT(AwaitResult(record.totals.victory), 20);
  ASSERT_TRUE(game.Play("expect 1/12"));
  for (const Seat seat : battle::kSeats)
    EXPECT_EQ(field().SaveBM(seat) != nullptr, record.totals.SaveEndBlood[seat] > 0);
}

}  // namespace
}  // namespace veyloran::playback
