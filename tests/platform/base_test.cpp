/*
 * Pins down text and number conversion, dates, the clock, random draws, files, XML, settings and
 * background jobs, largely by exact values, so that a change of format or rounding shows up here.
 * Each test stands alone, and those that touch the disk work in a temporary folder of their own.
 * Where a failure carries a message in error(), the tests check what it names, such as the file or
 * the line at fault.
 */
#include <gmock/gmock.h>

#include "platform/base/clock.h"
#include "platform/base/files.h"
#include "platform/base/jobs.h"
#include "platform/base/random.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/base/xml.h"

namespace veyloran {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Text, SplitKeepsEmptyFields) {
  EXPECT_THAT(Split("a￥￥b￥", "￥"), ElementsAre("a", "", "b", ""));
  EXPECT_THAT(Split("", ","), ElementsAre(""));
  EXPECT_THAT(Words("  1 \n22 "), ElementsAre("1", "22"));
}

TEST(Text, NumbersAreParsedWholeOrNotAtAll) {
  for (const char* bad : {"", "1x", " 1", "1.5", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
  for (const char* bad : {"nan", "inf", "1e999", "1,5"}) EXPECT_FALSE(ParseDouble(bad)) << bad;
  EXPECT_EQ(ParseDouble("1E+3"), 1000);
}

TEST(Text, NumberForms) {
  EXPECT_EQ(ExactText(0.1 + 0.2), "0.30000000000000004");
  EXPECT_EQ(ExactText(1e15), "1000000000000000");
  EXPECT_EQ(ShownText(0.1 + 0.2), "0.3");
  EXPECT_EQ(ShownText(1.2F * 3), "3.6");
  // The double nearest to 1.005 lies slightly below it, so rounding the binary value would give
  // 1.00.
  EXPECT_EQ(RoundedText(1.005, 2), "1.01");
  EXPECT_EQ(RoundedText(-0.04, 1), "0");
}

TEST(Text, Utf8SurvivesBadBytes) {
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("a¥剑😀")), "a¥剑😀");
  // Counts UTF-16 units: one for each of the first two characters and two for the emoji.
  EXPECT_EQ(TextLength("a剑😀"), 4);
  // The first two bytes begin a three-byte character that is never completed and together become
  // one replacement mark; the stray continuation byte becomes another. The literal is split
  // because the letter a would otherwise be read as one more hex digit.
  EXPECT_EQ(DecodeUtf8("\xE5\x89"
                       "a\x80"),
            U"\uFFFDa\uFFFD");
}

TEST(DateTime, ReadsEveryStoredFormAndNoImpossibleDate) {
  EXPECT_EQ(DateTime::Parse("2000-01-1 00:00:00"), DateTime::Never());
  EXPECT_EQ(DateTime::Parse("1/1/1 00:00:00"), DateTime());
  EXPECT_EQ(DateTime::Parse("2028/2/29 7:05:09")->ToString(), "2028/02/29 07:05:09");
  // 2027 is no leap year, and month 257 would pass as January if it were cut down to one byte.
  for (const char* bad : {"", "2027/02/29 00:00:00", "2027/257/1", "2027/1/1 24:00:00", "2027/1"}) {
    EXPECT_FALSE(DateTime::Parse(bad)) << bad;
  }
  EXPECT_EQ(DateTime(2027, 6, 9).weekday(), Weekday::Wednesday);
  EXPECT_EQ(CalendarDays({2027, 6, 30, 23, 59}, {2027, 7, 1}), 1);
}

