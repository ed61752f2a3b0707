/*
 * Checks that a fought battle can be printed as text, read back and replayed to the same end.
 * AllInformation prints a record, NeedInfor reads one for a given line-up, and Replay turns it
 * into steps plus a disagreement that is empty when the record and the rules match. Seeded random
 * battles go through that whole path. The hand-written Duel record is then altered piece by piece:
 * a bad shape must fail in NeedInfor, a wrong outcome in Replay. The last tests feed in damaged or
 * invented text, and whatever is accepted must replay within bounds.
 */
#include <gmock/gmock.h>

#include <set>

#include "battle/battle.h"
#include "battle/fight.h"
#include "battle/record_text.h"
#include "battle/sides.h"
#include "platform/base/text.h"
#include "record/new_player.h"
#include "support/battle_setups.h"

namespace veyloran::battle {
namespace {

using testing::HasSubstr;

/// A player anywhere in the game, with a team about as strong as the opponent.
BattleResult RandomBattle(Random& random) {
  MainDataSave data = NewPlayer();
  data.MainGrade = random.Next(kTopPlayerLevel);
  data.UnionBossState = random.Next(kUnionBosses);
  data.AdvenCheckpoint = random.Next(kAdventureStages);
  data.TTSChallCheck = random.Next(kPeaks);
  data.PKNowRanking = random.Next(2, kUnranked + 1);
  data.PgdCheck = random.Next(52);
  data.ExperCheckpoint[0] = random.Next(kTrialLevels);
  data.CaveCheck1 = random.Next(kCaveGroups);
  data.CastleCheckpoint = random.Next(1, kTopCastleFloor + 1);
  for (int& level : data.CeleStialSecret) level = random.Next(30);

  auto roster = kAllHeroes;
  random.Shuffle(roster);
  Formation formation;
  for (int slot = 0; slot < kFormationSize; ++slot) {
    if (slot == kMiddleSlot || random.Next(8) > 0) formation.heroes[slot] = roster[slot];
  }
  if (const int spirit = random.Next(-1, kSpiritCount); spirit >= 0) formation.spirit = spirit;
  // NextEncounter may offer nothing for a line-up with this save, so line-ups are drawn until one
  // yields an opponent.
  std::optional<Encounter> encounter;
  while (!encounter)
    encounter = NextEncounter(static_cast<LineUp>(random.Next(kLineUpCount)), formation, data);

  BattleSetup preview;
  EnInfor1(preview, *encounter, data);
  // Own stats are scaled from the enemy middle fighter's attack. The floor of 100 keeps them from
  // shrinking to nothing: there a hero still gets 20 to 120 attack and 200 to 1200 hp.
  const double attack = std::max(100.0, preview.fighters[{Side::Enemy, kMiddleSlot}].current[Stat::Attack]);
  for (HeroId hero : std::span(roster).first(kFormationSize)) {
    CharacterData& record = AddPlainHero(data, hero);
    record.Talent = random.Next(kTopTalent + 1);
    if (random.Next(8) > 0) record.EquipmentSuit = EquipmentId::FromCode(random.Next(80));
    for (double& bonus : record.AllBonusAttribute) bonus = random.Range(0, 30);
    record.AllBasicsAttribute[Attribute::Attack] = attack * random.Range(0.2f, 1.2f);
    record.AllBasicsAttribute[Attribute::Defence] = attack * random.Range(0, 0.4f);
    record.AllBasicsAttribute[Attribute::Hp] = attack * random.Range(2, 12);
  }
  // The fixed date leaves the seed as the one thing that varies. The battle must be accepted,
  // since the result is dereferenced at once.
  return *ReceiveBattle({*encounter, formation}, data, random, DateTime(2027, 6, 9));
}

/// What the playback relies on: only the standing act, and each fall and rise is shown exactly once.
void ExpectWatchable(const BattleRecord& record, const std::vector<Step>& steps) {
  PerSeat<bool> shown;
  for (Seat seat : kSeats) shown[seat] = record.setup.fighters[seat].hero.has_value();
  for (const Step& step : steps) {
    SCOPED_TRACE(fmt::format("step {}", &step - steps.data()));
    if (step.kind == StepKind::Turn) {
      ASSERT_TRUE(shown[step.turn.actor]);
    }
    for (const Cue& cue : step.cues) {
      const Seat on = std::visit([](const auto& any) { return any.on; }, cue);
      const bool rises = std::holds_alternative<Revival>(cue);
      if (!rises && !std::holds_alternative<Death>(cue)) continue;
      // A revival needs a seat that is down and a death one that is standing, so a second fall
      // with no rise between fails here.
      ASSERT_NE(shown[on], rises);
      shown[on] = rises;
    }
    for (const Vitals& vitals : step.after.values) {
      ASSERT_TRUE(vitals.hp >= 0 && vitals.hp <= vitals.maxHp + 1e-6 && vitals.energy >= 0 &&
                  vitals.energy <= 100);
    }
  }
  // The last step must match the recorded end hp exactly, with no tolerance, and a fighter stands
  // just when that hp is above zero. At least one step is required.
  for (Seat seat : kSeats) {
    EXPECT_EQ(steps.back().after[seat].hp, record.totals.SaveEndBlood[seat]);
    EXPECT_EQ(shown[seat], record.totals.SaveEndBlood[seat] > 0);
  }
}

/// A record that was read may disagree with the rules, but its replay stays within the battlefield.
void ExpectReplaysSafely(const BattleRecord& record, LineUp lineUp, std::string_view text) {
  // A disagreement is ignored here; what counts is that each target seat has a hero and that hp
  // stays finite.
  for (const Step& step : Replay(record, lineUp).steps) {
    for (Seat target : step.turn.targets) ASSERT_TRUE(record.setup.fighters[target].hero) << text;
    for (const Vitals& vitals : step.after.values) ASSERT_TRUE(std::isfinite(vitals.hp)) << text;
  }
}

TEST(BattleReplay, RandomBattlesPrintParseAndReplayBitForBit) {
  std::set<std::pair<HeroId, Action>> actions;
  std::set<int> suits, talents, spirits;
  std::set<LineUp> lineUps;
  // An ASSERT in ExpectWatchable returns from that helper alone, so HasFailure is what ends the
  // loop at the first bad seed.
  for (int seed = 0; seed < 600 && !HasFailure(); ++seed) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    Random random(seed);
    const BattleResult result = RandomBattle(random);
    const auto parsed = NeedInfor(AllInformation(result.SendInfor), result.lineUp);
    ASSERT_TRUE(parsed) << parsed.error();
    ASSERT_TRUE(*parsed == result.SendInfor);
    const Replayed replayed = Replay(*parsed, result.lineUp);
    ASSERT_EQ(replayed.disagreement, "") << "at step " << replayed.steps.size();
    ExpectWatchable(*parsed, replayed.steps);

    lineUps.insert(result.lineUp);
    spirits.insert(parsed->setup.OECSInfor[Side::Own].spirit);
    for (const Step& step : replayed.steps) {
      if (step.kind != StepKind::Turn || step.turn.kind != TurnKind::Own) continue;
      const FighterSetup& actor = parsed->setup.fighters[step.turn.actor];
      actions.emplace(*actor.hero, step.turn.action);
      // Codes 0 to 79 fold into 16 remainders. The 17 expected below also needs a negative value,
      // whose remainder stays negative: -1 % 16 is -1.
      suits.insert(actor.suit % 16);
      talents.insert(actor.talent);
    }
  }
  // Exact counts keep the random battles from passing while they miss cases. A new hero, action,
  // suit or line-up changes them, and so may a different order of random draws.
  EXPECT_EQ(std::ssize(actions), 3 * kHeroCount + 2 * kBossCount);
  EXPECT_EQ(suits.size(), 17u);
  EXPECT_EQ(talents.size(), 19u);
  EXPECT_EQ(spirits.size(), 4u);
  EXPECT_EQ(lineUps.size(), 11u);
}

/// Hero 0_19 misses in round 1, is hit, and in round 2 kills with a crit. Neither has start bonuses that
/// matter.
std::string Duel() {
  // Five parts are joined by '@'. The second, 2,7*2, lists who acts: seats 2 and 7 in round 1,
  // then seat 2 in round 2, where 7 is the other side's middle slot, 5 + 2. The outcome lists
  // after it split rounds by '*' in the same way. The sums fit: 1500.5 hp less the 100 taken
  // leaves 1400.5, and the 1400 dealt uses up 1.4e3.
  const std::string stats =
      "0_0_1000,200,1500.5,50,150,0,0,0,100,20,0,0,0,60_0_0*0_0_300,0,1.4e3,0,150,0,0,0,100,20,0,0,0,50_0_0";
  return "3_0_5_12_名字^-1_0_4_1_彩蝶枪灵^0^2$2027/06/09 10:00:00"
         "!-1*-1*0_19*-1*-1^-1*-1*0_4*-1*-1$0,0,1,0,0*0,0,2,0,0$0,0,12,0,0*0,0,1,0,0$0,0,0,0,0*0,0,0,0,0"
         "$0,0,-1,0,0*0,0,7,0,0$0,0,-1,0,0*0,0,0,0,0$-1,1,2,3,4*-1,0,0,0,0"
         "@2,7*2@0,0*0$1_2&0_2^1_2$0,1*1$0,0*1$-1*0"
         "@0,0,1400,0,0*0,0,100,0,0^0,0,0,0,0*0,0,0,0,0^0,0,1400.5,0,0*0,0,0,0,0@" +
         stats + "$" + stats + "$0,0,1500.5,0,0*0,0,1400,0,0";
}

// Fails when `from` is absent, so a table row cannot test the unchanged duel by mistake. Every
// occurrence is replaced: "1.4e3" changes in both copies of the stats, while the separators in
// "$0,1*1$" pin that edit to one place.
std::string Edited(std::string_view from, std::string_view to) {
  EXPECT_THAT(Duel(), HasSubstr(std::string(from)));
  return ReplaceAll(Duel(), from, to);
}

TEST(BattleReplay, AHandWrittenRecordGivesItsSteps) {
  const auto record = NeedInfor(Duel(), LineUp::Chase);
  ASSERT_TRUE(record) << record.error();
  EXPECT_THAT(AllInformation(*record), testing::StartsWith(Duel().substr(0, Duel().rfind('@'))));
  EXPECT_EQ(OwnFormation(record->setup).ToString(), "-1*-1*0_19*-1*-1*-1");

  const auto [steps, disagreement] = Replay(*record, LineUp::Chase);
  EXPECT_EQ(disagreement, "");
  std::vector<StepKind> kinds;
  for (const Step& step : steps) kinds.push_back(step.kind);
  using K = StepKind;
  // The kill gets a step of its own after the turn that caused it, and the round still ends
  // afterwards.
  ASSERT_THAT(kinds, testing::ElementsAre(K::Opening, K::Turn, K::Turn, K::RoundEnd, K::RoundStart, K::Turn,
                                          K::Deaths, K::RoundEnd));
  EXPECT_EQ(std::get<AttributeMark>(steps[0].cues.at(0)).stat, Stat::Speed);
  EXPECT_EQ(std::get<HitNumber>(steps[1].cues.at(0)).type, NumberType::Miss);
  const auto crit = std::get<HitNumber>(steps[5].cues.at(0));
  EXPECT_EQ(crit.type, NumberType::Crit);
  EXPECT_EQ(crit.value, 1400);
  EXPECT_EQ(crit.segments, Action::Normal);
  EXPECT_EQ(steps[5].round, 2);
  EXPECT_EQ(steps[5].after[crit.source].energy, 80);
  EXPECT_EQ(steps[6].cause, K::Turn);
}

TEST(BattleReplay, StopsBeforeTheStepThatDisagrees) {
  struct Case {
    const char *from, *to, *reason;
    std::size_t steps;
  };
  // The count is of steps replayed before the disagreement. Cutting "0,1*1" to "0*1" leaves
  // nothing for the second turn of round 1, so the opening and the first turn remain, 2 steps.
  // Without the crit the enemy survives, and round 2 asks for more than the streams hold after 6.
  // Lowering 60 to 1, below the other fighter's 50, changes who goes first.
  const Case cases[] = {
      {"@2,7*2@", "@2,2*2@", "round 1: another fighter", 2},
      {"$0,1*1$", "$0*1$", "round 1: a stream has run out", 2},
      {"$-1*0@", "$1*0@", "round 1: outcomes are left over", 4},
      {"&0_2^", "&0_3^", "round 1: a target is not there", 2},
      {"$0,0*1$", "$0,0*0$", "round 2: a stream has run out", 6},
      {"^0^2$", "^1^2$", "another result", 8},
      {"0_0_1000,200,1500.5,50,150,0,0,0,100,20,0,0,0,60", "0_0_1000,200,1500.5,50,150,0,0,0,100,20,0,0,0,1",
       "round 1: another", 1},
  };
  for (const Case& test : cases) {
    const auto record = NeedInfor(Edited(test.from, test.to), LineUp::Chase);
    ASSERT_TRUE(record) << record.error();
    const Replayed replayed = Replay(*record, LineUp::Chase);
    EXPECT_THAT(replayed.disagreement, HasSubstr(test.reason));
    EXPECT_EQ(replayed.steps.size(), test.steps) << test.reason;
  }
}

TEST(BattleRecordText, RefusesWhatIsMalformed) {
  // These fail while being read, before any replay. Target 0_3 in the table above parses and fails
  // later as an empty seat, but 0_5 and seat 10 lie outside two sides of five slots. Rounds must
  // agree as well: "@2,7*2*2@" adds a third to one list alone.
  const std::pair<const char*, const char*> edits[] = {
      {"@2,7*2@", "@"},
      {"^0^2$", "^2^2$"},
      {"^0^2$", "^0^3$"},
      {"0_19", "0_26"},
      {"*0_4*", "*2_0*"},
      {"$0,0,1,0,0*", "$0,0,3,0,0*"},
      {"$-1,1,2", "$3,1,2"},
      {"1.4e3", "inf"},
      {"$0,0,0,0,0*0,0,0,0,0$", "$0,0,19,0,0*0,0,0,0,0$"},
      {"1.4e3", "0"},
      {"@2,7*2@", "@2,10*2@"},
      {",60_", ",60,0,0,0,0,0,0,0,0,0,0_"},
      {"@2,7*2@", "@2,7*2*2@"},
      {"@0,0*0$", "@0,3*0$"},
      {"&0_2^", "&0_5^"},
      {"&0_2^", "&0_2,2^"},
      {"$0,1*1$", "$0,2*1$"},
      {"$0,1*1$", "$0,-1*1$"},
      {"$0,0,12,0,0*", "$0,0,12,0*"},
  };
  for (const auto& [from, to] : edits) EXPECT_FALSE(NeedInfor(Edited(from, to), LineUp::Chase)) << to;
  for (const char* text : {"", "-1", "undefined", "@@@@"})
    EXPECT_FALSE(NeedInfor(text, LineUp::Arena)) << text;
  // The hero code refused for the chase above is accepted here, so what is valid depends on the
  // line-up passed in.
  EXPECT_TRUE(NeedInfor(Edited("*0_4*", "*2_0*"), LineUp::UnionBoss));
}

TEST(BattleRecordText, MutatedRecordsAreRefusedOrReplaySafely) {
  constexpr std::string_view kSeparators = "@!^$*_,&";
  const char* const numbers[] = {"0",     "1",      "2",      "4",          "9",           "-1",  "-3",
                                 "1e308", "-1e308", "1e-320", "2147483647", "-2147483648", "nan", ""};
  Random random(5);
  int accepted = 0;
  for (int rotation = 0; rotation < kHeroCount; ++rotation) {
    const std::string sound = AllInformation(Fight(EvenMatch(rotation), LineUp::Arena, random));
    for (int attempt = 0; attempt < 40; ++attempt) {
      std::string text = sound;
      for (int edits = random.Next(1, 4); edits > 0 && !text.empty(); --edits) {
        const std::size_t at = random.Next(std::ssize(text));
        // With no separator at or before `at`, find_last_of returns npos, and npos + 1 wraps to 0,
        // the start of the text. In the last field find_first_of returns npos, and replace cuts
        // the oversized count to what is left.
        const std::size_t field = text.find_last_of(kSeparators, at) + 1;
        switch (random.Next(8)) {
          case 0:
            text[at] = static_cast<char>(random.Next(256));
            break;
          case 1:
            text[at] = kSeparators[random.Next(kSeparators.size())];
            break;
          case 2:
            text.erase(at, random.Next(200));
            break;
          default:
            text.replace(field, text.find_first_of(kSeparators, field) - field,
                         numbers[random.Next(std::ssize(numbers))]);
        }
      }
      const auto record = NeedInfor(text, LineUp::Arena);
      if (!record) continue;
      ++accepted;
      ExpectReplaysSafely(*record, LineUp::Arena, text);
    }
  }
  // Without this floor the test would pass even if every damaged text were refused and nothing
  // were replayed.
  EXPECT_GT(accepted, 100);
}

/// Text of the record's shape at random: separators nested as a record nests them, around numbers and stray
/// bytes, so that the reader gets past its first checks and into every part.
std::string ShapedNoise(Random& random, int& budget, int depth = 0) {
  constexpr std::string_view kNesting = "@!$^*&_,";
  const char* const leaves[] = {"0",   "1",   "2",  "5",           "9", "-1", "-3",
                                "1.5", "1e3", "-0", "99999999999", "x", ""};
  --budget;
  if (depth == std::ssize(kNesting) || budget <= 0 || random.Next(4) == 0) {
    if (random.Next(10) > 0) return leaves[random.Next(std::ssize(leaves))];
    std::string bytes(random.Next(1, 4), ' ');
    for (char& byte : bytes) byte = static_cast<char>(random.Next(128, 256));
    return bytes;
  }
  std::string text = ShapedNoise(random, budget, depth + 1);
  for (int pieces = random.Next(8); pieces > 0 && budget > 0; --pieces) {
    text += kNesting[random.Next(3) == 0 ? random.Next(depth, std::ssize(kNesting)) : depth];
    text += ShapedNoise(random, budget, depth + 1);
  }
  return text;
}

TEST(BattleRecordText, ArbitraryTextIsRefusedOrReplaysSafely) {
  Random random(11);
  for (int attempt = 0; attempt < 3000; ++attempt) {
    int budget = 400;
    // Depth 2 starts at '$', because the '!' and the four '@' are placed by hand. Each text
    // therefore has the same five parts as Duel.
    std::string text = ShapedNoise(random, budget, 2) + '!' + ShapedNoise(random, budget, 2);
    for (int part = 1; part < 5; ++part) text += '@' + ShapedNoise(random, budget, 2);
    for (LineUp lineUp : {LineUp::Arena, LineUp::WorldBoss}) {
      if (const auto record = NeedInfor(text, lineUp)) ExpectReplaysSafely(*record, lineUp, text);
    }
  }
}

}  // namespace
}  // namespace veyloran::battle
