#pragma once

#include "hub/rules/player.h"

namespace veyloran {

/// The home screen's dots that follow from the record. Those of the shop, the equipment, the warehouse and
/// the chat only follow what the player opens and gains.
struct HomeDots {
  bool heroes = false;
  bool summon = false;
  bool mines = false;
  bool guild = false;
  bool artifacts = false;
  bool spirit = false;
  bool worldBoss = false;
  bool timeLimited = false;
  bool more = false;
  bool mail = false;
  bool portrait = false;
  bool vip = false;
  bool adventure = false;
  bool secretRealm = false;
  bool activities = false;

  bool operator==(const HomeDots&) const = default;
};

/// Works them all out. `activityHubShowsDot` is the activity hub's `RedDotCondition3`.
HomeDots RedDotCondition(const Player& player, bool activityHubShowsDot);

}  // namespace veyloran
