/*
 * Covers the weekly duel: parsing of the bracket, match, wager and line-up replies, the rules for
 * a line-up, the screens that fetch and keep this state, and the background worker. Players are
 * known by their index from 0 to 15 in the bracket's list, and the winners of one round form the
 * pairs of the next. A reply is taken whole or not at all. The game tests queue replies in the
 * order the requests will go out, then compare the full list of commands, so a needless or missing
 * fetch shows.
 */
#include <gtest/gtest.h>

#include "platform/base/text.h"
#include "social/duel/duel_rules.h"
#include "social/duel/duel_worker.h"
#include "support/scripted_server.h"
#include "support/test_game.h"
#include "support/test_player.h"

namespace veyloran::social {
namespace {

// Sixteen names, so a is player 0 and p is player 15. Text put directly in front of the list
// becomes part of the first name.
const std::string kPlayers = "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p";

TEST(SocialDuel, UnsetFieldsMeanUndecided) {
  DuelBracket bracket;
  ASSERT_TRUE(bracket.ReceiveWeeklyPKAllPlayer(ReplyFields("1#0#" + kPlayers + "#3#1,2,4,7,8,10,-1,15")));
  EXPECT_EQ(bracket.WPKGuess, (std::array{3, -1, -1, -1}));
  // Winners 4 and 7 of first-round matches 2 and 3 meet in match 1 of the next round. Match 3 of
  // that round has no pair yet, as one of its two feeders is still -1.
  EXPECT_EQ(bracket.PlayersOf({1, 1}), (DuelPair{4, 7}));
  EXPECT_FALSE(bracket.PlayersOf({1, 3}));
  // Player a, index 0, lost its first match to 1, so its count is final at 0. Player b won that
  // match and may win more, so it has no count yet.
  EXPECT_EQ(bracket.MatchesWonBy("a"), 0);
  EXPECT_FALSE(bracket.MatchesWonBy("b"));
  ASSERT_TRUE(bracket.ReceiveWeeklyPKAllPlayer(ReplyFields("1#0#undefined##undefined")));
  EXPECT_TRUE(bracket == DuelBracket());
}

TEST(SocialDuel, MalformedRepliesChangeNothing) {
  DuelBracket bracket;
  bracket.ReceiveWeeklyPKAllPlayer(ReplyFields("1#1#" + kPlayers));
  const DuelBracket before = bracket;
  // Asterisks part the rounds. Among the faults are a winner 16, where indices end at 15, and a 9
  // winning both third-round matches, though 9 can come only from the second half.
  for (const char* reply : {"1", "1#0", "1#2#", "1#1#a,b", "1#0##8#", "1#0##0,0,0,0,0#", "1#0###0,2",
                            "1#0###***16", "1#0###**9,9"})
    EXPECT_FALSE(bracket.ReceiveWeeklyPKAllPlayer(ReplyFields(reply))) << reply;
  for (const char* reply : {"3", "4#1#0", "3#1,2#0", "3#x#0", "3#-2#0", "3#1#1"})
    EXPECT_FALSE(bracket.ReceiveWeeklyPKWOrL(ReplyFields(reply))) << reply;
  // A match must exist and its players must fit it: match 8 is past the eight of the first round,
  // and players 0 and 2 cannot be confirmed for round 1 while no winner is known.
  for (const char* reply : {"1#0#0", "1#0#8#16,17#-1,-1#-1", "1#0#0#0,99#-1,-1#-1", "1#1#0#0,2#-1,-1#-1",
                            "1#0#0#0,1#-1#-1", "1#0#0#0,1#0_1%-1%-1,-1#-1", "1#0#0#0,1#-1,-1#0,1"})
    EXPECT_FALSE(bracket.ReceiveWeeklyPKTwo(ReplyFields(reply))) << reply;
  EXPECT_TRUE(bracket == before);

  TestPlayer player;
  player.Give("0_7*1000");
  const MainDataSave record = player.data;
  // The last price is 1001 against the 1000 given above, so a well-formed reply that cannot be
  // paid is refused as well.
  for (const char* reply : {"1#0#0", "1#4#0#0_7*-1000", "1#0#2#0_7*-1000", "1#0#0#x", "1#0#0#0_7*-1001"})
    EXPECT_FALSE(ReceiveWeeklyPKWager(player, ReplyFields(reply))) << reply;
  for (const char* reply :
       {"1#12", "1#5#0_0*-1*-1*-1*-1*-1", "1#13#0_0*0_0*-1*-1*-1*-1", "1#12#0_9*-1*-1*-1*-1*-1"})
    EXPECT_FALSE(ReceiveWeeklyPKLP(player, ReplyFields(reply))) << reply;
  EXPECT_TRUE(player.data == record);
}

TEST(SocialDuel, AStateThatDidNotArriveIsAskedForAtTheNextOpening) {
  ScriptedServer backend;
  TestGame game({.settings = backend.settings(), .clock = DateTime(2027, 6, 10, 10), .skipLogin = true});
  backend.QueueReply("1#0#garbled");
  backend.QueueReply("1#0#路人" + kPlayers + "#0#");
  // The first opening gets the garbled reply and the second asks again. The third finds the
  // bracket held and sends nothing, which is why the list below has just two bracket requests.
  ASSERT_TRUE(game.Play(
      "enter\n open A13\n back\n open A13\n expect 路人a\n expect-hidden /line-up-key\n back\n open A13"));

  // A match is held for ten minutes once it has been fetched.
  backend.QueueReply("1#0#0#0,1#0_3_7_0_2*9_9_1_0_1*-1*-1*-1%-1%-1,-1#0,-1,-1");
  backend.QueueReply("1#0#0#0#-2");
  EXPECT_TRUE(game.Play("click 竞猜\n back\n click 竞猜\n expect Lv.7\n click 回放\n expect-tip 无记录"));
  EXPECT_EQ(backend.commands(), (std::vector<std::string>{"guest001=8=0", "guest001=8=0", "guest001=10=0=0",
                                                          "guest001=11=0=0=0"}));
}

TEST(SocialDuel, AMatchIsFetchedAgainUntilABattleIsFoughtAndNotWhileAPlayerIsUndecided) {
  ScriptedServer backend;
  TestGame game({.settings = backend.settings(), .clock = DateTime(2027, 6, 10, 10), .skipLogin = true});
  backend.QueueReply("1#0#" + kPlayers + "#0#");
  // Scores of -1 mean that no battle has been fought, so the second click fetches the match again.
  // The next reply has a first score, and the third click uses what is held.
  backend.QueueReply("1#0#0#0,1#-1,-1#-1,-1,-1");
  backend.QueueReply("1#0#0#0,1#-1,-1#1,-1,-1");
  ASSERT_TRUE(
      game.Play("enter\n open A13\n click 竞猜\n back\n click 竞猜\n expect 回放\n back\n click 竞猜"));
  EXPECT_EQ(backend.commands(),
            (std::vector<std::string>{"guest001=8=0", "guest001=10=0=0", "guest001=10=0=0"}));

  // On Friday, with the first round undecided, the featured match of the second has no players yet.
  backend.QueueReply("1#0#" + kPlayers + "#0,0#");
  backend.QueueReply("1#1#" + kPlayers);
  ASSERT_TRUE(
      game.Play("back\n back\n clock \"2027/06/11 10:00:00\"\n open A13\n click 竞猜\n expect-window A13"));
  const std::vector<std::string> commands = backend.commands();
  // Stops here if the count is wrong, since the iterator ranges below need at least three
  // commands. Five in all also proves that the click on the undecided match asked for nothing.
  ASSERT_EQ(commands.size(), 5u);
  EXPECT_EQ(std::vector(commands.begin(), commands.begin() + 3),
            (std::vector<std::string>{"guest001=8=0", "guest001=10=0=0", "guest001=10=0=0"}));
  // The bracket and its players are asked for in one frame, on two connections, so either may arrive first.
  EXPECT_THAT(std::vector(commands.begin() + 3, commands.end()),
              testing::UnorderedElementsAre("guest001=8=0", "guest001=8=1"));
}

TEST(SocialDuel, OfSeveralFaultsOfALineUpTheGravestIsTold) {
  MainDataSave data;
  // Puts hero 0_5 in the third line-up, so that using it in the first one judged below is a clash.
  data.AllLineup[LineUp::WeeklyDuel3].heroes[4] = HeroId{0, 5};
  const auto tip = [&](const char* formation, int hour) {
    const auto judged = IsJudge(data, 0, *Formation::Parse(formation), DateTime(2027, 6, 10, hour));
    return judged ? "" : judged.refusal();
  };
  EXPECT_EQ(tip("0_1*-1*-1*-1*-1*-1", 18), "");
  EXPECT_EQ(tip("-1*-1*-1*-1*-1*-1", 18), "没有人物上阵, 请先设置上阵人物");
  EXPECT_EQ(tip("0_1*0_2*-1*-1*-1*-1", 18), "上阵人数不大于1人");
  // This line-up has too many heroes and a shared one, and the shared one is told. An hour later
  // the closing time outranks both.
  EXPECT_EQ(tip("0_1*0_5*-1*-1*-1*-1", 18), "阵容一二三, 不能有相同人物上阵");
  EXPECT_EQ(tip("0_1*0_5*-1*-1*-1*-1", 19), "19点过后无法上阵");
}

TEST(SocialDuel, TheWorkersTextRunsOnAcrossGroups) {
  // Pins the text character by character: x=y and R both come twice and the end is -1. A lone
  // group, as in the worker test below, gives just #》-1.
  EXPECT_EQ(DuelPostText("a=b=c!x=y&z!d=e=f", "R"), "#》R《x=y》R《x=y《z《-1");
}

TEST(SocialDuel, TheWorkerAsksEveryHalfMinuteOfTheFightHour) {
  ScriptedServer backend;
  TestGame game({.settings = backend.settings(), .clock = DateTime(2027, 6, 9, 21), .skipLogin = true});
  ASSERT_TRUE(game.Play("enter\n wait 31"));
  EXPECT_TRUE(backend.commands().empty()) << "a Wednesday";

  LogCapture log;
  for (const char* reply : {"1#a=b=c", "2", "1"}) backend.QueueReply(reply);
  // Sunday at 21:59 plus 95 seconds runs past 22:00. The worker fetches, posts its result and
  // fetches once more half a minute later, then stops because the hour is over.
  ASSERT_TRUE(game.Play("clock \"2027/06/13 21:59:00\"\n wait 95"));
  const std::string guard = backend.settings().Text("backend.duel_guard");
  const std::string fetch = "Update_WeeklyPK2=guest001=0=" + guard;
  EXPECT_EQ(backend.commands(),
            (std::vector{fetch, "Update_WeeklyPK2=guest001=1=" + guard + "=#》-1", fetch}));
  const std::string logged = Join(log.Take(), "\n");
  // The log has to name the call for diagnosis while leaving out the guard value sent with it.
  EXPECT_TRUE(logged.find("Update_WeeklyPK2") != logged.npos && logged.find(guard) == logged.npos) << logged;
  // On Sunday the 13th the start is still Thursday the 10th of the same week.
  EXPECT_EQ(game.data().WPKStartTime, DateTime(2027, 6, 10));
}

}  // namespace
}  // namespace veyloran::social
