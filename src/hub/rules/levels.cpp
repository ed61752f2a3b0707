/*
 * Moves levels up along an experience curve and turns VIP levels into allowances. Heroes, the
 * player and the VIP level share one climbing routine and differ only in the curve and the top
 * level. It returns the new progress and stores nothing, so the caller writes it back and, for a
 * VIP level, passes both levels to `VipGradeState`.
 */
#include "hub/rules/levels.h"

#include <algorithm>
#include <limits>

#include "record/local_data.h"

namespace veyloran {
namespace {

LevelProgress Climb(LevelProgress from, std::int64_t gain, int topLevel, int (*need)(int level)) {
  if (from.level >= topLevel) return from;
  int level = from.level;
  // Summed in 64 bits, so a large gain cannot overflow. From level 0 with 500, a gain of 3000 pays
  // 1000 and 2000 and ends at level 2 with 500.
  std::int64_t experience = from.experience + gain;
  while (level < topLevel && experience >= need(level)) experience -= need(level++);
  using Limits = std::numeric_limits<int>;
  return {level, static_cast<int>(std::clamp<std::int64_t>(experience, Limits::min(), Limits::max()))};
}

}  // namespace

LevelProgress AfterExperience(LevelProgress from, std::int64_t gain, int topLevel) {
  return Climb(from, gain, topLevel, PNeedEX);
}

LevelProgress AfterVipExperience(LevelProgress from, std::int64_t gain) {
  return Climb(from, gain, kTopVip, [](int level) { return LocalData::VipNeedEX.at(level); });
}

VipPrivileges VipPrivileges::Of(int vipLevel) {
  using enum VipPrivilege;
  constexpr int kBaseCastlePurchases = 30;
  constexpr int kBaseMountainResets = 1;
  const auto row = [&](VipPrivilege privilege) { return LocalData::VipReward[privilege].at(vipLevel); };
  return {.purchases = row(DailyPurchases),
          .idleHours = row(IdleHours),
          .castlePurchases = kBaseCastlePurchases + row(ExtraCastleReveals),
          .mountainResets = kBaseMountainResets + row(ExtraMountainResets),
          .chaseFights = row(ChaseFights)};
}

void VipGradeState(MainDataSave& data, int newLevel, int oldLevel) {
  const VipPrivileges now = VipPrivileges::Of(newLevel);
  const VipPrivileges before = VipPrivileges::Of(oldLevel);
  // Must run before `MaxBuyNum` is overwritten, as it needs the old limit. When the limit goes
  // from 3 to 5, a count of 1 becomes 3.
  for (int& purchases : data.NowBuyNum) purchases += now.purchases - data.MaxBuyNum[0];
  data.MaxBuyNum.fill(now.purchases);
  data.HangUpEnd += Hours(now.idleHours - before.idleHours);
  // Set rather than raised: it is the limit that `ChaseNowNum` is compared with, not a count that
  // goes down.
  data.ChaseUpperNum = now.chaseFights;
  data.CastleUpperLimit += now.castlePurchases - before.castlePurchases;
  data.TTSResetNum += now.mountainResets - before.mountainResets;
}

}  // namespace veyloran
