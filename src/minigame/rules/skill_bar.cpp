#include "minigame/rules/skill_bar.h"

namespace veyloran::minigame {
namespace {

constexpr float kBellBaseSize = 0.3F;

}  // namespace

void SkillBar::Use(int skill) {
  if (SecondsLeft(skill) > 0) return;
  const Row& row = game_.Sill[skill];
  field_.happenings.push_back({Happening::Kind::SkillUsed, field_.player(), 0, skill});
  if (skill == kBell)
    PlayerSkill0(row);
  else if (skill == kGust)
    PlayerSkill1(row);
  else
    PlayerSkill2(row);
  cooldowns_[skill].Times = static_cast<int>(row[kCooldown]);
}

void SkillBar::PlayerSkill0(const Row& row) {
  // The effect is scaled by the size against its base, and the area inside it by the size again, so the
  // area's reach goes with the square of the size.
  const float grown = row[kSize] / kBellBaseSize;
  field_.shots.push_back({ShotKind::SkillPTrigger0, field_.player(), row[kPower], grown * grown});
}

void SkillBar::PlayerSkill1(const Row& row) {
  field_.shots.push_back({ShotKind::SkillPTrigger1, field_.player(), row[kPower], row[kSize]});
}

void SkillBar::PlayerSkill2(const Row& row) {
  field_.happenings.push_back({Happening::Kind::Dashed, field_.player()});
  field_.MoveWorld(
      GetEndPointByTrigonometric(angle_360(field_.OldPosi, field_.world), field_.world, row[kSize]));
  field_.happenings.push_back({Happening::Kind::Dashed, field_.player()});
}

void SkillBar::Step() {
  for (LeadTime2& cooldown : cooldowns_) {
    if (cooldown.Times <= 0 || field_.now < cooldown.DT) continue;
    --cooldown.Times;
    cooldown.DT = field_.now + kStepsASecond;
  }
}

void SkillBar::EndCooldowns() {
  for (LeadTime2& cooldown : cooldowns_) cooldown.Times = 0;
}

}  // namespace veyloran::minigame
