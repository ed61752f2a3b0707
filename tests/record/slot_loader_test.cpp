/*
 * Tests how a slot is read when its files are damaged, incomplete or from different saves. The
 * fixture saves a record, keeps the sound bytes of every file and lets a test spoil one file after
 * another. Each is put back before the next is spoiled, so an error can be tied to one file name.
 * The tests without the fixture build slots of their own, for the first and later entries and for
 * mixtures of two saves.
 */
#include "record/save/slot_loader.h"

#include <gmock/gmock.h>

#include <fstream>

#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/text.h"
#include "platform/base/xml.h"
#include "record/save/documents.h"
#include "record/save/slot_builder.h"
#include "record/save/xml_fun.h"
#include "support/test_slot.h"

namespace veyloran {
namespace {

class RecordLoader : public testing::Test {
 protected:
  /// Replaces the plain text of the element that `path` ("File.xml/Tag/Tag") names, or removes the element.
  void Edit(std::string_view path, std::optional<std::string_view> plain, bool enciphered = true) {
    // The first part is the file and the last the element. The root's own tag is left out of the
    // path. The elements must exist, as the pointers are followed unchecked.
    const auto tags = Split(path, "/");
    const Path file = saved_.slot.path() / tags.front();
    XmlElement root = *LoadXml(file);
    XmlElement* parent = &root;
    for (std::size_t i = 1; i + 1 < tags.size(); ++i) parent = parent->Child(tags[i]);
    XmlElement* element = parent->Child(tags.back());
    if (plain) {
      // With `enciphered` false the plain text is stored as it is, which gives a readable value in
      // a form the loader does not expect.
      element->text = enciphered ? saved_.slot.cipher.AesEn(*plain) : *plain;
    } else {
      // The children lie in one block, so the distance from its start is the element's index.
      // `element` must not be used after the erase.
      parent->children.erase(parent->children.begin() + (element - parent->children.data()));
    }
    Overwrite(tags.front(), PrintXml(root));
  }
  void Overwrite(std::string_view name, std::string_view bytes) {
    // Binary mode keeps the bytes unchanged, and the temporary stream closes at the end of the
    // statement, so the next read sees the whole file.
    std::ofstream(saved_.slot.path() / name, std::ios::binary) << bytes;
  }

  /// Expects that entering fails over `name` and touches nothing; then mends the slot.
  void ExpectRefusal(std::string_view name) {
    const auto damaged = saved_.Files();
    MainDataSave record;
    // The later time matters: had the entry gone ahead, its new time stamp would show in the
    // files.
    const auto entered = EnterSlot(saved_.slot, kTestNow + Hours(1), random_, record);
    // A slot that is entered after all yields the text "entered", which contains no file name and
    // so fails here.
    EXPECT_THAT(entered ? "entered" : entered.error(), testing::HasSubstr(std::string(name)));
    EXPECT_TRUE(saved_.Files() == damaged);
    // The caller's record must still be empty and not hold the files read before the damaged one.
    EXPECT_TRUE(record == MainDataSave());
    Overwrite(name, sound_.at(std::string(name)));
  }

