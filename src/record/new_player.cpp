/*
 * Builds the save record of a player who enters a slot for the first time. NewPlayer puts dates,
 * one owned hero, currency, ladder and mails into a fresh record, then passes it through AllPropX
 * and StartState. AddPlainHero makes the hero from its template and can also be called alone.
 */
#include "record/new_player.h"

#include <fmt/format.h>

#include "platform/base/random.h"
#include "record/tables/hero_tables.h"

namespace veyloran {
namespace {

constexpr HeroId kStarter{0, 0};
/// Less than the starter's attributes are worth; combat values accumulate from here.
constexpr double kStarterCombatValue = 272200;
constexpr int kLotteryNumbers = 9;

// Each row becomes the opponent at the same index of PKPlayer, so the order counts. The third
// number falls by 800 a row, from 52834 to 45634.
constexpr std::array<std::string_view, 10> kFirstLadder{
    "9990*竞技排名9990*52834*0_9*0_19*0_4*1_0*1_1",   "9991*竞技排名9991*52034*0_8*0_17*0_1*1_2*1_2",
    "9992*竞技排名9992*51234*0_7*0_15*0_24*1_4*1_3",  "9993*竞技排名9993*50434*0_6*0_13*0_21*0_4*1_4",
    "9994*竞技排名9994*49634*0_5*0_11*0_18*0_0*1_5",  "9995*竞技排名9995*48834*0_4*0_9*0_15*0_22*0_4",
    "9996*竞技排名9996*48034*0_3*0_7*0_12*0_18*0_25", "9997*竞技排名9997*47234*0_2*0_5*0_9*0_14*0_20",
    "9998*竞技排名9998*46434*0_1*0_3*0_6*0_10*0_15",  "9999*竞技排名9999*45634*0_0*0_1*0_3*0_6*0_10"};

void SetFirstDates(MainDataSave& record, DateTime now) {
  const DateTime today = now.Date();
  const auto in = [&](int days) { return today + Days(days); };

  record.ResetTime = record.ResetTime2 = in(1);
  record.LastTimeL = now.WholeSecond();
  // A full idle window is waiting to be claimed.
  record.HangUpStart = now.WholeSecond() - Days(1);
  // With `now` at 10:00 the window runs from 10:00 to 16:00 of the day before, so it is already
  // over.
  record.HangUpEnd = record.HangUpStart + Hours(6);

  const DateTime monday = CreateWeek(1, now);
  record.SetWindow(TimedEvent::LuckyDraw, {monday, CreateWeek(8, now)});
  record.SetWindow(TimedEvent::HalfMonthGift, {monday, CreateWeek(16, now)});
  record.SetWindow(TimedEvent::TaskDispatch, {monday, CreateWeek(8, now)});
  record.SetWindow(TimedEvent::Roulette, {today, in(8)});
  record.SetWindow(TimedEvent::SlotMachine, {today, in(7)});
  record.SetWindow(TimedEvent::Lottery, {today, in(1)});
  record.SetWindow(TimedEvent::SevenRanking, {today, in(7)});
  record.SetWindow(TimedEvent::EightDay, {today, in(8)});
  record.EDControlT = in(-20);
  record.LGStartTime = {{{}, {}, today, today, today, today, today}};
  record.LGEndTime = {{{}, {}, in(1), in(7), in(1), in(7), in(365), in(365)}};
}

}  // namespace

MainDataSave NewPlayer(int slot, DateTime now, Random& random) {
  MainDataSave record;
  record.ServerNum = std::to_string(slot);
  record.OwnID = record.OwnName = fmt::format("{}ZRW0", slot);
  SetFirstDates(record, now);

  // Replaces the sum AddPlainHero has just worked out; the maximum below must start from the same
  // value.
  AddPlainHero(record, kStarter).CombatValue2 = kStarterCombatValue;
  record.MaxCombateValue2 = kStarterCombatValue;
  record.AllPropN[props::kCrystal] = 300;
  record.AllPropN[props::kGold] = 100000;
  for (std::size_t row = 0; row < kFirstLadder.size(); ++row) {
    record.PKPlayer[row] = ArenaOpponent::Parse(kFirstLadder[row]).value();
  }
  record.Mails = {Mail::DailyLogin(now),
                  Mail::Local("游戏福利1", "新玩家福利如下:", {{props::kLegendSummonCard, 500}}, now),
                  Mail::Local("游戏福利2", "新玩家福利如下:", {{PropId(3, 0, 2), 2}}, now)};

  // Drawn before AllPropX gets the same generator; swapping the two could change what a fixed seed
  // produces.
  record.LotteryRN = random.Next(kLotteryNumbers);
  record.AllPropX(true, random);
  record.StartState();
  return record;
}

MainDataSave NewPlayer(DateTime now) {
  Random random(0);
  return NewPlayer(0, now, random);
}

// The template overwrites the hero's existing entry, so a second call discards its progress. The
// returned reference points into `record`.
CharacterData& AddPlainHero(SavedRecord& record, HeroId hero) {
  record.HaveRole[hero] = true;
  CharacterData& data = record.AllCharInfor[hero] = CharacterData::Template(hero);
  // Occu comes from the template, which must therefore be copied first.
  data.AllBasicsAttribute = HeroTables::RoleBAttr[hero.group][data.Occu];
  for (int type = 0; type < kStoredAttributeCount; ++type) {
    // Adds to the template's own value. The cast relies on attributes being stored in the order of
    // the enum.
    data.CombatValue2 += CVCa2(static_cast<Attribute>(type), data.AllBasicsAttribute[type]);
  }
  return data;
}

}  // namespace veyloran
