/*
 * Fills one side of a battle setup, either from the player's save or with opponents computed from
 * a mode's progress. Scaled or Boss first works out one fighter's attributes, and Seated then
 * copies that fighter into the occupied slots and writes the side's header, so changes meant for a
 * single fighter or for the header alone must come after it. EnInfor1 picks the mode's recipe from
 * the encounter's type. The awakening trial differs: it reads fighters already placed on the own
 * side, which must therefore be filled first. All results go into the caller's setup.
 */
#include "battle/sides.h"

#include "battle/arena.h"
#include "battle/rewards.h"
#include "record/main_data_save.h"
#include "record/tables/feature_tables.h"
#include "record/tables/hero_tables.h"

namespace veyloran::battle {
namespace {

using Team = std::array<std::optional<HeroId>, AllOELNum>;

/// Attack, defence and max HP: the attributes that grow with a mode's progress.
constexpr int kGrowingStats = 3;
using Growing = std::array<float, kGrowingStats>;

/// What a mode's enemies start from. They all share the attributes that are not named here.
struct EnemyTemplate {
  // Attack, defence and max HP at level number 0, in the order of the first three stored
  // attributes.
  Growing start;
  Growing growth;
  float speed;

  // Sets only the five attributes that do not grow; Scaled writes the three growing ones over this
  // result.
  Stats Common() const {
    Stats stats;
    stats[Stat::CritRate] = 5;
    stats[Stat::CritDamage] = 150;
    stats[Stat::Hit] = 100;
    stats[Stat::Dodge] = 20;
    stats[Stat::Speed] = speed;
    return stats;
  }
};

// Each row holds start, growth per level number, then speed. An adventure enemy at number 1 has
// attack 131 + 120 = 251, but base attack 131 + 120 / 5 = 155.
constexpr EnemyTemplate kAdventure{{131, 53, 788}, {120, 50, 350}, 50};
constexpr EnemyTemplate kMountain{{1520, 560, 3150}, {203, 103, 650}, 70};
constexpr EnemyTemplate kArena{{111, 44, 888}, {50, 20, 150}, 50};
constexpr EnemyTemplate kPagoda{{1920, 560, 4150}, {1200, 500, 3000}, 50};
constexpr EnemyTemplate kTrials{{1920, 560, 3150}, {1003, 203, 1003}, 50};
constexpr EnemyTemplate kCavern{{1920, 460, 3150}, {733, 333, 2540}, 60};
constexpr EnemyTemplate kCastle{{2020, 660, 4150}, {343, 193, 1240}, 60};
constexpr EnemyTemplate kChase{
    {FeatureTables::BattleC6_0[0], FeatureTables::BattleC6_0[1], FeatureTables::BattleC6_0[2]},
    FeatureTables::BattleC6_1,
    FeatureTables::BattleC6_0[Attribute::Speed]};

// One row for each peak, in slot order. The third hero of a row also gives the header its name and
// portrait.
constexpr std::array<std::array<HeroId, AllOELNum>, kPeaks> kPeakTeams{{
    {{{0, 0}, {0, 2}, {0, 3}, {0, 5}, {0, 6}}},
    {{{0, 5}, {1, 1}, {1, 2}, {0, 18}, {0, 2}}},
    {{{0, 10}, {1, 0}, {0, 20}, {0, 21}, {1, 4}}},
    {{{0, 20}, {0, 25}, {0, 4}, {1, 1}, {0, 0}}},
    {{{0, 9}, {1, 1}, {0, 21}, {1, 4}, {0, 6}}},
    {{{0, 2}, {0, 6}, {0, 11}, {1, 3}, {1, 2}}},
    {{{1, 1}, {0, 16}, {0, 4}, {0, 21}, {0, 0}}},
    {{{1, 0}, {0, 6}, {1, 3}, {0, 12}, {0, 13}}},
    {{{0, 15}, {0, 4}, {1, 2}, {0, 0}, {0, 19}}},
    {{{0, 5}, {0, 2}, {0, 8}, {1, 1}, {1, 0}}},
    {{{0, 19}, {0, 24}, {0, 16}, {1, 4}, {1, 2}}},
    {{{0, 14}, {1, 2}, {0, 9}, {1, 2}, {1, 5}}},
    {{{0, 18}, {1, 4}, {0, 7}, {1, 0}, {0, 5}}},
    {{{1, 3}, {0, 16}, {0, 13}, {0, 20}, {0, 7}}},
    {{{0, 15}, {0, 17}, {0, 22}, {0, 14}, {1, 4}}},
}};

/// An enemy at level number `n`; its base values get a fifth of the growth. Then both rise by `parts` in
/// `whole`.
FighterSetup Scaled(const EnemyTemplate& kind, int n, int parts = 0, int whole = 1) {
  FighterSetup fighter;
  fighter.base = fighter.current = kind.Common();
  // Multiplies before dividing, in double, so small fractions are not lost to integer division: 1
  // part in 5 turns 1000 into 1200, and 5 parts in 5 double it.
  const auto raised = [&](double value) { return value + parts * value / whole; };
  for (int i = 0; i < kGrowingStats; ++i) {
    const float grown = kind.growth[i] * static_cast<float>(n);
    fighter.current.values[i] = raised(kind.start[i] + grown);
    fighter.base.values[i] = raised(kind.start[i] + grown / 5);
  }
  // Taken after the raise, so the fighter starts at full HP. Callers that change max HP later must
  // set the HP themselves if it is to follow.
  fighter.hp = fighter.current[Stat::MaxHp];
  return fighter;
}

// A boss has separate figures for base and current instead of a growth, and `multiple` scales
// both. Crit, hit, dodge and speed are left unscaled.
FighterSetup Boss(const Growing& base, const Growing& current, float speed, int multiple) {
  // With no growth, Scaled puts `base` into both sets of attributes; the loop then multiplies one
  // and replaces the other.
  FighterSetup boss = Scaled({base, {}, speed}, 0);
  for (int i = 0; i < kGrowingStats; ++i) {
    boss.base.values[i] *= multiple;
    // Widened before the product, so that large HP values are not rounded to float precision.
    boss.current.values[i] = static_cast<double>(current[i]) * multiple;
  }
  // Scaled set the HP from the base figures, so it has to be taken again from the final max HP.
  boss.hp = boss.current[Stat::MaxHp];
  return boss;
}

/// Adds `points` to every attribute from crit rate to speed.
void Harden(FighterSetup& fighter, int points) {
  // The base value is assigned the raised current value, not raised by itself. This adds the same
  // points to both only because Scaled leaves them equal for these attributes.
  for (int i = kGrowingStats; i < kStoredAttributeCount; ++i)
    fighter.base.values[i] = fighter.current.values[i] += points;
}

/// The talent of an enemy whose `progress` has or has not reached each of three steps.
int TalentAt(int progress, std::array<int, 3> steps) {
  // The steps must ascend. upper_bound counts the steps at or below `progress`, so reaching a step
  // exactly is enough: with steps 50, 100 and 200, progress 99 gives talent 5 and 100 gives 11.
  constexpr std::array kTalents{1, 5, 11, 17};
  return kTalents[std::ranges::upper_bound(steps, progress) - steps.begin()];
}

int Marker(bool awakened) { return awakened ? 1 : -1; }

// The middle slot is the one Seated needs for the header; the other four stay empty.
Team OnlyRole(HeroId hero) {
  Team team;
  team[kMiddleSlot] = hero;
  return team;
}

Team AllRoleT(HeroId hero) { return {hero, hero, hero, hero, hero}; }

Team TeamOf(const std::array<HeroId, AllOELNum>& heroes) {
  Team team;
  std::ranges::copy(heroes, team.begin());
  return team;
}

/// Heroes of group 0, at these distances from hero `seed`.
Team Spaced(int seed, const std::array<int, AllOELNum>& distances) {
  Team team;
  // The remainder wraps past the end of the group, so a large seed still names an existing hero.
  for (int slot = 0; slot < AllOELNum; ++slot) team[slot] = HeroId{0, (seed + distances[slot]) % RoleNum[0]};
  return team;
}

/// Three, four, then five heroes that follow one another in the roster.
Team AdventureTeam(int checkpoint) {
  Team team;
  // Checkpoints 0 to 4 give three fighters, 5 to 9 give four, and 10 onwards five. Three is also
  // the least that fills the middle slot, which Seated requires.
  const int count = std::min(3 + checkpoint / 5, AllOELNum);
  for (int slot = 0; slot < count; ++slot) team[slot] = kAllHeroes[(checkpoint + slot) % kHeroCount];
  return team;
}

struct Looks {
  int talent, skin, level, awaken, frame;
};

/// Seats a team of equals under the name and portrait of its middle fighter.
void Seated(BattleSetup& setup, Side side, const Team& team, FighterSetup fighter, const Looks& looks) {
  // `fighter` is a copy of the caller's, so these looks do not leak back.
  fighter.talent = looks.talent;
  fighter.skin = looks.skin;
  fighter.level = looks.level;
  fighter.awaken = looks.awaken;
  fighter.suit = 0;
  for (Seat seat : SeatsOf(side)) {
    fighter.hero = team[seat.slot];
    // An empty slot is overwritten with a blank fighter, which removes whatever stood there
    // before.
    setup.fighters[seat] = fighter.hero ? fighter : FighterSetup{};
  }
  // Throws when the middle slot is empty, so every team passed in must fill it.
  const HeroId leader = team[kMiddleSlot].value();
  setup.OEInfor[side] = {looks.frame, leader, looks.level, std::string(HeroTables::HeroName(leader))};
}

/// One operation for each mode.
struct EnemyBuilder {
  // std::visit chooses the overload by the encounter's type, so a new mode needs its own operator
  // here before EnInfor1 compiles.
  BattleSetup& setup;
  const MainDataSave& data;