  TestSlot saved_{CollectorRecord()};
  // Initialised from saved_, so it has to be declared after it.
  const std::map<std::string, std::string> sound_ = saved_.Files();
  Random random_{1};
};

TEST_F(RecordLoader, ADamagedSlotNamesItsFileAndStaysAsItIs) {
  // Some values lie just past the end: Role1.xml has heroes 0 to 5, so 6 is refused, and so is
  // floor 52, while 51 is a valid floor. Others are missing, empty or not a number, or have the
  // wrong shape.
  const std::vector<std::pair<std::string_view, std::optional<std::string_view>>> damages{
      {"MainCont0.xml/MainIn/UpLoadN", std::nullopt},
      {"MainCont0.xml/MainIn/MainEX", "12x"},
      {"MainCont0.xml/MainIn/MainEX", ""},
      {"MainCont0.xml/MainIn/ResetTime", "2027/13/01"},
      {"MainCont0.xml/MainIn/MaxCombateValue2", "1e300"},
      {"MainCont0.xml/HaveRole/HaveRole1", "6"},
      {"MainCont0.xml/NowAchNum/NO3", std::nullopt},
      {"MainCont3.xml/PK/PKPlayer", ""},
      {"MainCont5.xml/Pagoda/PgdChallNum", "52_1"},
      {"Prop0.xml/PropN2", std::nullopt},
      {"EQ0.xml/EQC4", std::nullopt},
      {"Rune0.xml/RuneC0/NO0", "7_9"},
      {"Role1.xml/RoleN5", std::nullopt},
      {"Role0.xml/RoleN3/EQNum", "12,0,0,0,0,0"},
      {"AllProp.xml/HMG/NO1", "0_0*1"},
      {"MailBox.xml/MBC/MBProp/NO", std::nullopt}};
  for (const auto& [path, plain] : damages) {
    SCOPED_TRACE(path);
    Edit(path, plain);
    ExpectRefusal(Split(path, "/").front());
  }
  // The 6 is a number but not enciphered, so it must fail at the cipher. After it come a file cut
  // off in the middle and one that is gone.
  Edit("MainCont6.xml/ExGift/BuyNum", "6", false);
  ExpectRefusal("MainCont6.xml");
  Overwrite("MainCont2.xml", sound_.at("MainCont2.xml").substr(0, 200));
  ExpectRefusal("MainCont2.xml");
  ASSERT_TRUE(RemoveAll(saved_.slot.path() / "MainCont7.xml"));
  ExpectRefusal("MainCont7.xml");
}

TEST_F(RecordLoader, SurvivesArbitraryBytes) {
  for (const auto& [name, bytes] : sound_) {
    for (int round = 0; round < 12; ++round) {
      std::string garbled = bytes;
      // The damage grows with the square of the round, from 1 byte to 122, because a few bytes may
      // go unnoticed while many spoil the whole file.
      for (int n = 0; n <= round * round; ++n)
        garbled[random_.Next(static_cast<int>(bytes.size()))] = static_cast<char>(random_.Next(256));
      Overwrite(name, garbled);
      MainDataSave record;
      // Bytes that still read well are accepted. The test asks for an orderly result either way
      // and, on failure, for the right file name.
      if (const auto read = ReadAllDate(saved_.slot, kTestNow, record); !read) {
        EXPECT_THAT(read.error(), testing::HasSubstr(name));
      }
    }
    Overwrite(name, bytes);
  }
}

/// Flipped bytes seldom leave a document whole; these keep it whole and every value enciphered, but drop,
/// double or swap elements, so that sound values reach the wrong reader or none.
TEST_F(RecordLoader, SurvivesElementsDroppedDoubledOrSwapped) {
  // Collects pointers to the root and everything under it, using a list of pending elements
  // instead of recursion.
  const auto elements = [](XmlElement& root) {
    std::vector<XmlElement*> all;
    std::vector<XmlElement*> pending{&root};
    while (!pending.empty()) {
      XmlElement* element = pending.back();
      pending.pop_back();
      all.push_back(element);
      for (XmlElement& child : element->children) pending.push_back(&child);
    }
    return all;
  };
  const LogCapture log;
  const TestSlot copy;
  // An empty TestSlot has no folder yet, and the streams below would not create one.
  ASSERT_TRUE(CreateFolder(copy.slot.path()));
  int read = 0;
  int refused = 0;
  for (const auto& [name, bytes] : sound_) {
    for (int round = 0; round < 16; ++round) {
      XmlElement root = *ParseXml(bytes, name);
      for (int change = 0; change <= round % 3; ++change) {
        // Gathered again for every change, since erasing or inserting children moves elements and
        // leaves old pointers dangling.
        const std::vector<XmlElement*> all = elements(root);
        XmlElement& element = *all[random_.Next(static_cast<int>(all.size()))];
        XmlElement& other = *all[random_.Next(static_cast<int>(all.size()))];
        // A leaf swaps its text with another element. An element with children loses one in even
        // rounds and in odd rounds gets a copy of one beside it.
        if (element.children.empty()) {
          std::swap(element.text, other.text);
        } else if (const int child = random_.Next(static_cast<int>(element.children.size()));
                   round % 2 == 0) {
          element.children.erase(element.children.begin() + child);
        } else {
          element.children.insert(element.children.begin() + child, XmlElement(element.children[child]));
        }
      }
      Overwrite(name, PrintXml(root));
      MainDataSave record;
      if (const auto loaded = ReadAllDate(saved_.slot, kTestNow, record); !loaded) {
        EXPECT_THAT(loaded.error(), testing::HasSubstr(name));
        ++refused;
      } else {
        // What was read can be written and read again; the disk's flushes would only slow this down.
        for (const save::SlotFile file : save::kSlotFiles) {
          std::ofstream(save::PathOf(copy.slot, file), std::ios::binary)
              << PrintXml(save::WriteDocument(file, record.Saved(), copy.slot.cipher));
        }
        // Compares just the part of the record that the files hold, so anything kept only in
        // memory does not count.
        EXPECT_TRUE(copy.Load().Saved() == record.Saved()) << name << " " << round;
        ++read;
      }
    }
    Overwrite(name, bytes);
  }
  // If either outcome never came up, one branch above would have checked nothing.
  EXPECT_GT(read, 0);
  EXPECT_GT(refused, 0);
}

TEST_F(RecordLoader, ForgivesWhatTheFormatAllows) {
  // Read as "0", so this text with its path parts does not get into the record.
  Edit("MainCont0.xml/MainIn/ServerNum", "../7");
  Edit("MainCont0.xml/MainIn/ResetTime", "");
  Edit("MainCont0.xml/HaveRole/HaveRole1", "");
  // Goes with the line above: a hero who is not owned keeps the template, and what the file says
  // about him does not matter.
  Edit("Role1.xml/RoleN0/Grade", "never read");
  // Twelve entries, of which ten count.
  Edit("Role0.xml/RoleN0/Awaken", "0,1,2,0,1,2,0,1,2,0,1,2");
  Edit("MainCont3.xml/HangUp/HangUpOther", "");
  // A whole missing group falls back to its defaults, unlike the single missing elements refused
  // above.
  Edit("MainCont5.xml/Castle", std::nullopt);
  Edit("MainCont7.xml/SevenRanking/SRDays", "never read");

  // Nothing may be left of the slot that was entered before.
  MainDataSave record = CollectorRecord();
  // These two come back as the defaults 6 and 150, which shows that old values are replaced even
  // where the files say nothing.
  record.HangUpOther[2] = record.CastleChallNum = 1;
  // The one member here that a read must leave alone.
  record.TempId = "kept";
  ASSERT_TRUE(ReadAllDate(saved_.slot, kTestNow + Days(2), record));
  EXPECT_EQ(record.ServerNum, "0");
  EXPECT_EQ(record.ResetTime, DateTime());
  EXPECT_EQ(record.Hero({1, 0}), CharacterData::Template({1, 0}));
  EXPECT_EQ(record.Hero({0, 0}).AwakeningCount(), 10);
  EXPECT_EQ(record.HangUpOther[2], 6);
  EXPECT_EQ(record.CastleChallNum, 150);
  EXPECT_EQ(record.SRDays, 2);
  EXPECT_EQ(record.TempId, "kept");
}

TEST(RecordEntering, BuildsASlotOnceAndStampsEveryLaterEntry) {
  const TestSlot fresh;
  // Makes a slot folder with a leftover in it but no files. It must count as empty, and the build
  // must clear the leftover away.
  ASSERT_TRUE(CreateFolder(fresh.slot.path() / "left by an interrupted build"));
  EXPECT_EQ(*HaveGradeEX(fresh.slot), SlotSummary{});
  Random random(1);
  MainDataSave first;
  ASSERT_TRUE(EnterSlot(fresh.slot, kTestNow, random, first));
  EXPECT_FALSE(Exists(fresh.slot.path() / "left by an interrupted build"));
  EXPECT_EQ(first.HMGProp0[0][0].id, PropId::Fragment({0, 11}));

  MainDataSave second;
  ASSERT_TRUE(EnterSlot(fresh.slot, kTestNow + Hours(1), random, second));
  // The time of entry is the sole difference allowed between the first and the second entry.
  first.LastTimeL = kTestNow + Hours(1);
  EXPECT_TRUE(second == first);
  EXPECT_EQ(HaveGradeEX(fresh.slot)->lastEntry, first.LastTimeL);

  const auto before = fresh.Files();
  // A string that cannot be read must be refused before the files already in the slot are touched.
  EXPECT_FALSE(StartJoin1_0(fresh.slot, "no record", kTestNow, random, second));
  EXPECT_TRUE(fresh.Files() == before);
}

/// A new hero takes a suit of three from the starter and joins a formation; the game stops after any of the
/// saves.
TEST(RecordEntering, EveryMixOfOldAndNewFilesIsPlayable) {
  constexpr HeroId kStarter{0, 0};
  constexpr HeroId kNewcomer{1, 3};
  // Builds a record in which one hero wears three pieces and a rune. Every link is stored twice,
  // in the item as its wearer and in the hero as the item's page, and these lie in different
  // files.
  const auto dressed = [](HeroId hero) {
    MainDataSave record = NewPlayer();
    AddPlainHero(record, hero).EquipmentSuit = EquipmentId{};
    for (const int slot : {0, 4, 5})
      record.Hero(hero).RoleEquipment[slot] =
          record.EquipmentTypeNum.Add({.wearer = Wearer{slot, hero}})->page;
    record.Hero(hero).RoleRune[1] = record.AllRune.Add({.wearer = Wearer{1, hero}})->page;
    record.ArtifactRole[0] = hero;
    return record;
  };
  const auto later = TestSlot(dressed(kNewcomer)).Files();
  const std::array names{"MainCont0.xml", "MainCont2.xml", "EQ0.xml", "Rune0.xml", "Role0.xml", "Role1.xml"};

  LogCapture log;
  // Each bit picks one file from the later save: mix 5, binary 101, takes MainCont0.xml and
  // EQ0.xml from it and leaves the other four old. The loop covers all 64 mixes.
  for (unsigned mix = 0; mix < 1U << names.size(); ++mix) {
    SCOPED_TRACE(mix);
    const TestSlot saved(dressed(kStarter));
    for (std::size_t n = 0; n < names.size(); ++n) {
      if ((mix >> n & 1U) != 0) std::ofstream(saved.slot.path() / names[n]) << later.at(names[n]);
    }
    Random random(1);
    MainDataSave record;
    ASSERT_TRUE(EnterSlot(saved.slot, kTestNow, random, record));

    // Three pieces and one rune in either save, so no mix may lose or double an item.
    EXPECT_EQ(record.EquipmentNum() + record.RunesNum(), 4);
    EXPECT_TRUE(!record.ArtifactRole[0] || record.Owns(*record.ArtifactRole[0]));
    for (const HeroId id : {kStarter, kNewcomer}) {
      const CharacterData& hero = record.Hero(id);
      // A hero has hit points exactly when he is owned, whichever of the two files is older.
      EXPECT_EQ(hero.Total(Attribute::Hp) > 0, record.Owns(id));
      // Slot 4 stands for the suit here: without the piece, the hero must not keep the suit.
      EXPECT_EQ(hero.EquipmentSuit.has_value(), hero.RoleEquipment[4].has_value());
      // Both ends of the link must agree, on the hero and in the store, and likewise for the rune
      // below.
      EXPECT_EQ(hero.RoleEquipment[4].has_value(), record.EquipmentTypeNum.Find({4, id}).has_value());
      EXPECT_EQ(hero.RoleRune[1].has_value(), record.AllRune.Find({1, id}).has_value());
    }
    // The files agree from now on.
    log.Take();
    // Equal only if the entry also wrote its corrections to the files. The empty log then shows
    // that nothing was left to correct.
    EXPECT_TRUE(saved.Load().Saved() == record.Saved());
    EXPECT_THAT(log.Take(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace veyloran
