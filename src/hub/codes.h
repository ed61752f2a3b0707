#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace veyloran {

/// The full-screen windows, in the order of their codes.
enum class WindowCode {
  // "A0" to "A17"
  Home,
  PlayerInfo,
  Vip,
  Warehouse,
  Heroes,
  Equipment,
  Artifacts,
  Spirit,
  ChapterTasks,
  Guild,
  IdleRewards,
  Adventure,
  Arena,
  WeeklyDuel,
  WorldBoss,
  Mines,
  Runes,
  Formation,
  // "B0" to "B17"
  Shop,
  Summon,
  Rebirth,
  DailyTasks,
  FortuneTasks,
  Mountain,
  Chase,
  Pagoda,
  Trials,
  Cavern,
  Castle,
  Robbery,
  Awakening,
  TimeLimited,
  Treasure,
  CrystalPacks,
  Rankings,
  Battle,
  // "C0" to "C2"
  LimitedGifts,
  EightDay,
  SevenRanking,
};
inline constexpr int kWindowCount = static_cast<int>(WindowCode::SevenRanking) + 1;

/// The overlays, in the order of their codes, which are spelt like the windows' but are a table of their own.
enum class OverlayCode {
  // "A0" to "A5"
  Mailbox,
  BuyGold,
  BuyBuns,
  GuildEntry,
  SwordHeart,
  Chat,
  // "B0" to "B9"
  GrowthFund,
  PrivilegeCards,
  LuckyDraw,
  Roulette,
  HalfMonthGift,
  TaskDispatch,
  SlotMachine,
  Lottery,
  ExchangeGift,
  FirstPurchase,
  // "C0" to "C2"
  ActivityHub,
  More,
  SecretRealm,
};
inline constexpr int kOverlayCount = static_cast<int>(OverlayCode::SecretRealm) + 1;

std::string ToString(WindowCode code);
std::string ToString(OverlayCode code);
std::optional<WindowCode> ParseWindowCode(std::string_view text);
std::optional<OverlayCode> ParseOverlayCode(std::string_view text);

}  // namespace veyloran
