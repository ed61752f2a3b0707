#pragma once

// The warehouse: what the bag holds besides currencies, and the use of its chests and cards.

#include "hub/rules/player.h"

namespace veyloran::growth {

enum class WarehousePage { All, Usable, Fragments, Special };

/// The items of a page that the player holds, in catalogue order.
PropList WarehouseGoods(const MainDataSave& data, WarehousePage page);
/// What the player picks from when using `chest`; empty for the experience jade and the rune chests.
std::vector<PropId> ChestChoices(PropId chest);
/// Uses `count` of a chest, with one of its choices if it has any. Gives what came out, never multiplied.
Outcome<PropList> ReceiveBackpackUse(Player& player, PropId chest, std::optional<PropId> choice, int count);

}  // namespace veyloran::growth
