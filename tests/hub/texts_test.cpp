/*
 * Checks the small text and ordering helpers behind the screens: the check on typed text, short
 * forms of large counts, countdowns, joined fields and ranking order. They are called directly
 * with fixed inputs, without a player or a stage. Most tests are tables whose rows sit on the
 * edges where a result changes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hub/rules/conversions.h"
#include "hub/rules/countdown.h"
#include "hub/rules/number_words.h"
#include "hub/rules/ranking_sort.h"
#include "hub/rules/text_check.h"

namespace veyloran {
namespace {

using testing::ElementsAre;

TEST(HubTexts, TypedTextIsRefusedForItsFirstFault) {
  // Length is tested before blankness, so seven spaces are too long, not blank. The emoji counts
  // as two, which makes 5 + 2 = 7 and breaks the limit of 6. The full-width space does not count
  // as blank.
  const struct {
    const char* text;
    TextKind kind;
    const char* tip;
  } cases[] = {
      {"天下无双剑客", TextKind::PlayerName, ""},
      {"       ", TextKind::Other, "不能大于6个字符"},
      {"天下无双剑😀", TextKind::Other, "不能大于6个字符"},
      {"", TextKind::Other, "不能为空"},
      {"   ", TextKind::Other, "文字不能为空格"},
      {"　", TextKind::Other, ""},
      {"a b", TextKind::Other, ""},
      {"%$,￥@!", TextKind::Other, ""},
      {"@!^，", TextKind::Declaration, ""},
  };
  for (const auto& [text, kind, tip] : cases) {
    const auto checked = ProhibitWorld(text, 6, kind);
    EXPECT_EQ(checked ? "" : checked.refusal(), tip) << text;
  }

  const auto refuses = [](TextKind kind, std::initializer_list<const char*> separators) {
    for (const std::string separator : separators) {
      const auto checked = ProhibitWorld("甲" + separator, 6, kind);
      EXPECT_EQ(checked ? "" : checked.refusal(), "不能发送特殊符号") << separator;
    }
  };
  for (const TextKind kind : {TextKind::Other, TextKind::Declaration, TextKind::PlayerName})
    refuses(kind, {"#", "*", "=", "_", "/", "&"});
  refuses(TextKind::Declaration, {"$", ",", "￥"});
  refuses(TextKind::PlayerName, {"$", ",", "￥", "@", "!", "^"});
}

TEST(HubTexts, LargeCountsAreCutNotRounded) {
  // 99999 becomes 9.9 and not 10.0, since further digits are dropped. Negative counts are never
  // shortened here, however large.
  const struct {
    std::int64_t count;
    const char* bar;
    const char* icon;
  } cases[] = {{9999, "9999", "9999"},
               {10000, "1.0万", "1万"},
               {99999, "9.9万", "9万"},
               {123456789012, "12345678.9万", "12345678万"},
               {-50000, "-50000", "-50000"}};
  for (const auto& [count, bar, icon] : cases) {
    EXPECT_EQ(WangWord(count), bar);
    EXPECT_EQ(WangWord2(count), icon);
  }
}

TEST(HubTexts, CountdownsHaveNoLeadingZerosAndStopAtZero) {
  // Late on the last day of a month, so that the longer spans also cross into the next one.
  const DateTime now(2027, 6, 30, 22, 0, 0);
  const struct {
    Seconds left;
    const char* countdown;
    const char* largestUnit;
    const char* spaced;
  } cases[] = {
      {Days(2) + Hours(3) + Minutes(5) + Seconds(9), "2天3:5:9", "2天后过期", "2天 3:5:9 过期"},
      {Hours(1) + Minutes(5), "1:5:0", "1小时后过期", "1:5:0 过期"},
      {Hours(1) - Seconds(1), "0:59:59", "59分钟后过期", "0:59:59 过期"},
      {-Minutes(90), "0:0:0", "0分钟后过期", "0:0:0 过期"},
  };
  for (const auto& [left, countdown, largestUnit, spaced] : cases) {
    EXPECT_EQ(ActivityTime(now, now + left), countdown);
    EXPECT_EQ(EndTime1(now, now + left, "过期"), largestUnit);
    EXPECT_EQ(EndTime2(now, now + left, "过期"), spaced);
  }
  // TimeFn itself does not stop at zero: 25 hours and 61 seconds ago gives -1 in each part. The
  // texts above do the stopping.
  EXPECT_EQ(TimeFn(now, now - Hours(25) - Seconds(61)), (TimeParts{-1, -1, -1, -1}));
}

TEST(HubTexts, FieldsAreJoinedAndReplaced) {
  EXPECT_EQ(DouForStr(std::array{200.0, 0.1 + 0.2}, ","), "200,0.30000000000000004");
  EXPECT_THAT(*StrForInt("5_-10", "_"), ElementsAre(5, -10));
  // An empty field between two separators makes the whole list invalid; it is not read as 0.
  EXPECT_FALSE(StrForInt("5__3", "_"));
  // Position 3 lies past the last field, so "z" is dropped and the text does not grow.
  EXPECT_EQ(StrReplace0("a_b_c", std::array{0, 2, 3}, std::array<std::string_view, 3>{"x", "y", "z"}, "_"),
            "x_b_y");

  std::string stock = "5_10_3";
  // Takes 4 from field 1, so 10 becomes 6. The next call names a field that does not exist and
  // changes nothing.
  ArrayForStr(stock, 1, 4, "_");
  ArrayForStr(stock, 3, 4, "_");
  EXPECT_EQ(stock, "5_6_3");
}

TEST(HubTexts, TablesNeedEveryKey) {
  // Text before the brace is skipped and the values come out in key order. Keys must run from 0
  // without a gap, so a table with just key 1 is refused.
  EXPECT_THAT(*DicAssign(R"(x{"1":"乙", "0":"甲"})"), ElementsAre("甲", "乙"));
  for (const char* bad : {R"({"1":"乙"})", R"({"0"})", R"({"a":"b"})", R"({"0":"b")", ""})
    EXPECT_FALSE(DicAssign(bad)) << bad;
}

TEST(HubRanking, TiesAndUnrankedEntries) {
  const auto at = [](int hour) { return DateTime(2027, 6, 9, hour); };
  // Equal scores go by the earlier time, so entry 3 leads, and then by position, 1 before 4. Entry
  // 2 has the highest score but an empty time, so it is left out.
  EXPECT_THAT(
      RankingSort(std::array{5.0, 7.0, 9.0, 7.0, 7.0}, std::array{at(7), at(9), DateTime(), at(8), at(9)}),
      ElementsAre(3, 1, 4, 0));
  // Without times, the entry at -1 is left out, and the three entries at 3 come out as 0, 4, 3,
  // which is not their order in the input.
  EXPECT_THAT(RankingSort2(std::array{3.0, -1.0, 8.0, 3.0, 3.0, 1.0}), ElementsAre(2, 0, 4, 3, 5));
}

}  // namespace
}  // namespace veyloran
