// The guild's daily life, all of it worked out on the device. What these rules give back is what they
// granted.
#pragma once

#include <optional>

#include "battle/battle.h"
#include "hub/rules/player.h"

namespace veyloran::social {

// Offerings: each of three tiers once a day.

struct GuildOffering {
  Prop price;
  PropList reward;
};
inline constexpr int kGuildOfferings = 3;
GuildOffering GuildOfferingOf(int tier);
Outcome<PropList> ReceiveConsecration(Player& player, int tier);

// Secret arts, whose levels strengthen every hero.

Outcome<> StarUpGrade(Player& player, int art);

// Daily tasks.

inline constexpr int kGuildTasks = 5;
enum class GuildTaskState { Open, Done, Claimed };
GuildTaskState StateOfGuildTask(const MainDataSave& data, int task);
PropList GuildTaskReward(int task);
Outcome<PropList> ReceiveUnionTask(Player& player, int task);

// The boss. The daily reset judges whether the day's damage has killed it.

Outcome<> CanFightGuildBoss(const MainDataSave& data);
/// Settles a fight; won or lost, it counts the same.
PropList ReceiveUnionBossC(Player& player, const battle::BattleResult& result);

// The wish pool: once a day.

/// What every wish brings.
PropList GuildWishGifts();
/// Grants those and, as the last entry, a few of the hero's fragments.
Outcome<PropList> ReceiveUnionWish(Player& player, std::optional<HeroId> hero);

}  // namespace veyloran::social
