/*
 * Sends raw chat, weekly duel and wager commands to a backend and compares the text of its
 * replies. The fixture adds a new player's id, as the second field of a write and the first of a
 * read. The duel and wager tests set the backend's clock first, since the date and hour decide
 * whether a command is answered. Calls within a test build on earlier ones, so their order
 * matters.
 */
#include <gtest/gtest.h>

#include "battle/fight.h"
#include "battle/record_text.h"
#include "platform/base/text.h"
#include "platform/net/reply_fields.h"
#include "support/running_stand_in.h"

namespace veyloran {
namespace {

class SocialCommands : public testing::Test {
 protected:
  std::string Do(std::string_view subCommand, std::string_view rest) const {
    return backend_.Call("AllFun", fmt::format("{}={}={}", subCommand, player_, rest));
  }
  std::string Read(std::string_view rest, std::string_view function = "AllRead") const {
    return backend_.Call(function, fmt::format("{}={}", player_, rest));
  }

  RunningStandIn backend_;
  // Initialized through backend_, so it must stay declared after it.
  std::string player_ = backend_.NewPlayer();
};

TEST_F(SocialCommands, ChatChecksTextsAndKeepsTheLastLinesOfEachPage) {
  for (const char* bad : {"5=2=a=-1", "5=0= =-1", "5=0=a_b=-1", "5=0=a#b=-1", "5=0=a=x"})
    EXPECT_EQ(Do("PM0_MBC", bad), "-1");
  // The comma comes back full-width, since a plain one separates the lines in the reads below.
  EXPECT_EQ(Do("PM0_MBC", "5=0=a,b=-1"), "1#0#0_0_0_0_侠客0001_0ZRW0_1_a，b");
  for (int line = 2; line <= 51; ++line) Do("PM0_MBC", fmt::format("5=0={0}={0}", line));
  // The loop brings the line numbers to 51; below 5, only 4 and 3 are left, newest first.
  EXPECT_EQ(Read("4=0=5", "AllRead2"), "1#0#0_0_0_0_侠客0001_0ZRW0_4_4,0_0_0_0_侠客0001_0ZRW0_3_3");
  EXPECT_EQ(Read("3=0=51", "AllRead2"), "1#0#-1");
  EXPECT_EQ(Read("4=1=-1", "AllRead2"), "1#1#-1");
}

TEST_F(SocialCommands, DuelResultsAppearAtNineAndAgreeWithTheRecords) {
  backend_.clock.Set(DateTime(2027, 6, 10, 20, 59, 59));
  EXPECT_EQ(Read("9="), "-1");
  EXPECT_EQ(Read("10=1=0"), "-1");
  EXPECT_EQ(Read("11=0=0=0"), "1#0#0#0#-1");

  backend_.clock.Set(DateTime(2027, 6, 10, 21));
  const std::vector<int> winners = ReplyFields(Read("9=")).Nested(1, ",").Numbers();
  ASSERT_EQ(winners.size(), 8U);
  for (int match = 0; match < 8; ++match) {
    const auto results = ReplyFields(Read(fmt::format("10=0={}", match))).Nested(5, ",").Numbers();
    // Match m is between 2m and 2m+1, and a 1 is a round won by the second: 0,1,1 in match 3 gives
    // 6+1=7.
    EXPECT_EQ(winners[match], 2 * match + (std::ranges::count(results, 1) >= 2));
    const auto record =
        battle::NeedInfor(ReplyFields(Read(fmt::format("11=0={}=1", match))).Text(4), LineUp::WeeklyDuel2);
    ASSERT_TRUE(record) << record.error();
    // The record asked for is round 1's, told from the first side, so victory goes with a 0.
    EXPECT_EQ(record->totals.victory, results.at(1) == 0);
    EXPECT_EQ(battle::Replay(*record, LineUp::WeeklyDuel2).disagreement, "");
  }
  for (const char* bad : {"8=2", "10=4=0", "10=3=1", "10=0=-1", "11=0=0=3"})
    EXPECT_EQ(Read(bad), "-1") << bad;
}

TEST_F(SocialCommands, WagersLineUpsAndTheWorkerKeepToTheirLimits) {
  EXPECT_EQ(Do("WeeklyPKFun", "3=0"), "-1") << "a Wednesday";
  backend_.clock.Set(DateTime(2027, 6, 11, 18, 59, 59));
  EXPECT_EQ(Do("WeeklyPKFun", "3=1"), "1#1#1#0_7*-1000");
  // The clock has not moved since the accepted wager, so the hour is not what refuses this one.
  EXPECT_EQ(Do("WeeklyPKFun", "3=0"), "-1");
  EXPECT_EQ(Do("WeeklyPKFun", "5=11=0_0*-1*-1*-1*-1*-1"), "-1");
  backend_.clock.Set(DateTime(2027, 6, 12, 19));
  EXPECT_EQ(Do("WeeklyPKFun", "3=0"), "-1");
  EXPECT_EQ(Do("WeeklyPKFun", "5=12=0_0*-1*-1*-1*-1*-1"), "-1");

  const std::string guard = backend_.settings.Text("backend.duel_guard");
  EXPECT_EQ(Do("Update_WeeklyPK2", "0=1"), "-1");
  // The wrong guard used nothing up: this call still gets the work, and repeating it gives 2.
  EXPECT_EQ(Do("Update_WeeklyPK2", "0=" + guard), "1#2=0=0");
  EXPECT_EQ(Do("Update_WeeklyPK2", "0=" + guard), "2");
  EXPECT_EQ(Do("Update_WeeklyPK2", "1=" + guard + "=#》a=b"), "2");
}

}  // namespace
}  // namespace veyloran
