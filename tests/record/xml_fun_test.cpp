#include "record/save/xml_fun.h"

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/base/xml.h"
#include "record/save/slot_builder.h"
#include "support/test_slot.h"
#include "support/waiting.h"

namespace veyloran {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// While it lives, writing a file fails after so many bytes, as on a full disk.
class FullDisk {
 public:
  explicit FullDisk(rlim_t room) : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &oldLimit_);
    const rlimit limit{room, oldLimit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &oldLimit_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  void (*oldHandler_)(int);
  rlimit oldLimit_{};
};

/// While it lives, nothing in the folder can be created or replaced, not even when the tests run as root.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(Path folder) : folder_(std::move(folder)) {
    constexpr uid_t kNobody = 65534;
    std::filesystem::permissions(folder_, std::filesystem::perms(0555));
    EXPECT_EQ(seteuid(user_ == 0 ? kNobody : user_), 0);
  }
  ~ReadOnlyFolder() {
    EXPECT_EQ(seteuid(user_), 0);
    std::filesystem::permissions(folder_, std::filesystem::perms(0755));
  }

 private:
  Path folder_;
  uid_t user_ = geteuid();
};

class RecordWriter : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(writer_.StartPath()); }

  XmlElement Document(std::string_view name) const { return *LoadXml(saved_.slot.path() / name); }

  /// The files that `action` writes, changed or not.
  std::string FilesSavedBy(const std::function<void()>& action) const {
    const auto longAgo = std::filesystem::file_time_type::clock::now() - Days(1);
    for (const auto& [name, bytes] : saved_.Files())
      std::filesystem::last_write_time(saved_.slot.path() / name, longAgo);
    action();
    std::vector<std::string> names;
    for (const auto& [name, bytes] : saved_.Files()) {
      if (std::filesystem::last_write_time(saved_.slot.path() / name) > longAgo + Hours(1))
        names.push_back(name);
    }
    return Join(names, " ");
  }

  MainDataSave record_ = CollectorRecord();
  TestSlot saved_{record_};
  std::vector<std::string> failures_;
  XMLFun writer_{record_, saved_.slot, [this](const Error& error) { failures_.push_back(error.message); }};
};

TEST_F(RecordWriter, SavesOnlyWhatIsNamed) {
  record_.TTSFreeNum = record_.CaveCheck1 = record_.CastleChallNum = record_.WBChallNum = 77;
  record_.AllPropN[PropId(2, 0, 5)] = record_.AllPropN[props::kGold] = record_.AllPropN[props::kBun] = 77;
  record_.EquipmentTypeNum[{4, 1}].refine = record_.EquipmentTypeNum[{4, 2}].refine = 77;
  record_.Hero({0, 1}).Grade = record_.Hero({0, 2}).Grade = record_.Hero({0, 3}).Grade = 77;
  writer_.UpateM5({Main5::Castle, Main5::TTS});
  EXPECT_EQ(FilesSavedBy([&] { writer_.UpateM3({Main3::WeeklyPK}); }), "MainCont3.xml");
  writer_.ReadOther0_0(PropList::Of("2_0_5*1%0_1*1%6_0_0_0*1"));
  writer_.ReadOther1_0(std::array{StorePosition{4, 1}});
  EXPECT_EQ(FilesSavedBy([&] { writer_.RoleXMLOne({0, 1}, false); }), "");
  writer_.RoleXMLOne({0, 2});

  const MainDataSave before = CollectorRecord();
  record_.CaveCheck1 = before.CaveCheck1;
  record_.WBChallNum = before.WBChallNum;
  record_.AllPropN[props::kBun] = 0;
  record_.EquipmentTypeNum[{4, 2}] = before.EquipmentTypeNum[{4, 2}];
  record_.Hero({0, 3}).Grade = 0;
  EXPECT_TRUE(saved_.Load().Saved() == record_.Saved());
}

TEST_F(RecordWriter, RebuildsAStoreWhosePagesHaveChangedLength) {
  record_.AllRune.Remove({{11, 0}});
  writer_.ReadOther2_0(std::array{StorePosition{11, 0}});
  EXPECT_EQ(saved_.Load().AllRune, record_.AllRune);
  EXPECT_EQ(Document("Rune0.xml").children[11].children[3].name, "NO11");
}

TEST_F(RecordWriter, AGrantSavesTheFilesThatItsClassesTouch) {
  for (const auto& [granted, files] : {std::pair{"-1", ""},
                                       {"4_0*5", ""},
                                       {"4_2*5", "MainCont0.xml"},
                                       {"6_0_0_0*1%0_0*-5", "EQ0.xml Prop0.xml"},
                                       {"7_0_0*1", "Rune0.xml"},
                                       {"5_3*1", "MainCont0.xml Prop0.xml Role0.xml Role1.xml"},
                                       {"9_0_1_2*1", "MainCont0.xml Prop0.xml Role0.xml Role1.xml"}}) {
    const PropList list = PropList::Of(granted);
    EXPECT_EQ(FilesSavedBy([&] { writer_.AllPropXML(list); }), files) << granted;
  }
}

