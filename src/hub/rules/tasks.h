#pragma once

// What the progress counters count. Each value is its counter's position in the record and the tables.

namespace veyloran {

enum class DailyTask {
  BuyGold,
  SpendCrystal,
  StrengthenEquipment,
  LevelUpHero,
  WatchAdvert,  ///< A reply to the world chat counts too.
  EpicSummon,
  ClaimIdleReward,
  AccelerateIdle,
  MountainChallenge,
  ChaseChallenge,
  PagodaChallenge,
  TrialChallenge,
  CavernChallenge,
  CastleExplore,
  ArenaChallenge,
  FortuneTask,
};

enum class Achievement { SpiritLevel, ChaseWins, BuyGold, DailyTasks, EpicSummons, BuyBuns, PagodaFloors };

/// The five tasks of every chapter.
enum class ChapterTask { LegendSummons, CavernStages, ArtifactUpgrades, WorldBossFights, AdventureStages };
inline constexpr int kLastChapter = 12;

enum class GuildTask { Offering, Wish, ShopRefresh, OccupyMine, BossFight };

/// The scores of the seven-day ranking; day n of the event rewards score n.
enum class RankingScore {
  StrengthenStones,
  Gold,
  RefineStones,
  Summons,
  DailyTasks,
  IdleAccelerations,
  Adverts,
};

enum class EightDayTask { ChaseWins, BuyGold, SpendCrystal, ArenaWins, DailyTasks, AccelerateIdle };

}  // namespace veyloran
