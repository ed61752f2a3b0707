/*
 * Checks the three encrypted XML files that hold a mini-game: their first content, which values
 * each save request covers, and what becomes of damaged or unwritable files. A test changes
 * MainDate, asks for files with UpateM0 to UpateM2 and writes them with Flush. A further OpenSave
 * on the same folder then shows what is really stored.
 */
#include <gtest/gtest.h>

#include "platform/base/text.h"
#include "support/mini_game_save.h"

namespace veyloran::minigame {
namespace {

class MiniGameSave : public testing::Test {
 protected:
  Path File(int number, const char* under = "") const {
    return folder.path() / "SaveXml2" / under / fmt::format("MainCont{}.xml", number);
  }
  /// The decrypted values of a file, each group after its name.
  std::string Plain(int number) const {
    // Each text is encrypted on its own, a group's as well as its children's, and the dereference
    // expects every one to decrypt.
    return Join((*LoadXml(File(number))).children, " | ", [](const XmlElement& group) {
      const auto plain = [](const XmlElement& element) { return *DefaultCipher().AesDe(element.text); };
      return group.name + " " + plain(group) + Join(group.children, " ", plain);
    });
  }
  void Store(int number, int child, const std::string& text) const {
    XmlElement document = *LoadXml(File(number));
    document.children[0].children[child].text = text;
    ASSERT_TRUE(SaveXml(File(number), document));
  }

  TemporaryFolder folder;
};

TEST_F(MiniGameSave, AFirstStartWritesANewGame) {
  OpenSave(folder.path());
  EXPECT_EQ(Plain(0), "MainIn 1 3 3 0 0 4 0");
  EXPECT_EQ(Plain(1), "MainIn 0 5 0 2,120,0 0");
  EXPECT_EQ(Plain(2),
            "MainIn 1,200,2,1,30 0,0,0,0,0 0,0,0,0,0 0,0,0,0,0 0,0,0,0,0 0,0,0,0,0 | "
            "MainIn1 0.2,0.3,0,15,0 100,1,0,45,0 0,200,0,30,0 | MainIn2 0,0,0,0,0");
}

TEST_F(MiniGameSave, OnlyTheFilesAskedForAreWrittenAndNotBeforeTheFlush) {
  MainDate data = OpenSave(folder.path());
  data.Level = 7;
  data.Grade = 9;
  data.Hood = {0.2F, 125};
  data.UpateM0();
  data.UpateM2();
  EXPECT_EQ(OpenSave(folder.path()), SavedGame());
  ASSERT_TRUE(data.Flush());
  // Grade belongs to MainCont1, for which UpateM1 was not called, so its 9 is lost while Level and
  // Hood are kept.
  EXPECT_EQ(OpenSave(folder.path()), (SavedGame{.Level = 7, .Hood = {0.2F, 125}}));
}

TEST_F(MiniGameSave, ADamagedOrIncompleteSaveIsMovedAsideWhole) {
  // Each entry spoils the save in another way: a file gone, values missing, text that does not
  // decrypt, a row of two numbers instead of three, and a number out of range.
  const std::vector<std::function<void()>> damages{
      [&] { ASSERT_TRUE(RemoveAll(File(0))); },
      [&] { ASSERT_TRUE(WriteFileAtomically(File(1), "<MainFile1><MainIn/></MainFile1>")); },
      [&] { Store(1, 2, "not Base64"); },
      [&] { Store(1, 3, DefaultCipher().AesEn("2,120")); },
      [&] { Store(0, 6, DefaultCipher().AesEn("6")); },
  };
  int count = 0;
  for (const auto& damage : damages) {
    MainDate data = OpenSave(folder.path());
    data.Level = 30;
    data.Hood[kPower] = 1;
    data.UpateM0();
    data.UpateM2();
    ASSERT_TRUE(data.Flush());
    const std::string weapons = *ReadFile(File(2));
    damage();

    const std::string aside = fmt::format("damaged-{}", ++count);
    SCOPED_TRACE(aside);
    EXPECT_EQ(OpenSave(folder.path()), SavedGame());
    // The second opening must find a good save; were that moved aside too, the next round's folder
    // number would no longer fit.
    EXPECT_EQ(OpenSave(folder.path()), SavedGame());
    EXPECT_EQ(*ReadFile(File(2, aside.c_str())), weapons);
  }
}

TEST_F(MiniGameSave, AFailedWriteIsReportedOnceAndMadeUpWithTheNextSave) {
  MainDate data = OpenSave(folder.path());
  ASSERT_TRUE(RemoveAll(File(0)) && CreateFolder(File(0)));
  data.Level = 4;
  data.UpateM0();
  EXPECT_FALSE(data.Flush());
  // Nothing new was asked for, so the failed file is not tried again here; the next request,
  // though for MainCont1, brings it along.
  EXPECT_TRUE(data.Flush());
  ASSERT_TRUE(RemoveAll(File(0)));
  data.UpateM1();
  EXPECT_TRUE(data.Flush());
  EXPECT_EQ(OpenSave(folder.path()).Level, 4);
}

}  // namespace
}  // namespace veyloran::minigame
