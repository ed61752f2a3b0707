// The five leaderboards, built on the device from the record's lists, and the card of a listed player.
#pragma once

#include "platform/net/reply_fields.h"
#include "record/main_data_save.h"

namespace veyloran::social {

enum class Leaderboard { Level, Power, Arena, Stage, Guild };
inline constexpr int kLeaderboardCount = 5;

class Leaderboards {
 public:
  /// Builds every board from the lists as they stand.
  explicit Leaderboards(MainDataSave& data);
  /// Rebuilds the boards on which the player's own value has changed.
  void RankSortOwn0();

  /// Best first: positions in `UnionAllInfor` for the guild board, else in `PlayerAllInfor`.
  const std::vector<int>& Rows(Leaderboard board) const { return RankingPlayer[board]; }
  /// What a board says of the player or guild at that position, as in "等级: 30".
  std::string ValueText(Leaderboard board, int position) const;

 private:
  using OwnValues = std::array<std::int64_t, 4>;

  OwnValues NeedOne() const;
  std::vector<int> Sorted(Leaderboard board) const;

  MainDataSave& data_;
  OwnValues OldInfor;  ///< Level, power, arena rank and checkpoint when their boards were last built.
  EnumArray<Leaderboard, std::vector<int>, kLeaderboardCount> RankingPlayer;
};

/// The five heroes of another player.
struct PlayerCard {
  struct Hero {
    HeroLook look;
    int level = 0;
    int talent = 0;
    int stars = 0;
    double power = 0;
  };

  std::array<std::optional<Hero>, kFormationSize> heroes;  ///< Empty also for a hero that does not exist.
  int summary = 0;                                         ///< The player's position in `PlayerAllInfor`.
};

/// Nothing for a malformed reply, and for a card that is not that of the listed player.
std::optional<PlayerCard> ReadPlayerCard(const ReplyFields& reply, const MainDataSave& data);

}  // namespace veyloran::social
