#pragma once

// Look-ups in the leaderboards' lists of players and guilds.

#include <optional>
#include <string>
#include <string_view>

#include "hub/rules/player.h"

namespace veyloran {

/// Brings the player's own entry up to date, but for its guild and its date-time.
void UpdateAllPU1(MainDataSave& data);
/// The same, with the guild ("-1" for none) and the date-time replaced where they are given; then saves.
void UpdateAllPU0(Player& player, std::optional<std::string> unionId, std::optional<DateTime> levelReached);

/// What stands for a player who is not known: the id serves as the name.
PlayerSummary PlayerNull(std::string_view id);
/// The entry of a player, or `PlayerNull`.
PlayerSummary PlayerNull2(const MainDataSave& data, std::string_view id);

/// The name of a guild; "【无】" for none and for one that is not known.
std::string PlayerUn(const MainDataSave& data, const std::optional<std::string>& unionId);
/// A guild's name in square brackets; "暂无" for none.
std::string UnionName(const std::optional<std::string>& name);

}  // namespace veyloran
