/*
 * Writes a record that differs from a new one in nearly all its fields and expects to read the
 * same record back. FilledRecord makes it, with Varier filling the fields that take any value of
 * their type and explicit lines setting those with a limited range. It then travels through the
 * slot builder, through the writer, and through the record string into a new slot. The last test
 * skips files and cipher and hands garbled texts straight to each field's parser. A new saved
 * field belongs in FilledRecord, or these tests will not notice that it is lost.
 */
#include <gmock/gmock.h>

#include "platform/base/random.h"
#include "platform/base/text.h"
#include "record/save/record_string.h"
#include "record/save/schema.h"
#include "record/save/slot_builder.h"
#include "record/save/xml_fun.h"
#include "support/test_slot.h"

namespace veyloran {
namespace {

/// Gives fields values that differ from a new player's and, as far as their type allows, from each other.
class Varier {
 public:
  // The fold runs from left to right, so the values depend on the order of the arguments but are
  // the same in every run.
  void operator()(auto&... fields) { (Vary(fields), ...); }

 private:
  // Walks through the list of heroes and starts over at its end, so heroes repeat when more than
  // kHeroCount are asked for.
  HeroId Hero() { return kAllHeroes[++count_ % kHeroCount]; }

  void Vary(int& number) { number = 20000 + ++count_; }
  // Five billion does not fit into 32 bits, so a step that narrows the number would show.
  void Vary(std::int64_t& number) { number = 5'000'000'000 + ++count_; }
  // Most thirds have no exact decimal form, so too few printed digits would change the value.
  void Vary(double& number) { number = 1e10 + ++count_ / 3.0; }
  // A multi-byte character and the angle brackets of XML. A string is a range too, but this exact
  // overload is chosen over the template below.
  void Vary(std::string& text) { text = fmt::format("名<{}>", ++count_); }
  // 4001 seconds are 1:06:41, so hours, minutes and seconds all change from one time to the next.
  void Vary(DateTime& time) { time = kTestNow + Seconds(++count_ * 4001); }
  // Minus 1:02:05, to cover the sign as well. All spans get this same value.
  void Vary(Seconds& span) { span = Seconds(-3725); }
  void Vary(HeroId& hero) { hero = Hero(); }
  void Vary(HeroLook& look) { look = {Hero(), 2}; }
  // A gap between two heroes shows whether empty places keep their position. Braces evaluate from
  // left to right, so count_ is read after both heroes were taken.
  void Vary(Formation& formation) { formation = {{Hero(), std::nullopt, Hero()}, count_ % kSpiritCount}; }
  void Vary(Enchantment& enchantment) { enchantment = {++count_ % 6, Attribute::Dodge}; }
  void Vary(ArenaOpponent& row) { (*this)(row.rank, row.name, row.power, row.heroes); }
  void Vary(Fugitive& fugitive) {
    (*this)(fugitive.grade, fugitive.look, fugitive.maxHp, fugitive.hp, fugitive.expiry);
  }
  void Vary(FortuneTask& task) { (*this)(task.reward, task.end, task.hero); }
  void Vary(Prop& prop) { prop = {PropId::Fragment(Hero()), count_}; }
  void Vary(CastleCell& cell) {
    // The other members return to their defaults, and just the part that belongs to a treasure is
    // filled.
    cell = {.kind = CastleCell::Kind::Treasure};
    Vary(cell.treasure);
  }
  template <typename T>
  void Vary(std::optional<T>& value) {
    // An empty optional is filled first, so that the stored value and not its absence is tested.
    Vary(value.emplace());
  }
  template <std::ranges::range Range>
  void Vary(Range& entries) {
    if constexpr (std::is_same_v<std::ranges::range_value_t<Range>, bool>) {
      // A flag has two values only, so one entry is flipped and its place varies: a count of 9 in
      // a range of 7 flips entry 2. The range must not be empty, as its size is the divisor.
      const int flipped = ++count_ % (entries.end() - entries.begin());
      entries.begin()[flipped] = !entries.begin()[flipped];
    } else {
      // Ranges that can grow get at least two entries, enough to need a separator. Arrays keep
      // their length.
      if constexpr (requires { entries.resize(0); }) entries.resize(std::max<std::size_t>(entries.size(), 2));
      for (auto& entry : entries) Vary(entry);
    }
  }

  int count_ = 0;
};

MainDataSave FilledRecord() {
  MainDataSave r = CollectorRecord();
  Varier vary;
  vary(r.OwnID, r.OwnName, r.ResetTime, r.ResetTime2, r.LastTimeL, r.MainEX, r.VipEX, r.MaxCombateValue2,
       r.HeadPor, r.RoleFetters, r.HaveRNum, r.AllStarRN, r.DecInfor, r.UpLoadN, r.HaveFrame, r.SaveSkin,
       r.NowAchNum, r.NowAchStage, r.BadgeGrade, r.AllLineup, r.MaxDAd, r.MaxHAd, r.RC2Times, r.BreeWGrade,
       r.BreeWNextCV, r.VipReward1, r.VipReward2, r.CeleStialGrade, r.CeleStialSkill, r.CSSkillGN,
       r.CeleStialSecret, r.MainTaskLevel, r.MainTaskState, r.MainTaskNum, r.IsHaveUnion, r.IsWish,
       r.WishRole, r.Consecration, r.UnBossChallengeNum, r.StarGrade, r.UnionTask, r.UnionTaskState,
       r.UnionBossBlood, r.NowBuyNum, r.MaxBuyNum, r.ArtifactEnchantingType, r.ArtifactEnchantingNum,
       r.ArtifactRole, r.ArtifactGrade, r.ArtifactEnchanting, r.ArtifactEnchantingLock, r.ArtifactGemstone,
       r.HangUpStart, r.HangUpEnd, r.HangUpNow, r.HangUpFree, r.HangUpPurch, r.HangUpIsEQ, r.HangUpOther,
       r.AdvenCheckpoint, r.AdvenSpeed, r.IsSkip, r.AdventureEXAdd, r.PKMaxRanking, r.PKNowRanking,
       r.PKNowBuyNum, r.PKOldBuyNum, r.PKpkNum, r.PKWinNum, r.PKAddReceive, r.PKPlayer, r.WBChallNum,
       r.WBOwnInjury, r.WorldBossAdd, r.MineralChall, r.MineralTime, r.MineralSTime, r.MineralOwnTime,
       r.ShopNum, r.CallPNum, r.DTComNum, r.DayTaskState, r.DTTreasureState, r.DayTaskNum, r.WelfareComplete,
       r.WelfareContent, r.TTSFreeNum, r.TTSResetNum, r.TTSChallCheck, r.TTSSweepCheck, r.TTSMaxSweep,
       r.ChaseNowNum, r.ChaseUpperNum, r.AllChaseintegral, r.ChaseRefresh, r.AddRChase, r.ChaseInfor,
       r.ChaseR0, r.PgdCheck, r.AllPgdChallNum, r.PgdChallNum, r.ExperCheckpoint, r.ExperChallNum,
       r.CaveCheck1, r.CaveCheck2, r.RobberyNowTime, r.RobberySwitchT, r.RobberyRole, r.CastleCheckpoint,
       r.Castle10Reward, r.CastleChallNum, r.CastleUpperLimit, r.CastleNowMonster, r.CastleMaxMonster,
       r.CastleNowTreasure, r.CastleMaxTreasure, r.CastleProp, r.AwakenSuppress, r.AwakenComplete,
       r.GFPReceive, r.GFP2LandDays, r.GFPClose, r.GFPAd, r.PCardBuy145, r.PCardEndTime23, r.PCardReceive23,
       r.PCardAd2, r.LuckyDrawStartTime, r.LuckyDrawEndTime, r.LuckyDAR, r.LuckyDReward, r.RouletteStartTime,
       r.RouletteEndTime, r.RouletteAllTime, r.RouletteNowTime, r.RouletteReceive0, r.RouletteReceive1,
       r.RouletAR, r.HMGStartTime, r.HMGEndTime, r.HMGLandDays, r.HMGDaysReceive, r.HMGAdditional, r.HMGAd,
       r.TaskDisStartTime, r.TaskDisEndTime, r.TaskDisNum, r.TaskDisReceive, r.TaskDisAdditional, r.TaskDAd,
       r.SlotMStart, r.SlotMEnd, r.LotteryStart, r.LotteryEnd, r.LotteryNum, r.LotteryOwn, r.LotteryRN,
       r.ExGiftBuyNum, r.ExGiftAdNum, r.FirstMIsOpen, r.FirstMoney, r.LGPageDone, r.LGPage0Receive,
       r.LGPage1LandDays, r.LGPage1Receive, r.LGPage2BuyNum, r.LGPage3BuyNum, r.LGPage4Receive,
       r.LGPage5Receive, r.SRStartTime, r.SREndTime, r.SROwnN, r.SRReward, r.EDAIsOpen, r.EDAStartTime,
       r.EDAEndTime, r.EDAP1LangDays, r.EDAP1Receive, r.EDAP2Num, r.EDAP2Num2, r.EDAP3Receive, r.EDAP4BuyNum,
       r.EDAP5Complete, r.EDAP5Receive, r.EDAP6BuyNum, r.EDAP8Data, r.EDControlT);
  // Single entries of larger groups; their neighbours keep what CollectorRecord gave them.
  vary(r.AllMBNum, r.AllMBNum2, r.AllMBNum3, r.Mails[1].title, r.Mails[2].expiry, r.LGStartTime[2],
       r.LGStartTime[6], r.LGEndTime[2], r.LGEndTime[7]);
  // The last place of one list in each of the four groups, where a list read too short would lose
  // it.
  for (const PropId id : {PropId(0, 9), PropId(1, 20), PropId(2, 3, 23), PropId(3, 4, 4)})
    vary(r.AllPropN[id]);
  for (CharacterData& hero : r.AllCharInfor) {
    vary(hero.Grade, hero.NowExperience, hero.CombatValue2, hero.AllBasicsAttribute, hero.AllPerPlus,
         hero.AllPerAttr, hero.CompleteTalent);
    hero.HaveSkin = {0, 2};
    hero.InUeSkin = 2;
    hero.RoleStar = kTopStar;
    hero.Talent = kTopTalent;
    hero.RoleAwakenType = {2, 0, 1};
    hero.EquipmentSuit = EquipmentId{2, 1, 3};
  }
  // These have narrow ranges, so the Varier's numbers above 20000 would not do: a VipGrade of 13
  // is already refused.
  std::tie(r.MainGrade, r.VipGrade, r.Frame, r.UnionBossState, r.WelfareGrade, r.LuckyDRN, r.HMGRN,
           r.TaskDRN) = std::tuple(200, 12, 26, 5, 4, 3, 13, 1);
  // The stored form of these two lists the positions that are 0, so one is needed in each.
  r.LGPage6BuyNum[1] = r.LGPage7BuyNum[5] = 0;
  r.ShopType[kSoulShopPage][11] = PropId::Fragment({0, 25});
  // Loading works this out from the event's window and ignores the stored text. It has to follow
  // the change of SRStartTime above to match a loaded record.
  r.SRDays = r.Window(TimedEvent::SevenRanking).DayNumber(kTestNow);
  // The fixed seed makes repeated calls return equal records, which the tests rely on when they
  // call this function twice.
  Random random(7);
  r.AllPropX(false, random);
  return r;
}

void ExpectSame(const SavedRecord& actual, const SavedRecord& expected) {
  // The sections show where two records differ, while the comparison below only says that they do.
  EXPECT_EQ(RecordSections(actual), RecordSections(expected));
  EXPECT_TRUE(actual == expected);
}

TEST(RecordRoundTrip, ThroughTheBuilder) { ExpectSame(TestSlot(FilledRecord()).Load(), FilledRecord()); }

TEST(RecordRoundTrip, ThroughTheWriter) {
  const TestSlot saved(NewPlayer());
  MainDataSave record = FilledRecord();
  // The slot already holds a new player's files, so a file the writer skipped would load with old
  // values and show up as a difference.
  XMLFun writer(record, saved.slot, {});
  ASSERT_TRUE(writer.StartPath());
  writer.AllXML2();
  writer.SaveMailbox();
  ExpectSame(saved.Load(), record);
}

TEST(RecordRoundTrip, ThroughTheRecordStringAndTheFiles) {
  MainDataSave expected = FilledRecord();
  const TestSlot empty;
  Random random(1);
  MainDataSave loaded;
  ASSERT_TRUE(StartJoin1_0(empty.slot, RecordString(expected), kTestNow, random, loaded));
  // Joining stamps the time of entry, the one field in which the loaded record may differ.
  expected.LastTimeL = kTestNow;
  ExpectSame(loaded, expected);
}

/// Garbled files seldom get past the cipher, so this hands every value's reader its garbled text directly.
TEST(RecordRoundTrip, AGarbledValueIsRefusedOrCanBeSavedAndReadAgain) {
  const MainDataSave filled = FilledRecord();
  // Separators, numbers out of place, one too large for 32 bits, and two raw bytes. Those are
  // given as a list because a plain literal would end at the zero byte.
  const std::array<std::string, 14> splinters{"",  ",", "*", "_",  "-",   "%",           "^",
                                              ":", "/", "9", "-1", "nan", "99999999999", {'\0', '\xff'}};
  Random random(5);
  const auto anyOf = [&](const auto& range) { return random.Next(static_cast<int>(range.size())); };
  SavedRecord record = filled;
  for (const save::SlotFile file : save::kSlotFiles) {
    for (const save::Group& group : SchemaOf(file).groups) {
      for (const save::Field& field : group.fields) {
        const save::Texts sound = field.print(filled);
        // Fields without a parser are written but not read, and a field without texts has nothing
        // to garble.
        if (!field.parse || sound.empty()) continue;
        for (int round = 0; round < 30; ++round) {
          save::Texts texts = sound;
          std::string& text = texts[anyOf(texts)];
          // Up to three characters give way to the splinter; every fourth round removes none and
          // just inserts it. An empty text takes it at 0, since no random place exists in it.
          const int place = text.empty() ? 0 : anyOf(text);
          text.replace(place, round % 4, splinters[anyOf(splinters)]);
          if (field.parse(texts, record)) {
            // The printed text need not equal the garbled one, but the field's own parser must
            // take it.
            EXPECT_TRUE(field.parse(field.print(record), record))
                << group.tag << "/" << field.tag << ": " << text;
          }
        }
        // The record is shared by all fields, so the sound value goes back in before the next
        // field is tried.
        ASSERT_TRUE(field.parse(sound, record)) << group.tag << "/" << field.tag;
      }
    }
  }
}

}  // namespace
}  // namespace veyloran
