#include <gmock/gmock.h>

#include "platform/base/log.h"
#include "record/cipher.h"
#include "record/main_data_save.h"

namespace veyloran {
namespace {

using Texts = std::vector<std::string_view>;

template <typename T>
void ExpectForm(const Texts& sound, const Texts& unsound) {
  for (const auto text : sound) {
    const auto value = T::Parse(text);
    EXPECT_EQ(value ? value->ToString() : "refused", text);
  }
  for (const auto text : unsound) EXPECT_FALSE(T::Parse(text)) << text;
}

TEST(RecordValues, PrintAsTheyWereWrittenAndRefuseWhatDoesNotExist) {
  ExpectForm<HeroId>({"0_25", "1_5", "2_6"}, {"", "-1", "0_26", "1_6", "2_7", "3_0", "0_-1", "0_1_2"});
  ExpectForm<PropId>(
      {"0_9", "2_6", "2_0_6", "2_3_23", "5_26", "6_4_3_3", "7_1_4", "8_1_5", "9_0_3_2"},
      {"0", "0_10", "2_7_0", "6_0_4_0", "6_5_0_0", "8_2_0", "9_0_3", "9_0_3_3", "10_0", "0_0_0_0", "a_b"});
  ExpectForm<PropList>({"-1", "1_4*1%0_0*-200"}, {"1_4", "1_4*1%", "1_4*x", "1_99*1", "0_0*99999999999"});
  ExpectForm<Formation>(
      {"0_3*-1*1_2*-1*-1*0", "-1*-1*-1*-1*-1*-1"},
      {"0_3*-1*-1*-1*-1", "0_3*0_3*-1*-1*-1*-1", "2_0*-1*-1*-1*-1*-1", "0_3*-1*-1*-1*-1*3"});
  ExpectForm<Equipment>(
      {"6_0_0_0*0", "6_1_3_2*0_0_0_0*-1_-1_-1", "6_2_1_3*1_20_3_1*-1_-1_-1", "6_2_1_3*0_0_0_0*5_1_4"},
      {"", "6_0_0_0", "7_0_0*0", "6_0_0_0*1_2_3_0", "6_0_0_0*0_0_0_0*6_0_0", "6_0_0_0*0_0_0_0*0_2_0"});
  ExpectForm<Rune>({"7_0_2*-1_-1_-1*11_2.5*6_2.8*0_2620", "7_1_0*3_0_7*7_0.3"},
                   {"7_0_5*-1_-1_-1*0_1", "7_0_0*-1_-1_-1*18_1"});
  ExpectForm<Mail>({"甲,乙:,1_5*500,2027/06/12 00:00:00", ",,-1,2027/06/12 00:00:00"},
                   {"a,b,-1", "a,b,c,-1,2027/06/12", "a,b,-1,soon"});
  ExpectForm<ArenaOpponent>({"3*竞技排名3*8000000000*2_6*-1*0_4*1_0*1_1"}, {"3*name*1*0_0"});
  ExpectForm<Fugitive>({"3*19*0_7_2*1160000*52.5*2027/06/09 12:00:00"}, {"4*0*0_7_2*1*1*2027/06/09"});
  ExpectForm<CastleCell>({"-1", "0*2", "1*0*2_6*2", "2*1*1_5_2", "3*0"}, {"1*0", "4*0", "0*3"});
  ExpectForm<FortuneTask>({"0*0*1*0_1*5000*0*2*-1_-1", "3*1*0*2_2*2*2027/06/09 14:00:00*1*1_3"},
                          {"0*3*1*0_1*5*0*2*-1_-1"});
  ExpectForm<Enchantment>({"5_17"}, {"6_3", "0_18"});
}

TEST(RecordValues, FieldsLandWhereTheyBelong) {
  EXPECT_EQ(PropId::Parse("2_6"), PropId::Fragment({0, 6}));
  EXPECT_EQ(PropId::Parse("6_2_1_3"), PropId(6, 39));
  EXPECT_NE(PropId::Skin({0, 1}, 1), PropId::Skin({0, 1}, 2));
  EXPECT_EQ(Equipment::Parse("6_2_1_3*1_20_3_7*5_1_4"), (Equipment{.id = {2, 1, 3},
                                                                   .star = 1,
                                                                   .strengthen = 20,
                                                                   .refine = 3,
                                                                   .locked = true,
                                                                   .wearer = Wearer{5, {1, 4}}}));
}

TEST(RecordValues, PropListsAppendScaleAndMerge) {
  PropList list{{props::kGold, 5}, {props::kCrystal, 0}};
  list += list;
  EXPECT_EQ((-list * 2).ToString(), "0_1*-10%0_0*0%0_1*-10%0_0*0");
  EXPECT_EQ(list.Merged().ToString(), "0_1*10%0_0*0");
  EXPECT_EQ(list.WithoutZeros().ToString(), "0_1*5%0_1*5");

  LogCapture log;
  EXPECT_EQ(PropList::ParseLenient("0_1*5%0_77*1%junk%8_0_1*1").ToString(), "0_1*5%8_0_1*1");
  EXPECT_EQ(log.Take().size(), 2);
}

TEST(RecordValues, TheBagKeepsKindsApartAndAddsUpAPrice) {
  Bag bag;
  bag[PropId(2, 6, 4)] = 7;
  bag[PropId(3, 4, 4)] = 9;
  EXPECT_THAT(bag.Row(PropClass::Material, 6), testing::ElementsAre(0, 0, 0, 0, 7));
  EXPECT_EQ(bag.Count(PropId(3, 0, 0)), 0);
  EXPECT_EQ(bag.Count(PropId::Hero({0, 0})), 0);
  EXPECT_TRUE(bag.Holds({{PropId(3, 4, 4), 9}}));
  EXPECT_FALSE(bag.Holds({{PropId(3, 4, 4), 5}, {PropId(3, 4, 4), 5}}));
}

TEST(RecordValues, AStoreFillsGapsAndRemovesByTheOldPositions) {
  EquipmentStore store;
  for (int n = 0; n < 600; ++n) ASSERT_TRUE(store.Add({.strengthen = n}));
  EXPECT_FALSE(store.Add({}));
  store.Remove({{1, 0}, {1, 2}, {1, 0}, {12, 0}});
  EXPECT_EQ(store.size(), 598);
  EXPECT_EQ((store[{1, 1}].strengthen), 53);
  EXPECT_EQ(store.Add({}), (StorePosition{1, 48}));
}

TEST(RecordValues, WindowsCountCalendarDaysAndWeeksStartOnTheComingMonday) {
  const EventWindow window{{2027, 6, 9}, {2027, 6, 16}};
  EXPECT_EQ(window.DayNumber({2027, 6, 8, 12}), -1);
  EXPECT_EQ(window.DayNumber(window.start), 0);
  EXPECT_EQ(window.DayNumber({2027, 6, 15, 23, 59, 59}), 6);
  EXPECT_EQ(window.DayNumber(window.end), -1);
  EXPECT_EQ(CreateWeek(1, {2027, 6, 13, 9}), DateTime(2027, 6, 14)) << "on a Sunday";
  EXPECT_EQ(CreateWeek(1, {2027, 6, 14}), DateTime(2027, 6, 21)) << "on a Monday";
}

TEST(RecordCipher, AgreesWithTheOpenSslTool) {
  const auto cipher = *GeneralClass2::WithKey("abcdefghijk12345");
  for (const auto& [plain, stored] :
       {std::pair{"", ""},
        {"272200", "gtDzfcG1htJNYqknyvEZBA=="},
        {"0123456789abcdef", "W2vRIDJeBJ6OwmU94dbwvdT4jZq7vwN98gMSpYdQdWw="},
        {"新玩家福利如下: 一二三四五", "3pHDQxLLFluTHrwWrrgPUxB84mzuUZtcAUKrJSqjvzSePh2Ha6Ho8fJbhCPI8Kwa"}}) {
    EXPECT_EQ(cipher.AesEn(plain), stored);
    EXPECT_EQ(*cipher.AesDe(stored), plain);
  }
}

TEST(RecordCipher, RefusesBadKeysAndDamagedTexts) {
  EXPECT_FALSE(GeneralClass2::WithKey("short"));
  const auto cipher = *GeneralClass2::WithKey("abcdefghijk12345");
  const std::string foreign = GeneralClass2::WithKey("another key text")->AesEn("1");
  for (const std::string_view stored :
       Texts{"1", "====", "QQ==", "AA=A", "not base64 at all!!!!!==", foreign}) {
    EXPECT_FALSE(cipher.AesDe(stored)) << stored;
  }
}

}  // namespace
}  // namespace veyloran
