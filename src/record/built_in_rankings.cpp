/*
 * Fills a save's leaderboards with built-in rivals and unions computed from fixed formulas, so
 * each call gives the same ones. Unions come first, then the rivals, then the arena and stage
 * lists that refer to the rivals by id, and at the end the player. The old lists are replaced, so
 * a repeated call adds no duplicates.
 */
#include "record/built_in_rankings.h"

#include <fmt/format.h>

#include <algorithm>

namespace veyloran {
namespace {

/// Strongest first.
constexpr std::array<std::string_view, 24> kRivals{
    "一剑霜寒",   "云深不知处", "醉卧星河", "青衫烟雨客", "月下听松", "踏雪无痕", "南风知我意", "白鹿饮溪",
    "孤舟蓑笠翁", "落花时节",   "长安故里", "半盏流年",   "山有扶苏", "风起青萍", "竹杖芒鞋",   "枕上诗书",
    "桃李春风",   "江湖夜雨",   "松间明月", "浮生一梦",   "小桥流水", "闲云野鹤", "初入江湖",   "山门小童"};
constexpr std::array<std::string_view, 6> kUnions{"凌霄阁", "沧海剑宗", "碧落仙府",
                                                  "听雨楼", "赤霞山庄", "桃源居"};
constexpr int kRivalCount = std::ssize(kRivals);
constexpr int kUnionCount = std::ssize(kUnions);
constexpr DateTime kFirstRecord(2022, 1, 1);

/// Keeps the four boards from listing everyone in the same order.
int Wobble(int rival) { return rival * 7 % 5; }

std::string UnionId(int number) { return fmt::format("U{}", number); }

}  // namespace

std::vector<PlayerSummary> BuiltInRivals() {
  std::vector<PlayerSummary> rivals;
  for (int i = 0; i < kRivalCount; ++i) {
    // Falls from 24 for the first rival to 1 for the last.
    const int strength = kRivalCount - i;
    // Wobble runs 0, 2, 4, 1, 3 and repeats, so the second rival has level 139 against the first's
    // 138. The last one's VIP would be 0 - 1, which the max raises to 0.
    rivals.push_back({.id = std::string(kRivals[i]),
                      .name = std::string(kRivals[i]),
                      .level = 18 + 5 * strength + 3 * Wobble(i),
                      .vip = std::max(0, strength / 2 - Wobble(i)),
                      .power = 310000 + 41237.0 * strength * strength,
                      .frame = i * 5 % kFrameCount,
                      .portrait = kAllHeroes[(i * 11 + 1) % kHeroCount],
                      .unionId = UnionId(i % kUnionCount),
                      .levelReached = kFirstRecord + Days(i)});
  }
  return rivals;
}

void RestoreBuiltInRankings(MainDataSave& record) {
  record.UnionAllInfor.clear();
  for (int i = 0; i < kUnionCount; ++i) {
    record.UnionAllInfor.push_back({UnionId(i), std::string(kUnions[i]), 10 - i, kFirstRecord + Days(i)});
  }

  record.PlayerAllInfor = BuiltInRivals();
  // Empties both lists and binds a name to each in one go.
  auto& [arena, stages] = record.RankingPlayer2 = {};
  for (int i = 0; i < kRivalCount; ++i) {
    const std::string& id = record.PlayerAllInfor[i].id;
    // The values only grow, 1, 2, 7, 17 and so on, so this list needs no sorting.
    arena.push_back({id, 1 + i + i * i * i / 2});
    stages.push_back({id, 11 * (kRivalCount - i) + 7 * (4 - Wobble(i))});
  }
  // The wobble puts the fourth rival (252) ahead of the third (242).
  std::ranges::stable_sort(stages, std::greater{}, &RankingEntry::value);

  // The index that the player gets from the push below.
  record.OwnPosi = kRivalCount;
  record.PlayerAllInfor.push_back(
      {.id = record.OwnID,
       .name = record.OwnName,
       .level = record.MainGrade,
       .vip = record.VipGrade,
       .power = record.MaxCombateValue2,
       .frame = record.Frame,
       .portrait = record.HeadPor,
       .unionId = record.IsHaveUnion == 1 ? std::optional(UnionId(kUnionCount - 1)) : std::nullopt,
       .levelReached = record.LastTimeL});
}

}  // namespace veyloran
