/*
 * Checks what the login rules store under the save folder: remembered accounts, the slot list, the
 * edition with its notice, and the slots a player enters. Tests typically write through one object
 * and read back through a new one, so that the result comes from the file and not from memory.
 * Damaged input must give defaults or a refusal and leave the file's bytes unchanged.
 */
#include <gmock/gmock.h>

#include "login/rules/edition_file.h"
#include "login/rules/join_server.h"
#include "login/rules/remembered_accounts.h"
#include "platform/base/random.h"

namespace veyloran::login {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class LoginFiles : public testing::Test {
 protected:
  Path File(std::string_view name) const { return SaveRoot(data) / "Login" / name; }
  // A failed ASSERT leaves only this function; the calling test goes on.
  static void Write(const Path& file, std::string_view text) {
    ASSERT_TRUE(CreateFolder(file.parent_path()));
    ASSERT_TRUE(WriteFileAtomically(file, text));
  }

  TemporaryFolder folder;
  // Initialised from the member above, so the two must keep this order.
  Path data = folder.path();
  GeneralClass2 cipher = *GeneralClass2::WithKey("0123456789abcdef");
  DateTime now{2027, 6, 9, 10};
};

TEST_F(LoginFiles, RemembersAccountsAndTheirNewPasswords) {
  RememberedAccounts accounts(data, cipher);
  EXPECT_FALSE(accounts.current());
  // Saving "first" again replaces its password in place, so the list stays first, second. The
  // reread current account is therefore "second", although "first" was saved last.
  for (const Credentials& login : {Credentials{"first", "old"}, {"second", "old"}, {"first", "new"}}) {
    ASSERT_TRUE(accounts.AccSaveXml(login));
  }
  EXPECT_EQ(RememberedAccounts(data, cipher).current(), (Credentials{"second", "old"}));
  ASSERT_TRUE(accounts.AccSaveXml({"second", "new"}));

  const RememberedAccounts reread(data, cipher);
  EXPECT_THAT(reread.AccountAll(), ElementsAre(Credentials{"first", "new"}, Credentials{"second", "new"}));
  EXPECT_EQ(reread.current(), (Credentials{"second", "new"}));
  EXPECT_THAT(*ReadFile(File("LoginSave.xml")), Not(HasSubstr("second")));
  EXPECT_EQ(std::filesystem::status(File("LoginSave.xml")).permissions(), std::filesystem::perms(0600));
}

TEST_F(LoginFiles, SkipsAccountsThatCannotBeRead) {
  // The first entry cannot be decrypted and the second has no underscore to part account from
  // password. Neither stops the reading of the third.
  Write(File("LoginSave.xml"),
        fmt::format("<LoginFile1><Acc><NO>!</NO><NO>{}</NO><NO>{}</NO></Acc></LoginFile1>",
                    cipher.AesEn("plain"), cipher.AesEn("sound_word")));
  EXPECT_THAT(RememberedAccounts(data, cipher).AccountAll(), ElementsAre(Credentials{"sound", "word"}));
}

TEST_F(LoginFiles, DamagedFilesGiveDefaultsAndAreLeftAlone) {
  for (const char* damaged : {"", "<cut", "<other/>",
                              "<a><ServeraAllNum><b>x</b><b>-9</b><b/><b>99010</b></ServeraAllNum>"
                              "<Edition>x</Edition></a>",
                              "<a><ServeraAllNum><b>2000000000</b></ServeraAllNum></a>"}) {
    const auto names = {"Infor.xml", "LoginSave.xml", "GameEdition.xml"};
    for (const char* name : names) Write(File(name), damaged);
    SlotFile file(data);
    EXPECT_THAT(SlotList(file).AllSlots(), IsEmpty()) << damaged;
    EXPECT_FALSE(SlotList(file).ReceiveNum || file.ServerTakeXml2() || EditionFile(data).Edition())
        << damaged;
    EXPECT_THAT(RememberedAccounts(data, cipher).AccountAll(), IsEmpty());
    for (const char* name : names) EXPECT_EQ(*ReadFile(File(name)), damaged);
  }
}

TEST_F(LoginFiles, ALoginKeepsAddedSlotsAndTheChoice) {
  SlotFile file(data);
  SlotList slots(file);
  EXPECT_EQ(slots.Label(), "请选择服务器");
  for (int added = 0; added < 3; ++added) ASSERT_TRUE(slots.AddQ());
  // Slot 7 is not among the slots 0 to 2, so nothing is chosen.
  slots.ApplyLogin({.lastSlot = 7, .slotCount = 1});
  EXPECT_FALSE(slots.ReceiveNum);
  // Without a last slot the highest one, 2, is chosen and labelled 3, since labels count from one.
  // A count of 1 does not drop the added slots, and the later last slot 0 does not replace a
  // choice already made.
  slots.ApplyLogin({.slotCount = 1});
  EXPECT_EQ(slots.Label(), "3区服务器");
  slots.ApplyLogin({.lastSlot = 0, .slotCount = 5, .ownSlots = {4}});
  EXPECT_EQ(slots.Label(), "3区服务器");
  EXPECT_THAT(slots.OwnSlots(), ElementsAre(SlotEntry{4, SlotMark::Own}));
  ASSERT_TRUE(slots.NoteEntry());

  SlotFile reread(data);
  EXPECT_EQ(SlotList(reread).Label(), "3区服务器");
  EXPECT_EQ(SlotList(reread).AllSlots().size(), 5);
}

TEST_F(LoginFiles, ServerPagesListTheirRangesDownwards) {
  SlotFile file(data);
  SlotList slots(file);
  // A range reads first_last_mark, and ranges keep their order while each runs downwards: 0 to 1
  // and then 5 give 1, 0, 5. The -1 reply leaves the page as it was, and the third reply is
  // refused whole because 8_9 lacks its mark, so slot 7 is not taken either.
  EXPECT_EQ(slots.ReceiveServer(ReplyFields("2#0_1_1*5_5_2")), 2);
  EXPECT_EQ(slots.ReceiveServer(ReplyFields("2#-1")), 2);
  EXPECT_FALSE(slots.ReceiveServer(ReplyFields("2#7_7_0*8_9")));
  EXPECT_THAT(slots.PageSlots(2), ElementsAre(SlotEntry{1, SlotMark::New}, SlotEntry{0, SlotMark::New},
                                              SlotEntry{5, SlotMark::Grey}));
}

TEST_F(LoginFiles, AVersionReplyIsJudgedAndItsNoticeKept) {
  using enum VersionVerdict;
  // The rows share one folder, so their order matters. With now in 2027 and 1 and 2 in the first
  // and third fields, a date in 2000 is Outdated and one in 2030 is Current; with 2 in both, the
  // past date does not count. The last row repeats notice number 4, so its text does not replace
  // the stored notice.
  const std::pair<const char*, VersionVerdict> cases[] = {
      {"-7", GameClosed},
      {"1#1#2#soon#-1#-1#url", Garbled},
      {"1#1#2#2000/01/01 00:00:00#-1#-1#url", Outdated},
      {"1#1#2#2030/01/01 00:00:00#4#公告|一￥二_120|broken|三_40#url", Current},
      {"2#1#2#2000/01/01 00:00:00#4#same number#url", Current},
  };
  for (const auto& [reply, verdict] : cases) {
    EXPECT_EQ(EditionFile(data).ReceiveLogin5(ReplyFields(reply), now), verdict) << reply;
  }
  const Notice notice = EditionFile(data).StoredNotice().value();
  EXPECT_EQ(notice.title, "公告");
  EXPECT_THAT(notice.entries, ElementsAre(testing::FieldsAre("一\n二", 120), testing::FieldsAre("三", 40)));
}

TEST_F(LoginFiles, RepairEmptiesOnlyTheAccountsOwnFolder) {
  const Path save = SaveRoot(data) / "Q0" / "MainCont0.xml";
  Write(save, "save");
  Write(SaveRoot(data) / "aone" / "inner" / "file", "");
  // The folder is the account with an "a" in front, so the last name would lead from aone back to
  // Q0, where the save lies.
  for (const char* account : {"", "two", "one/../Q0"}) {
    EXPECT_EQ(EmptyRepairFolder(data, account).refusal(), "无该账号");
  }
  EXPECT_TRUE(EmptyRepairFolder(data, "one"));
  EXPECT_TRUE(std::filesystem::is_empty(SaveRoot(data) / "aone") && Exists(save));
}

TEST_F(LoginFiles, EnteringBuildsASlotOnceAndNeverRebuildsADamagedOne) {
  SlotFile file(data);
  SlotList slots(file);
  MainDataSave record;
  record.TempId = "issued";
  Random random(1);
  JoinServer join(record, data, cipher);
  EXPECT_EQ(join.SendJionServer(slots, now, random).refusal(), "请选择服务器");
  EXPECT_EQ(join.StartJoin(-6, 3, now, random).refusal(), "多次进入游戏失败");
  EXPECT_EQ(join.StartJoin(-7, 3, now, random).refusal(), "");

  slots.ReceiveNum = 3;
  ASSERT_TRUE(join.SendJionServer(slots, now, random));
  EXPECT_EQ(record.OwnID, "3ZRW0");
  EXPECT_EQ(record.TempId, "issued");

  // The slot was built by the entry above, so this replaces an existing save. The second entry has
  // to refuse it rather than build the slot anew.
  const Path damaged = SaveRoot(data) / "Q3" / "MainCont0.xml";
  Write(damaged, "<cut");
  EXPECT_EQ(join.SendJionServer(slots, now, random).refusal(), "存档无法读取或写入, 已保持原样");
  EXPECT_EQ(*ReadFile(damaged), "<cut");
}

}  // namespace
}  // namespace veyloran::login