TEST(DateTime, SpansAreExactButTimesAreWrittenToTheSecond) {
  const DateTime sent(2027, 6, 9, 14, 30, 15);
  const DateTime pressed = DateTime(2027, 6, 9, 14, 31, 2) + Milliseconds(500);
  EXPECT_EQ(pressed - sent, Milliseconds(47'500));
  // 12.5 seconds become 12, and the -47.5 of the next line become -48, where a plain duration_cast
  // would give -47.
  EXPECT_EQ(WholeSeconds(sent + Minutes(1) - pressed), Seconds(12));
  EXPECT_EQ(WholeSeconds(sent - pressed), Seconds(-48));
  EXPECT_EQ(WholeMinutes(pressed - sent), 0);
  EXPECT_EQ(pressed.ToString(), "2027/06/09 14:31:02");
  EXPECT_EQ(pressed.second(), 2);
  EXPECT_EQ(pressed.TimeOfDay(), Hours(14) + Minutes(31) + Seconds(2));
  EXPECT_EQ(pressed.WholeSecond(), DateTime(2027, 6, 9, 14, 31, 2));
  EXPECT_EQ(DateTime::Parse(pressed.ToString()), pressed.WholeSecond());
  EXPECT_EQ((DateTime(2027, 6, 9, 23, 59, 59) + Milliseconds(999)).Date(), DateTime(2027, 6, 9));
}

TEST(Clock, SixtyFramesMakeASecondAndEachFrameCounts) {
  const DateTime start(2027, 6, 9, 23, 59, 59);
  Clock clock(start);
  // A sixtieth of a second is no whole number of milliseconds. Rounding each frame to 17 would
  // make 510 after thirty frames, so the clock has to carry the remainder.
  for (int frame = 0; frame < 30; ++frame) clock.Advance(std::chrono::duration<double>(1.0 / 60));
  EXPECT_EQ(clock.Now() - start, Milliseconds(500));
  EXPECT_EQ(clock.Now().ToString(), "2027/06/09 23:59:59");
  for (int frame = 0; frame < 30; ++frame) clock.Advance(std::chrono::duration<double>(1.0 / 60));
  EXPECT_EQ(clock.Now(), DateTime(2027, 6, 10));
}

TEST(Random, SeedFixesTheDrawsAndWeightsAreHonoured) {
  Random random(0);
  EXPECT_EQ(random.Bits(), 0xE220A8397B1DCDAF);
  EXPECT_EQ(random.Next(0), 0);
  std::array<int, 3> drawn{};
  // The weights add up to 4, so index 0 is due a quarter of the 4000 draws.
  for (int i = 0; i < 4000; ++i) ++drawn[random.Weighted(std::array{1, 0, 3})];
  EXPECT_NEAR(drawn[0], 1000, 100);
  EXPECT_EQ(drawn[1], 0);
}

TEST(Files, AFailedWriteKeepsTheOldFile) {
  const TemporaryFolder folder;
  const Path file = folder.path() / "save.xml";
  ASSERT_TRUE(WriteFileAtomically(file, "old"));
  // A folder takes the name of the interim file, so the second write fails before it can replace
  // save.xml.
  ASSERT_TRUE(CreateFolder(folder.path() / "save.xml.tmp"));
  EXPECT_THAT(WriteFileAtomically(file, "new").error(), HasSubstr("save.xml"));
  EXPECT_EQ(*ReadFile(file), "old");
}

TEST(Files, AnAppendKeepsWhatWasThereAndAnOwnerOnlyFileSo) {
  const TemporaryFolder folder;
  const Path file = folder.path() / "outbox.txt";
  const auto mode = [&] { return std::filesystem::status(file).permissions(); };
  ASSERT_TRUE(AppendToFile(file, "one\n", FileAccess::OwnerOnly));
  EXPECT_EQ(mode(), std::filesystem::perms(0600));
  // Loosened by hand, so that the next append has to tighten a file that already exists.
  std::filesystem::permissions(file, std::filesystem::perms(0644));
  ASSERT_TRUE(AppendToFile(file, "two\n", FileAccess::OwnerOnly));
  EXPECT_EQ(*ReadFile(file), "one\ntwo\n");
  EXPECT_EQ(mode(), std::filesystem::perms(0600));
  EXPECT_THAT(AppendToFile(folder.path(), "three\n").error(), HasSubstr(folder.path().string()));
}

TEST(Files, OneGameAFolder) {
  const TemporaryFolder folder;
  {
    const auto first = FolderLock::Take(folder.path());
    ASSERT_TRUE(first);
    // The lock lasts until first leaves this block, and it shuts out a second taker even within
    // one process.
    EXPECT_THAT(FolderLock::Take(folder.path()).error(), HasSubstr("another game"));
  }
  EXPECT_TRUE(FolderLock::Take(folder.path()));
}

TEST(Xml, RoundTripsAndPointsAtFaults) {
  XmlElement root{.name = "Root"};
  root.Append("NO", "<&剑>");
  root.Append("NO");
  const auto read = ParseXml(PrintXml(root), "a.xml");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->children[0].text, "<&剑>");
  EXPECT_EQ(read->children[1].line, 3);
  EXPECT_THAT(ParseXml("<a>\n<b></a>", "a.xml").error(), HasSubstr("a.xml:2"));
}

TEST(Settings, AFileOverridesSingleKeysAndFaultsNameTheirLine) {
  const TemporaryFolder folder;
  const auto load = [&](std::string_view text) {
    EXPECT_TRUE(WriteFileAtomically(folder.path() / "s.toml", text));
    return Settings::Load(folder.path() / "s.toml");
  };
  const auto settings = load("[window]\nwidth = 800");
  EXPECT_EQ(settings->Number("window.width"), 800);
  EXPECT_EQ(settings->Number("window.height"), 720);
  for (const char* bad :
       {"[window]\nwidht = 1", "[window]\nwidth = 'x'", "[save]\nkey = 'short'", "\n[save"}) {
    EXPECT_THAT(load(bad).error(), HasSubstr("s.toml:2")) << bad;
  }
}

TEST(Jobs, CompletionsOfAVanishedOwnerAreDropped) {
  Jobs jobs;
  std::vector<int> done;
  const Lifetime stays;
  // This temporary owner is gone at the end of the statement, before Finish() is called, so its
  // completion must not run. The outer lambda is the job; what it returns is the completion.
  jobs.Start(Lifetime(), [&] { return [&] { done.push_back(1); }; });
  jobs.Start(stays, [&] { return [&] { done.push_back(2); }; });
  jobs.Finish();
  EXPECT_THAT(done, ElementsAre(2));
}

}  // namespace
}  // namespace veyloran