  void Place(const Team& team, const FighterSetup& fighter, const Looks& looks) const {
    Seated(setup, Side::Enemy, team, fighter, looks);
  }

  void operator()(mode::UnionBoss) const {
    constexpr std::array<const char*, kUnionBosses> kHeaderNames{"青焱", "紫焱", "蓝焱",
                                                                 "紫龙", "蓝龙", "火龙"};
    const int boss = data.UnionBossState;
    // Boss 3, for example, has four times the listed figures, hence 40,000,000 HP, with level 80
    // and talent 17.
    Place(OnlyRole({kBossGroup, boss}), Boss({1451, 223, 1'000'000}, {3121, 823, 10'000'000}, 60, boss + 1),
          {.talent = boss < 3 ? 11 : 17, .skin = 0, .level = 20 * boss + 20, .awaken = 0, .frame = boss + 2});
    // Must follow Place, which writes the hero's own name into the header.
    setup.OEInfor[Side::Enemy].name = kHeaderNames[boss];
  }

  void operator()(mode::WorldBoss) const {
    Place(OnlyRole({kBossGroup, kWorldBoss}), Boss({1123, 211, 2'000'000}, {6122, 1133, kWorldBossHp}, 50, 1),
          {.talent = 15, .skin = 0, .level = 200, .awaken = 0, .frame = 3});
  }

