/*
 * Draws fugitives at random and keeps the wanted list within its size and time limits.
 * FindFugitives purges and then fills the list in place, while RedrawFugitive only returns a
 * replacement and leaves storing it to the caller.
 */
#include "pve/chase/fugitives.h"

#include "battle/sides.h"

namespace veyloran::pve {
namespace {

constexpr int kFugitiveGrades = 20;
constexpr Hours kTimeAtLarge{2};

// The chance of each quality, in percent.
constexpr std::array kFoundOdds{50, 25, 15, 10};
constexpr std::array kRefreshOdds{50, 30, 13, 7};

// The upper bound of Next is exclusive. At MainGrade 57 the bound is 57 / 10 + 1 = 6, so grades
// run from `lowest` to 5; the cap keeps the highest grade at 19.
int DrawGrade(Player& player, int lowest) {
  return player.RandN.Next(lowest, std::min(player.data.MainGrade / 10 + 1, kFugitiveGrades));
}

Fugitive DrawFugitive(Random& random, int grade, int quality, DateTime expiry) {
  const double hp = battle::FugitiveMaxHp(quality, grade);
  return {.quality = quality,
          .grade = grade,
          .look = {{0, random.Next(RoleNum[0])}, std::max(quality - 1, 0)},
          .maxHp = hp,
          .hp = hp,
          .expiry = expiry};
}

}  // namespace

void RemoveExpiredFugitives(MainDataSave& data, DateTime now) {
  std::erase_if(data.ChaseInfor, [now](const Fugitive& fugitive) { return fugitive.expiry <= now; });
}

int FindFugitives(Player& player, int count) {
  if (count <= 0) return 0;
  // Purging first frees the places of the expired. With 6 left and a `count` of 4, two are added
  // and 2 is returned.
  RemoveExpiredFugitives(player.data, player.clock.Now());
  auto& wanted = player.data.ChaseInfor;
  int found = 0;
  for (; found < count && std::ssize(wanted) < kMostFugitives; ++found) {
    const int grade = DrawGrade(player, 0);
    const int quality = player.RandN.Weighted(kFoundOdds);
    wanted.push_back(
        DrawFugitive(player.RandN, grade, quality, player.clock.Now().WholeSecond() + kTimeAtLarge));
  }
  return found;
}

// Quality is drawn afresh and may fall, and health starts full again. Keeping the expiry means
// that a redraw gains no extra time.
Fugitive RedrawFugitive(Player& player, const Fugitive& old, std::optional<int> forcedQuality) {
  const int grade = DrawGrade(player, old.grade);
  const int quality = forcedQuality ? *forcedQuality : player.RandN.Weighted(kRefreshOdds);
  return DrawFugitive(player.RandN, grade, quality, old.expiry);
}

}  // namespace veyloran::pve
