/*
 * Copies the player's live data into its own entry of the leaderboard list, and finds players and
 * guilds by id with a linear search that falls back to a default when nothing matches.
 */
#include "hub/rules/player_summaries.h"

#include <algorithm>

namespace veyloran {

void UpdateAllPU1(MainDataSave& data) {
  // `OwnPosi` must be a valid index into the list: `at` throws otherwise, before anything is
  // copied.
  PlayerSummary& own = data.PlayerAllInfor.at(data.OwnPosi);
  own.id = data.OwnID;
  own.name = data.OwnName;
  own.level = data.MainGrade;
  own.vip = data.VipGrade;
  own.power = data.MaxCombateValue2;
  own.frame = data.Frame;
  own.portrait = data.HeadPor;
}

void UpdateAllPU0(Player& player, std::optional<std::string> unionId, std::optional<DateTime> levelReached) {
  UpdateAllPU1(player.data);
  PlayerSummary& own = player.data.PlayerAllInfor.at(player.data.OwnPosi);
  // No argument keeps the guild, "-1" clears it and another id replaces it.
  if (unionId) own.unionId = *unionId == "-1" ? std::nullopt : unionId;
  if (levelReached) own.levelReached = *levelReached;
  player.XMLFun.UpateM1({Main1::CeleStial});
}

PlayerSummary PlayerNull(std::string_view id) { return {.id = std::string(id), .name = std::string(id)}; }

PlayerSummary PlayerNull2(const MainDataSave& data, std::string_view id) {
  const auto found = std::ranges::find(data.PlayerAllInfor, id, &PlayerSummary::id);
  // The result is a copy, so changing it leaves the list as it was.
  return found == data.PlayerAllInfor.end() ? PlayerNull(id) : *found;
}

std::string PlayerUn(const MainDataSave& data, const std::optional<std::string>& unionId) {
  for (const UnionSummary& guild : data.UnionAllInfor)
    if (guild.id == unionId) return guild.name;
  return "【无】";
}

std::string UnionName(const std::optional<std::string>& name) { return name ? "[" + *name + "]" : "暂无"; }

}  // namespace veyloran