  void operator()(mode::Adventure) const {
    const int stage = data.AdvenCheckpoint;
    // The stage counts from 0, so one is added to give even the first stage a full step of growth.
    Place(AdventureTeam(stage), Scaled(kAdventure, stage + 1),
          {.talent = TalentAt(stage, {50, 100, 200}),
           .skin = stage / 100,
           .level = stage / 2 + 1,
           .awaken = Marker(stage >= 200),
           .frame = stage % 25});
  }

  void operator()(mode::Mountain) const {
    const int peak = data.TTSChallCheck, level = data.MainGrade + 1;
    // Growth follows the player's grade and the peak adds fifths on top: peak 4 doubles the three
    // growing attributes.
    FighterSetup fighter = Scaled(kMountain, level, peak + 1, 5);
    Harden(fighter, peak + 1);
    Place(TeamOf(kPeakTeams[peak]), fighter,
          {.talent = TalentAt(peak, {3, 6, 10}),
           .skin = 2,
           .level = level,
           .awaken = Marker(peak >= 10),
           .frame = peak});
    // Only the header's level rises. At grade 40 and peak 5 the fighters are level 41 while the
    // header shows 56.
    setup.OEInfor[Side::Enemy].level += 3 * peak;
  }

  void operator()(mode::Arena) const { EnemyInfor5_0(setup, Side::Enemy, data.PKNowRanking - 1); }

