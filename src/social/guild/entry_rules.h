// Becoming a member of a guild: the only part of guild life that the backend hears of.
#pragma once

#include <string_view>

#include "hub/rules/player.h"
#include "platform/net/reply_fields.h"

namespace veyloran::social {

inline constexpr int kGuildEntryLevel = 25;
/// The price of founding a guild. What is charged is what the backend's reply names.
inline constexpr Prop EstablishNeedCrystal{props::kCrystal, 200};

Outcome<> CanFoundGuild(const Player& player, std::string_view name);

// Each makes the player a member, or refuses: with the backend's reason, or silently for a malformed reply.
Outcome<> ReceiveCreateUnion(Player& player, const ReplyFields& reply);
Outcome<> ReceiveJoinUnion(Player& player, const ReplyFields& reply);

}  // namespace veyloran::social
