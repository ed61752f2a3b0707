#pragma once

// What the record knows of other players. None of it is saved.

#include <optional>
#include <string>

#include "platform/base/date_time.h"
#include "record/hero_id.h"

namespace veyloran {

/// A player as the leaderboards show one. The defaults stand for a player who is not known.
struct PlayerSummary {
  std::string id{};
  std::string name{};
  int level = 0;
  int vip = 0;
  double power = 1000;
  int frame = 0;
  HeroId portrait{};
  std::optional<std::string> unionId{};
  DateTime levelReached = DateTime(2022, 1, 1);  ///< The earlier player wins a tie.

  bool operator==(const PlayerSummary&) const = default;
};

struct UnionSummary {
  std::string id;
  std::string name;
  int level = 0;
  DateTime levelReached;

  bool operator==(const UnionSummary&) const = default;
};

/// A player's arena rank or adventure checkpoint.
struct RankingEntry {
  std::string playerId;
  int value = 0;

  bool operator==(const RankingEntry&) const = default;
};

struct ChatLine {
  int frame = 0;
  HeroId portrait{};
  int vip = 0;
  std::string name{};
  std::string senderId{};
  int sequence = 0;
  std::string text{};  ///< "!" and a number shows that emoticon.

  bool operator==(const ChatLine&) const = default;
};

}  // namespace veyloran