  void operator()(const mode::Chase& chase) const {
    const int quality = chase.fugitive.quality, level = 10 * chase.fugitive.grade;
    // Quality adds quarters, so quality 3 doubles the figures. FugitiveMaxHp repeats these
    // arguments, and the two must change together.
    FighterSetup fighter = Scaled(kChase, level, quality + 1, 4);
    // Replaces the full HP from Scaled with the HP the fugitive has left.
    fighter.hp = chase.fugitive.hp;
    Place(OnlyRole(chase.fugitive.look.hero), fighter,
          {.talent = TalentAt(quality, {1, 2, 3}),
           .skin = chase.fugitive.look.skin,
           .level = level,
           .awaken = Marker(quality == 3),
           .frame = quality + 10});
  }

  void operator()(mode::Pagoda) const {
    const int floor = data.PgdCheck;
    Place(Spaced(PagodaHero(floor).index, {0, 2, 4, 6, 8}), Scaled(kPagoda, floor + 1),
          {.talent = floor < RoleNum[0] ? 11 : 17,
           .skin = 1,
           .level = 3 * floor + 3,
           .awaken = -1,
           .frame = floor % 20});
    // The middle fighter is changed after seating, so the other four and the header keep the
    // common level: on floor 0 they show 3 and this one is level 4.
    FighterSetup& keeper = setup.fighters[{Side::Enemy, kMiddleSlot}];
    keeper.skin = 2;
    keeper.level += 1;
    keeper.awaken = 1;
  }

  void operator()(mode::Trial trial) const {
    const auto [kind, level] = trial;
    // Kind only shifts the team, not the attributes. Kind 1 at level 4 starts from hero 8, while
    // at level 0 all kinds start from hero 0.
    Place(Spaced(level * (kind + 1), {0, 3, 6, 9, 12}), Scaled(kTrials, level + 1),
          {.talent = TalentAt(level, {3, 6, 9}),
           .skin = 1,
           .level = 10 * level + 10,
           .awaken = 0,
           .frame = level + 5});
  }

  void operator()(mode::Cave place) const {
    const auto [group, cave] = place;
    // Growth numbers the caves straight through all groups, so the first cave of a group is one
    // step above the last of the group before.
    Place(Spaced(cave * (group + 1), {0, 11, 12, 13, 14}), Scaled(kCavern, kCavesPerGroup * group + cave + 1),
          {.talent = TalentAt(group, {3, 6, 9}),
           .skin = 1,
           .level = cave + 10 * group + 10,
           .awaken = 0,
           .frame = cave + 7});
  }

  void operator()(mode::Castle castle) const {
    const int floor = data.CastleCheckpoint;
    // The player's grade sets the growth and the floor adds fifths: floor 5 doubles the result.
    Place(OnlyRole(castle.monster.hero), Scaled(kCastle, data.MainGrade, floor, 5),
          {.talent = floor < 6 ? 11 : 17,
           .skin = castle.monster.skin,
           .level = 10 * floor,
           .awaken = Marker(floor == kTopCastleFloor),
           .frame = floor + 11});
  }

