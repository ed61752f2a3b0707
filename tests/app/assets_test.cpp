/*
 * Checks that the ids by which the game asks for pictures, clips, effects and sounds lead to
 * something in its assets. One test builds ids from the game's counts, one pulls them out of
 * source lines with regular expressions, and one walks the battle scripts; all three look them up
 * in a game that the fixture has already entered. The last test needs no game and only measures
 * the download folder. Lookups are expectations, not assertions, so one run can report several
 * missing ids.
 */
#include <regex>

#include "battle/battle_record.h"
#include "growth/spirit/spirit_rules.h"
#include "platform/base/text.h"
#include "platform/ui/label.h"
#include "platform/ui/layouts.h"
#include "playback/role_scripts.h"
#include "record/local_data.h"
#include "record/saved_record.h"
#include "social/chat/chat_rules.h"
#include "support/test_game.h"

namespace veyloran {
namespace {

class PackedAssets : public testing::Test, public TestGame {
 public:
  // A fatal failure here makes GoogleTest skip the test body, so no lookup runs in a game that
  // could not be entered.
  void SetUp() override { ASSERT_TRUE(Play("enter")); }
  const Assets& assets() const { return game().platform().assets; }
};

TEST_F(PackedAssets, EveryItemFigureAndFrameHasItsPictures) {
  std::vector<std::string> pictures;
  for (int propClass = 0; propClass < std::ssize(PropTypeN); ++propClass) {
    for (int row = 0; row < std::ssize(PropTypeN[propClass]); ++row) {
      // PropTypeN holds the number of items in a row, not the items: a 3 checks indexes 0 to 2,
      // and a 0 adds nothing.
      for (int index = 0; index < PropTypeN[propClass][row]; ++index)
        pictures.push_back(LocalData::AllProp({propClass, row, index}));
    }
  }
  std::vector<HeroLook> looks;
  // A boss gets one look, with the skin left at its default, while each hero below gets one look
  // per skin.
  for (int boss = 0; boss < kBossCount; ++boss) looks.push_back({{kBossGroup, boss}});
  for (const HeroId hero : kAllHeroes) {
    for (int skin = 0; skin < kSkinCount; ++skin) looks.push_back({hero, skin});
  }
  for (const HeroLook look : looks) {
    pictures.insert(pictures.end(),
                    {LocalData::AllRolePicture(look), LocalData::Portrait(look), LocalData::Face(look)});
    for (const char* part : {"torso", "head", "face-hurt"})
      pictures.push_back(fmt::format("figures/{}/{}/{}", look.hero.ToString(), look.skin, part));
  }
  // Numbered families that the game builds ids for at run time.
  const std::array<std::pair<const char*, int>, 8> families{
      {{"ui/frame-{}", kQualityCount},
       {"ui/medal-{}", 3},
       {"icons/class-{}", kHeroClassCount},
       {"spirits/{}", kSpiritCount},
       {"growth/spirit/occult-{}", growth::kOccultCount},
       {"artifacts/{}", kArtifactCount},
       {"emoticons/{}", social::kEmoticonCount},
       {"backdrops/battle-{}", battle::kBattlefields}}};
  for (const auto& [family, count] : families) {
    // Counts are exclusive and numbers start at 0, so the 3 medals are ui/medal-0 to ui/medal-2.
    // fmt::runtime is needed because a pattern read from the table is no compile-time constant.
    for (int number = 0; number < count; ++number)
      pictures.push_back(fmt::format(fmt::runtime(family), number));
  }
  pictures.emplace_back(Label::kMark);  // every text draws it in place of the "&" of an amount
  for (const std::string& picture : pictures) EXPECT_NE(assets().FindPicture(picture), nullptr) << picture;
}

// Screens that few tests reach would otherwise hide a mistyped id until a player opened them.
TEST_F(PackedAssets, EveryPictureClipAndSoundThatASourceNamesExists) {
  // Pictures given to a layout's parameters count too, as in back="ui/card-1" or pressed-picture="…".
  const std::regex picture(
      R"re((?:[a-z-]*picture=|icon=|back=|card=|emblem=|ground=|SetPicture\()"([a-z-]+/[a-z0-9_/-]+)")re");
  const std::regex backdrop(R"re(backdrop="([a-z0-9-]+)")re");
  // A tincture, {0xRRGGBB, "motif"}, names a picture of effects/motif.
  const std::regex motif(R"re(0x[0-9a-fA-F]{6}, "([a-z-]+)"\})re");
  // A battle state's look follows its tincture with an effect of playback/effects and a sound.
  const std::regex stateEffect(R"re(0x[0-9a-fA-F]{6}, "[a-z-]+"\}, "([a-z-]+)")re");
  // The effect before the sound may be {} or a quoted name. That choice is a non-capturing group,
  // so the sound stays group 1, which the checks below read; with {} stateEffect finds no match
  // and only the sound is checked.
  const std::regex stateSound(R"re(0x[0-9a-fA-F]{6}, "[a-z-]+"\}, (?:\{\}|"[a-z-]+"), "([a-z-]+)")re");
  const std::regex clip(R"re((?:clip=|Play\()"([a-z/-]+#[a-zA-Z0-9_-]+)")re");
  const std::regex sound(R"re(sound="([a-z-]+)")re");
  // A call may choose between literals, as in PlaySound(rare ? "magic" : "pickup").
  const std::regex soundCall(R"re(PlaySound\(((?:[^;()]|\([^;()]*\))*)\))re"), literal(R"re("([a-z-]+)")re");
  int checked = 0;
  for (const char* folder : {"src", "assets/layouts"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceFolder() / folder)) {
      if (!entry.is_regular_file()) continue;
      const std::string source = *ReadFile(entry.path());
      // The lines are views into source, which must outlive them. Patterns see one line at a time,
      // so an id is checked only if it stands on the same line as the text that introduces it.
      for (const std::string_view line : Split(source, "\n")) {
        // Without a quote there is no id to find. Lines that begin as comments are skipped because
        // their sample ids need not exist; a comment after code is still scanned.
        if (line.find('"') == std::string_view::npos || Trim(line).starts_with("//")) continue;
        // Expects the id in group 1 of the pattern, and counts each match whether or not its check
        // holds.
        const auto each = [&](const std::regex& pattern, auto check) {
          for (std::cregex_iterator match(line.data(), line.data() + line.size(), pattern), end; match != end;
               ++match, ++checked) {
            EXPECT_TRUE(check(match->str(1))) << entry.path() << ": " << match->str();
          }
        };
        each(picture, [this](const std::string& id) { return assets().FindPicture(id) != nullptr; });
        each(backdrop,
             [this](const std::string& id) { return assets().FindPicture("backdrops/" + id) != nullptr; });
        each(motif, [this](const std::string& id) {
          return assets().FindPicture("effects/motif/" + id) != nullptr;
        });
        // A clip must also have a length: one of length 0 counts as missing.
        each(clip, [this](const std::string& id) { return stage().layouts().LoadClip(id).length > 0; });
        const auto isSound = [this](const std::string& id) { return assets().Has("sounds/" + id + ".ogg"); };
        each(sound, isSound);
        each(stateSound, isSound);
        each(stateEffect, [this](const std::string& id) {
          return stage().layouts().Load("playback/effects").Template(id) != nullptr;
        });
        // Works in two steps, since one call can hold several ids: soundCall takes the whole
        // argument, with one level of inner parentheses, then literal finds each name in it. A
        // call that passes only a variable adds nothing to the count.
        for (std::cregex_iterator call(line.data(), line.data() + line.size(), soundCall), end; call != end;
             ++call) {
          // Needs a name of its own: the iterator below and its matches point into this string,
          // and a temporary would be gone before the loop ran.
          const std::string arguments = call->str(1);
          for (std::sregex_iterator match(arguments.begin(), arguments.end(), literal), none; match != none;
               ++match, ++checked) {
            EXPECT_TRUE(isSound(match->str(1))) << entry.path() << ": " << call->str();
          }
        }
      }
    }
  }
  // Guards the scan itself: if the patterns stopped matching or the folders held no sources, the
  // loops would pass without checking anything.
  EXPECT_GT(checked, 0);
}

// The battle scripts name their effects, motifs and sounds by id, and a missing one would only show as a
// blank or a silence in some hero's ultimate.
TEST_F(PackedAssets, EveryEffectMotifAndSoundOfTheBattleScriptsExists) {
  std::vector<HeroId> models(kAllHeroes.begin(), kAllHeroes.end());
  for (int boss = 0; boss < kBossCount; ++boss) models.push_back({kBossGroup, boss});
  for (const HeroId model : models) {
    const playback::RoleScript& script = playback::ScriptOf(model);
    // Adds the model to the message of any failure in this round, as the ids alone do not tell
    // whose script is wrong.
    SCOPED_TRACE(model.ToString());
    EXPECT_NE(assets().FindPicture(fmt::format("effects/motif/{}", script.tincture.motif)), nullptr)
        << script.tincture.motif;
    for (const battle::Action action :
         {battle::Action::Normal, battle::Action::Ultimate, battle::Action::Skill}) {
      const playback::ActionScript& shown = script[action];
      if (!shown.AudioC.empty()) {
        EXPECT_TRUE(assets().Has(fmt::format("sounds/{}.ogg", shown.AudioC))) << shown.AudioC;
      }
      // Gathers the effect on the attacked and those of the events, so that one loop can check
      // them; an empty look means no effect and is passed over.
      std::vector<std::string_view> looks{shown.AttackedEffect};
      for (const playback::EffectEvent& event : shown.events) looks.push_back(event.look);
      for (const std::string_view look : looks) {
        if (!look.empty()) {
          // Here an exception from Load is the sign of a missing effect, unlike the null template
          // that the source scan tests for.
          EXPECT_NO_THROW(stage().layouts().Load(fmt::format("playback/effects#{}", look))) << look;
        }
      }
    }
  }
}

// Counts the direct entries of the folder without descending. The number is exact, so adding or
// removing a served file means changing it here; the size is only an upper limit, in decimal
// megabytes.
TEST(ServedFiles, AreFortySixAndAtMostEightyMegabytes) {
  int files = 0;
  std::uintmax_t bytes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(InstallFolder() / "download/ABCs")) {
    ++files;
    bytes += entry.file_size();
  }
  EXPECT_EQ(files, 46);
  EXPECT_LE(bytes, 80'000'000);
}

}  // namespace
}  // namespace veyloran
