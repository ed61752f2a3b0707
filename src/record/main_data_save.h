#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "record/event_window.h"
#include "record/saved_record.h"
#include "record/social_entries.h"

namespace veyloran {

class Random;

/// The player record: the saved fields of `SavedRecord` and what lasts only for the run. It checks nothing
/// and saves nothing; a feature changes its fields and then names the save groups to `XMLFun`.
struct MainDataSave : SavedRecord {
  static constexpr std::string_view GameName = "Veyloran";
  static constexpr int MaxDayAd = 150;    ///< Daily advert cap.
  static constexpr int MaxEQ = 500;       ///< The equipment store counts as full from here.
  static constexpr int MaxRune = 300;     ///< The rune store counts as full from here.
  static constexpr int ExGiftMaxAd = 30;  ///< Adverts that one exchange gift takes.

  std::string TempId;      ///< Sent with every command: from the settings, then from the login reply.
  int AllRewardNum = 1;    ///< Multiplies the rewards of a grant.
  int AllRewardNum2 = -1;  ///< Double-reward counter; while negative, the reward gate lets everything pass.
  int SendNum = 0;         ///< Commands awaiting their reply.
  ShopPages<int> ShopPrice = ShopPrices();

  DateTime WPKStartTime = DateTime(2000, 1, 1);  ///< The weekly duel's window: past, until the duel sets it.
  DateTime WPKEndTime = DateTime(2000, 1, 5);
  std::array<int, 4> WPKOwnGuess = Filled<4>(-1);  ///< The wager of each round: player 0 or 1; -1 none.
  std::vector<int> UnionExState;  ///< The guild's daily flags, cleared at the reset; nothing sets one yet.

  std::vector<PlayerSummary> PlayerAllInfor = {PlayerSummary{}};  ///< Everyone the leaderboards can show.
  int OwnPosi = 0;                                                ///< The player's own entry in it.
  std::vector<UnionSummary> UnionAllInfor;
  /// [0] arena ranks, best first; [1] adventure checkpoints, highest first.
  std::array<std::vector<RankingEntry>, 2> RankingPlayer2;
  std::array<std::vector<ChatLine>, 2> ChatHistory;  ///< The world and the union page, oldest first.

  /// Readies the record for the main scene: reward multiplier, shop tables and the built-in leaderboards.
  void StartState();
  /// Puts back the built-in prices and goods, but for the soul shop's goods.
  void ShopSave();

  SavedRecord& Saved() { return *this; }
  const SavedRecord& Saved() const { return *this; }

  // Heroes.
  CharacterData& Hero(HeroId hero) { return AllCharInfor[hero]; }
  const CharacterData& Hero(HeroId hero) const { return AllCharInfor[hero]; }
  /// False for a boss.
  bool Owns(HeroId hero) const { return hero.IsHero() && HaveRole[hero]; }
  /// In roster order.
  std::vector<HeroId> OwnedHeroes() const;
  /// The total power as shown: the whole part of `MaxCombateValue2`.
  std::int64_t MaxCombateValue() const { return static_cast<std::int64_t>(MaxCombateValue2); }

  // Possessions.
  std::int64_t Count(PropId id) const { return AllPropN.Count(id); }
  int EquipmentNum() const { return EquipmentTypeNum.size(); }
  int RunesNum() const { return AllRune.size(); }

  // The start and end fields of an event as one value.
  EventWindow Window(TimedEvent event) const;
  void SetWindow(TimedEvent event, EventWindow window);

  // Each of these draws an event's pools anew, into the record. The first run of an event (`IsOne`) keeps its
  // hero; every later one moves on to the next.
  void AllPropX(bool IsOne, Random& random);  ///< All of them.
  void AllPropX0_0(bool IsOne);               ///< Lucky board.
  void AllPropX0_1();                         ///< Slot machine.
  void AllPropX0_2(bool IsOne);               ///< Half-month gift.
  void AllPropX0_3(Random& random);           ///< Roulette.
  void AllPropX0_4(bool IsOne);               ///< Task dispatch.
  void AllPropX0_5(Random& random);           ///< Eight-day event.
  void AllPropX0_6(Random& random);           ///< Seven-day ranking.

  bool operator==(const MainDataSave&) const;
};

}  // namespace veyloran