  /// Five of the hero, modelled on the player's fighter with the highest base attack.
  void operator()(mode::Awakening trial) const {
    const auto seats = SeatsOf(Side::Own);
    const auto baseAttack = [&](Seat seat) { return setup.fighters[seat].base[Stat::Attack]; };
    // On a tie the lowest slot wins. The copy also brings the attributes that the loop below does
    // not scale.
    FighterSetup copy = setup.fighters[std::ranges::max(seats, {}, baseAttack)];
    const double factor = data.AwakenSuppress[trial.hero] ? 0.75 : 1.5;
    for (int i = 0; i < kGrowingStats; ++i) {
      copy.base.values[i] *= factor;
      copy.current.values[i] *= factor;
    }
    // Scaled by the same factor as max HP, so the copy keeps its share of HP.
    copy.hp *= factor;
    const int stage = data.Hero(trial.hero).AwakeningCount() - 1;
    Place(AllRoleT(trial.hero), copy,
          {.talent = std::min(data.MainGrade / 9, 17),
           .skin = std::min(stage / 3, 2),
           .level = data.MainGrade,
           .awaken = stage,
           .frame = data.Frame});
    setup.OECSInfor[Side::Enemy] = setup.OECSInfor[Side::Own];
  }
};

// Base values come from the record's basics and current ones from its totals. Both are copied by
// position, so the stored attributes must keep the order of `Attribute`.
FighterSetup OwnAssignment2(HeroId hero, const CharacterData& record) {
  constexpr int kAwakeningsForMarker = 4;
  FighterSetup fighter;
  fighter.hero = hero;
  fighter.skin = record.InUeSkin;
  fighter.level = record.Grade;
  fighter.talent = record.Talent;
  fighter.awaken = Marker(record.AwakeningCount() >= kAwakeningsForMarker);
  fighter.suit = record.EquipmentSuit ? record.EquipmentSuit->Code() : -1;
  for (int i = 0; i < kStoredAttributeCount; ++i) {
    fighter.base.values[i] = record.AllBasicsAttribute[i];
    fighter.current.values[i] = record.Total(static_cast<Attribute>(i));
  }
  fighter.hp = fighter.current[Stat::MaxHp];
  return fighter;
}

}  // namespace

void OwnAssignment1(BattleSetup& setup, const Formation& formation, const MainDataSave& data) {
  setup.OEInfor[Side::Own] = {data.Frame, data.HeadPor, data.MainGrade, data.OwnName};
  setup.OECSInfor[Side::Own] = {formation.spirit.value_or(kNoSpirit), data.CeleStialSecret};
  for (Seat seat : SeatsOf(Side::Own)) {
    // Empty slots are skipped, not cleared, so a reused setup would keep its old fighters there.
    if (const auto hero = formation.heroes[seat.slot])
      setup.fighters[seat] = OwnAssignment2(*hero, data.Hero(*hero));
  }
}

void EnInfor1(BattleSetup& setup, const Encounter& encounter, const MainDataSave& data) {
  std::visit(EnemyBuilder{setup, data}, encounter);
}

void EnemyInfor5_0(BattleSetup& setup, Side side, int rank) {
  const int strength = ArenaStrength(rank), extra = strength / 200;
  // The HP stays `extra` below the max HP.
  FighterSetup fighter = Scaled(kArena, strength);
  // Replaces the base values from Scaled with half the current ones. The base must be computed
  // before `extra` goes into the current value: strength 1000 gives attack 50111 and extra 5, so
  // base 25060.5 and current 50116.
  for (int i = 0; i < kGrowingStats; ++i) {
    fighter.base.values[i] = fighter.current.values[i] * 0.5 + extra;
    fighter.current.values[i] += extra;
  }
  Harden(fighter, extra);
  Seated(setup, side, TeamOf(EnemyInfor5_4(strength)), fighter,
         {.talent = TalentAt(strength, {4000, 6000, 8000}),
          .skin = 2,
          .level = strength / 10 + 1,
          .awaken = strength / 1000,
          .frame = strength % 25});
  setup.OECSInfor[side] = {strength % kSpiritCount, Filled<4>(strength / 500)};
}

// Scaled leaves a fighter at full HP, so its HP is the max HP.
double FugitiveMaxHp(int quality, int grade) { return Scaled(kChase, 10 * grade, quality + 1, 4).hp; }

}  // namespace veyloran::battle
