#pragma once

#include <cstdint>
#include <initializer_list>

namespace veyloran {

// The save groups of the eight main files. `SavedRecord` lists the fields of each.
enum class Main0 { MainIn, HaveRole, NowAchNum, NowAchStage, BadgeGrade, AllLineup, RC, BreeW };
enum class Main1 { VipReward, CeleStial, MainTask, Union, NowBuyNum };
enum class Main2 {
  ArtifactEn,
  ArtifactRole,
  ArtifactGrade,
  ArtifactEnAttri,
  ArtifactEnLock,
  ArtifactGemstone
};
/// The weekly duel has a number but no element: its state is never saved.
enum class Main3 { HangUp, Adven, PK, WeeklyPK, WorldB, Mineral };
enum class Main4 { Shop, ShopType, CallNum, DayTask, Welfare };
enum class Main5 { TTS, Chase, Pagoda, Exper, Cave, Robbery, Castle, Awaken };
enum class Main6 {
  GFund,
  PrivilegeCard,
  LuckyDraw,
  Roulette,
  HalfMonthGift,
  TaskDis,
  SlotM,
  LotteryD,
  ExGift,
  FirstM
};
enum class Main7 { LimitedGift, SevenRanking, EightDay };

inline constexpr int kMainFileCount = 8;

/// Some groups of one main file, named in any order: `{Main0::MainIn, Main0::RC}`.
template <typename Group>
class SaveGroups {
 public:
  constexpr SaveGroups(std::initializer_list<Group> groups) {
    for (const Group group : groups) *this += group;
  }

  constexpr SaveGroups& operator+=(Group group) {
    bits_ |= 1U << static_cast<int>(group);
    return *this;
  }
  /// Bit n stands for group n.
  constexpr std::uint32_t bits() const { return bits_; }

 private:
  std::uint32_t bits_ = 0;
};

}  // namespace veyloran
