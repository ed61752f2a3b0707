// The loop, the player's health and experience, and the card panel.
#include "minigame/rules/main_sg.h"

#include "platform/base/log.h"

namespace veyloran::minigame {
namespace {

/// After a longer frame the game drops the time rather than racing to catch up.
constexpr double kLongestFrame = 0.25;
/// Frame lengths are inexact; a step that is this nearly due is taken.
constexpr double kStepTolerance = 1e-3;

constexpr float kExperienceGrowth = 5;
/// Above this player level cards wait on the badge.
constexpr int kLastInterruptingGrade = 100;

}  // namespace

// The field and the controller draw from separate streams, so a draw by one does not shift the
// other's. The budget must be set before `OneStart`, since `LevelShow` only replaces one that is
// already at least 260.
MainSG::MainSG(MainDate& date, std::uint64_t seed) : data(date), field(Random(~seed).Bits()), RandN(seed) {
  EnemyNumShow();
  OneStart();
}

void MainSG::OneStart() {
  // A save with no health left opens on the death panel.
  OwnIsOver();
  arms.Arm1Show();
  arms.HoodTShow();
  ArmDateShow();
  LevelShow();
  RewardStartShow();
}

void MainSG::Advance(double seconds) {
  // The unused part of a step is carried to the next frame: 0.02 s is 1.2 steps, so one runs and
  // 0.2 stays. The cap adds at most 15 steps a frame.
  stepsDue_ += std::min(seconds, kLongestFrame) * kStepsASecond;
  for (; stepsDue_ >= 1 - kStepTolerance; stepsDue_ -= 1) Step();
  ReportSave(data.Flush());
}

void MainSG::ReportSave(const Result<>& saved) {
  if (saved) return;
  LogWarning("the mini-game was not saved: {}", saved.error());
  tips("存档写入失败");
}

void MainSG::Step() {
  ++field.now;
  TimeCD();
  EnemyShow();
  UpDownLTime();
  skills.Step();
  if (field.boss) field.boss->Attack(field, RandN);

  if (!paused()) {
    if (steering) {
      field.OldPosi = field.world;
      field.MoveWorld(field.world - *steering * data.PlayerSpeed);
    }
    field.enemies.remove_if([&](EnemyMove& enemy) {
      const bool dead = EnemyData2(enemy);
      if (dead) EnemyDShow(enemy);
      return dead;
    });
    if (field.boss && EnemyData2(*field.boss)) BossDShow();
  }
  // Asked again because a boss that dies above opens its reward panel, and then the field, the
  // weapons and the body must not step.
  if (!paused()) {
    field.Move();
    arms.Step();
    body_.Step();
  }
  field.Expire();
}

void MainSG::NeedStarT() {
  // Does nothing while a panel is open, so a caller has to close its own first.
  if (!paused()) ShowET = CountDD = field.now;
}

void MainSG::AllXMLUpdate() {
  data.UpateM0();
  data.UpateM1();
  data.UpateM2();
}

void MainSG::ClickArm(int weapon) {
  if (!data.Owns(weapon)) return;
  data.UseArm = weapon;
  arms.Arm1Show();
  data.UpateM0();
}

void MainSG::EnemyAttack() {
  data.NowBlood -= 1;
  field.happenings.push_back({Happening::Kind::PlayerHit, field.player()});
  OwnIsOver();
  data.UpateM0();
}

void MainSG::OwnIsOver() {
  if (data.NowBlood > 0) return;
  NeedSuspend();
  deathPanel_ = true;
}

void MainSG::Resur() {
  data.NowBlood = data.MaxBlood;
  ResurOver();
  data.UpateM0();
}

void MainSG::GameOver() {
  data.OneGame();
  cardPanel_ = false;
  if (bossFight_) BossInforClose();
  OneStart();
  ResurOver();
  AllXMLUpdate();
}

void MainSG::ResurOver() {
  ResurOver3();
  deathPanel_ = false;
  NeedStarT();
  skills.EndCooldowns();
}

void MainSG::ResurOver3() {
  field.Clear();
  TimeIL1();
}

void MainSG::ReceiveEX(float experience) {
  data.NowEX += data.EXSpeed[kGemBonus] + experience;
  // `MaxEX` grows with each level: 20 towards 5 leaves 15 towards 10, then 5 towards 15, so two
  // levels and two cards are earned. While the level lets cards interrupt, each pass draws them
  // anew and the last draw stays.
  for (int passes = static_cast<int>(data.NowEX / data.MaxEX); passes > 0 && data.NowEX >= data.MaxEX;
       --passes) {
    ++data.Grade;
    data.NowEX -= data.MaxEX;
    data.MaxEX += kExperienceGrowth;
    ++data.GradeNum;
    field.happenings.push_back({Happening::Kind::LevelUp, field.player()});
    RewardStartShow();
  }
  data.UpateM1();
}

void MainSG::RewardStartShow() {
  if (data.Grade <= kLastInterruptingGrade) RewardInforShow();
}

void MainSG::RewardInforShow() {
  if (data.GradeNum <= 0) return;
  NeedSuspend();
  // The selection is an index into the old cards and must not pick one of the new.
  ReceiveR.reset();
  rewards_.SwitchRward();
  cardPanel_ = true;
  IsADShow = false;
}

void MainSG::RewardSwitch0() {
  if (!ReceiveR) return tips("请先选择一个奖励");
  const Card& card = cards()[*ReceiveR];
  rewards_.RewardSwitch0(card);
  // A step of 0 marks a speed card that lost its chance when it was drawn; it is used up all the
  // same.
  if (card.type == Card::Type::Buff && card.kind == kMoreSpeed && card.step == 0) tips("自身加速失败");
  if (card.type == Card::Type::Weapon && card.kind == kBlades) arms.Arm1Show();
  arms.HoodTShow();
  // Last, because closing may draw the next cards over the one that `card` refers to.
  RewardInforClose();
}

void MainSG::RewardInforClose() {
  ReceiveR.reset();
  --data.GradeNum;
  cardPanel_ = false;
  RewardStartShow();
  // Another pending card has reopened the panel, so play and the saves wait until that one is
  // taken.
  if (cardPanel_) return;
  NeedStarT();
  AllXMLUpdate();
}

}  // namespace veyloran::minigame
