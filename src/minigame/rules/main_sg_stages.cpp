// Stages, their enemies, the zones and the boss fight.
#include "minigame/rules/main_sg.h"
#include "platform/base/text.h"

namespace veyloran::minigame {
namespace {

/// Where enemies come from, in tenths of a field unit; the upper bounds are left out.
struct SpawnBox {
  int fromX, toX, fromY, toY;
  Vec2 signs;
};
constexpr std::array<SpawnBox, 4> EnemySP{{
    {138, 155, 120, 130, {-1, 1}},
    {138, 155, 120, 130, {1, 1}},
    {150, 165, 85, 102, {-1, -1}},
    {155, 173, 85, 110, {1, -1}},
}};

constexpr Tick kSpawnGap = Steps(0.4F);
constexpr int kEliteOdds = 30;
/// A budget this large is worked out again whenever a stage is applied.
constexpr int kLargeBudget = 260;
constexpr float kTopEnemySpeed = 2;
constexpr int kStagesAnAdvance = 3;
constexpr int kStagesABoss = 20;
constexpr float kHealthABoss = 5000;

int BudgetOf(int stage) { return stage * 2 + 130; }
// At stage 10 a plain enemy has 10 health and an elite 50.
int HealthOf(int stage, bool elite) { return elite ? stage * 4 + 10 : stage; }

}  // namespace

void MainSG::TimeCD() {
  if (field.now < CountDD) return;
  CountDD = field.now + kStepsASecond;
  if (--CountDI > 0) return;
  CountDI = MaxCD;
  ChangeStage(1);
}

void MainSG::ChangeStage(int by) {
  data.Level += by;
  EnemyNumShow();
  // Must come before the save is asked for: a retreat from stage 1 leaves 0 here, and `LevelShow`
  // lifts it back to 1.
  LevelShow();
  data.UpateM0();
}

void MainSG::EnemyNumShow() {
  NowEnemyNum = 0;
  MaxEnemyNum = BudgetOf(data.Level);
}

void MainSG::LevelShow() {
  data.Level = std::max(data.Level, 1);
  if (MaxEnemyNum >= kLargeBudget) MaxEnemyNum = BudgetOf(data.Level);
  // Rises from 0.5 at stage 1 to the top speed of 2 at stage 16.
  EnemySpeed = std::min(0.5F + 0.1F * (data.Level - 1), kTopEnemySpeed);
}

void MainSG::EnemyShow() {
  if (NowEnemyNum >= MaxEnemyNum || field.now < ShowET) return;
  ShowET = field.now + kSpawnGap;
  const SpawnBox& box = EnemySP[RandN.Next(static_cast<int>(EnemySP.size()))];
  const bool elite = RandN.Next(kEliteOdds) == 1;
  // The braces make x drawn before y, which a repeatable run depends on. In the first box 140 and
  // 125 become (-14, 12.5).
  const Vec2 tenths{RandN.Next(box.fromX, box.toX), RandN.Next(box.fromY, box.toY)};
  EnemyMove& enemy = field.enemies.emplace_back(field.foeContacts, tenths / 10.F * box.signs,
                                                HealthOf(data.Level, elite), elite);
  enemy.Speed = EnemySpeed;
  enemy.look = NowEPicture();
  ++NowEnemyNum;
}

bool MainSG::EnemyData2(Foe& foe) {
  float damage = 0;
  for (HitEffectT& hit : foe.hits) {
    // A hit waits out its effect and takes health only in the step its age reaches `kLength`. Hits
    // that end together are reported as one sum.
    if (++hit.age < HitEffectT::kLength) continue;
    foe.Blood -= hit.Hurt;
    damage += hit.Hurt;
  }
  if (std::erase_if(foe.hits, [](const HitEffectT& hit) { return hit.age >= HitEffectT::kLength; }) == 0)
    return false;
  field.happenings.push_back({Happening::Kind::FoeHit, foe.position(), damage});
  if (foe.Blood > 0) return false;
  field.happenings.push_back({Happening::Kind::FoeKilled, foe.position()});
  return true;
}

void MainSG::EnemyDShow(const EnemyMove& enemy) {
  --NowEnemyNum;
  EXMove& gem = field.gems.emplace_back(field.gemContacts, enemy.position(), field.now);
  // `Hurt` carries the gem's experience, which is the enemy's full health: 50 for an elite of
  // stage 10.
  gem.Hurt = enemy.MaxBlood;
  gem.Speed = data.EXSpeed[kGemSpeed];
  gem.elite = enemy.elite;
}

void MainSG::TimeIL0(ObjectKind zone) {
  NeedType = zone;
  TimeIL = MaxTimeIL;
}

void MainSG::UpDownLTime() {
  if (!TimeIL || field.now < LeadTD) return;
  LeadTD = field.now + kStepsASecond;
  // `LeadTD` is not set when a zone is entered, so the first second may be cut short: 10 can
  // become 9 in the very next step. Only exactly 0 acts, so a gate that refused does not ask again
  // until the zone is entered anew.
  if (--*TimeIL != 0) return;
  if (NeedType == ObjectKind::BossGate) {
    BossInforShow();
  } else if (NeedType == ObjectKind::BossExit) {
    // The count runs on while the reward panel is shown, and must not throw the reward away.
    if (!bossReward_) BossInforClose();
  } else {
    TimeIL = MaxTimeIL;
    ChangeStage(NeedType == ObjectKind::AdvanceZone ? kStagesAnAdvance : -1);
  }
}

int MainSG::BossStage() const { return (data.BossLevel + 1) * kStagesABoss; }

void MainSG::BossInforShow() {
  if (data.Level < BossStage()) return tips(fmt::format("需要到达: {}关", BossStage()));
  NeedSuspend();
  bossFight_ = true;
  field.LayZones(true);
  field.boss.emplace(field, static_cast<BossKind>(data.BossLevel % kBossKinds),
                     (data.BossLevel + 1) * kHealthABoss, RandN.Bits());
  // A full budget keeps ordinary enemies out even when a closing card panel calls `NeedStarT`.
  NowEnemyNum = MaxEnemyNum = 1;
  ResurOver3();
}

void MainSG::BossDShow() {
  NowEnemyNum = 0;
  NeedSuspend();
  const auto beaten = static_cast<float>(data.BossLevel + 1);
  // The first boss gives 20 health, 5 weapon damage and 2 bell damage, the second twice that.
  // `MaxBlood` has to be read before the boss is destroyed below.
  bossReward_ = {field.boss->MaxBlood, 20 * beaten, 5 * beaten, 2 * beaten};
  field.boss.reset();
}

void MainSG::BossInforDe() {
  if (!bossReward_) return;
  const BossReward reward = *bossReward_;
  ++data.BossLevel;
  ++data.Awaken;
  data.NowBlood += reward.health;
  data.MaxBlood += reward.health;
  data.Sill[kBell][kPower] += reward.bellDamage;
  // Damage above 0 is what makes a weapon owned, so adding it to every row would hand out the
  // weapons still to be won.
  for (int weapon = 0; weapon < kWeaponCount; ++weapon)
    if (data.Owns(weapon)) data.Arm[weapon][kDamage] += reward.weaponDamage;
  arms.Arm1Show();
  // Last, so that a healing card among those it draws knows the new health.
  ReceiveEX(reward.experience);
  // If the experience has opened the card panel, `NeedStarT` does nothing in here, and play goes
  // on when the last card offered is taken.
  BossInforClose();
  AllXMLUpdate();
}

void MainSG::BossInforClose() {
  bossFight_ = false;
  // `NeedStarT` below takes a reward on offer for a pause, so it has to go first.
  bossReward_.reset();
  field.LayZones(false);
  field.boss.reset();
  ResurOver3();
  NeedStarT();
  EnemyNumShow();
}

}  // namespace veyloran::minigame
