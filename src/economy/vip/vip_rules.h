#pragma once

// What each VIP level offers: two packs, each taken once, and its privileges in words.
#include <string_view>
#include <vector>

#include "hub/rules/player.h"

namespace veyloran::economy {

struct VipPacks {
  std::string_view Reward1;  ///< The crystal pack.
  int OriginalPrice = 0;     ///< What it is said to be worth.
  int PresentPrice = 0;      ///< What it costs, in crystal.
  std::string_view Reward2;  ///< The free pack.
};

struct VipPrivilegeLine {
  std::string_view name;
  int value = 0;
  std::string_view unit;
};

const VipPacks& VipPacksOf(int level);
std::vector<VipPrivilegeLine> VipPrivilegeLines(int level);
/// The experience from the player's VIP level to the next; 0 at the top.
int VipExperienceNeed(const MainDataSave& data);

/// Buys the crystal pack; gives the pack and, after it, the cost.
Outcome<PropList> ReceiveVipInterBuy(Player& player, int level);
Outcome<PropList> ReceiveVipInterFree(Player& player, int level);

}  // namespace veyloran::economy