TEST_F(RecordWriter, MailsArriveLastFirstAndLeaveLastFirst) {
  EXPECT_EQ(writer_.MBRemove().ToString(), "3_0_2*2%1_5*500%1_4*1%1_5*1");
  EXPECT_TRUE(saved_.Load().Mails.empty());

  LogCapture log(LogLevel::Warning);
  writer_.MBAddData(
      "A,a,1_5*2,2027/06/10 00:00:00^three,fields,-1^C,c,0_0*1,never^B,b,0_1*5,2027/06/12 00:00:00", 5, -1);
  EXPECT_EQ(log.Take().size(), 2);
  const MainDataSave loaded = saved_.Load();
  EXPECT_EQ(Join(loaded.Mails, "", [](const Mail& mail) { return mail.title; }), "BA");
  EXPECT_EQ(std::tie(loaded.AllMBNum, loaded.AllMBNum2, loaded.AllMBNum3), std::tuple(2, 5, 0));

  EXPECT_EQ(writer_.MBRemoveExpired({2027, 6, 12}).ToString(), "1_5*2");
  EXPECT_THAT(saved_.Load().Mails, ElementsAre(loaded.Mails[0]));
}

TEST_F(RecordWriter, SettingsAndTheCommandCounterArePlainAndLast) {
  EXPECT_EQ(Document("Speed.xml").Child("Speed")->text, "1");
  EXPECT_TRUE(writer_.SaveAudio(false));
  EXPECT_FALSE(writer_.SaveAudio(true));
  writer_.UpdSpeed(SlotSetting::Speed, 3);
  writer_.UpateSend(1);
  EXPECT_EQ(Document("SendNum.xml").Child("Num")->text, "1");

  XMLFun next(record_, saved_.slot, {});
  ASSERT_TRUE(next.StartPath());
  EXPECT_EQ(next.ReadSpeed(SlotSetting::Speed), 3);
  EXPECT_FALSE(next.SaveAudio(false));
}

TEST_F(RecordWriter, AFailedSaveIsToldKeepsTheOldFileAndGoesOutWithTheNext) {
  const auto before = saved_.Files();
  {
    const FullDisk full(100);
    ASSERT_TRUE(writer_.SetValue("MainCont0/MainIn/MainGrade", "9"));
  }
  EXPECT_THAT(failures_, ElementsAre(HasSubstr("MainCont0.xml")));
  EXPECT_TRUE(saved_.Files() == before);
  writer_.UpateM0({Main0::RC});
  EXPECT_EQ(saved_.Load().MainGrade, 9);
}

TEST_F(RecordWriter, WithoutPermissionEverySaveIsToldAndNoFileChanges) {
  const auto before = saved_.Files();
  record_.MainGrade = 9;
  {
    const ReadOnlyFolder locked(saved_.slot.path());
    writer_.AllXML2();
    EXPECT_FALSE(BuildSlot(saved_.slot, NewPlayer()));
  }
  EXPECT_THAT(failures_, testing::AllOf(testing::SizeIs(14), testing::Each(HasSubstr("Permission denied"))));
  EXPECT_TRUE(saved_.Files() == before);
}

TEST_F(RecordWriter, NeverReplacesAFileThatItCouldNotLoad) {
  ASSERT_TRUE(WriteFileAtomically(saved_.slot.path() / "EQ0.xml", "<EQFile1"));
  const auto before = saved_.Files();
  EXPECT_THAT(writer_.StartPath().error(), HasSubstr("EQ0.xml"));
  writer_.AllXML2();
  EXPECT_FALSE(failures_.empty());
  EXPECT_TRUE(saved_.Files() == before);
}

TEST_F(RecordWriter, ALostCounterOrSettingsFileIsWrittenAnewAndSavesGoOn) {
  ASSERT_TRUE(WriteFileAtomically(saved_.slot.path() / "SendNum.xml", "<SendFile1"));
  ASSERT_TRUE(WriteFileAtomically(saved_.slot.path() / "Speed.xml", "<SpeedFile1><Speed>3</Sp"));
  const LogCapture log(LogLevel::Warning);
  ASSERT_TRUE(writer_.StartPath());
  EXPECT_EQ(writer_.ReadSpeed(SlotSetting::Speed), 1);
  writer_.UpateSend(1);
  writer_.AllXML2();
  EXPECT_TRUE(failures_.empty());
  for (const auto& [name, text] :
       {std::pair{"SendNum.xml", "<Num>1</Num>"}, {"Speed.xml", "<Audio>1</Audio>"}}) {
    const auto written = ReadFile(saved_.slot.path() / name);
    ASSERT_TRUE(written) << name;
    EXPECT_THAT(*written, HasSubstr(text));
  }
}

TEST_F(RecordWriter, ABuildThatFailsLeavesNoSave) {
  {
    // Room for the small files, but not for the heroes.
    const FullDisk full(10000);
    ASSERT_FALSE(BuildSlot(saved_.slot, NewPlayer()));
  }
  EXPECT_FALSE(saved_.slot.HasSave());
}

TEST_F(RecordWriter, AKillWhileSavingLeavesASlotThatLoads) {
  for (int round = 0; round < 10; ++round) {
    // The kill comes a while after the first whole save, so that it finds the game writing however slowly it
    // started.
    std::array<int, 2> saved{};
    ASSERT_EQ(pipe(saved.data()), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    for (bool first = true; game == 0; first = false) {
      ++record_.MainEX;
      writer_.AllXML2();
      if (first && write(saved[1], "s", 1) != 1) _exit(1);
    }
    close(saved[1]);
    pollfd firstSave{saved[0], POLLIN};
    const bool began = poll(&firstSave, 1, int(std::chrono::milliseconds(kGenerousDeadline).count())) > 0;
    close(saved[0]);
    if (began) usleep(1000 + 1700 * round);
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    ASSERT_TRUE(began) << "the game never finished its first save";
    EXPECT_EQ(saved_.Load().EquipmentNum(), 600);
  }
}

}  // namespace
}  // namespace veyloran
