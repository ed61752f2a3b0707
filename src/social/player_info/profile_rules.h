// What other players see of the player: name, declaration, portrait and frame.
#pragma once

#include "hub/rules/player.h"
#include "platform/net/reply_fields.h"

namespace veyloran::social {

inline constexpr Prop kRenamePrice{props::kCrystal, 200};

/// What the text dialog is for; the number is field 1 of its reply.
enum class ProfileText { Name = 1, Declaration, ExchangeCode };

/// The text check, with that text's length and separators.
Outcome<> CheckProfileText(ProfileText option, std::string_view text);
/// Applies a text that has passed the check. Gives the tip of the result, if it has one.
Outcome<std::string> SendPlayerModify(Player& player, ProfileText option, const std::string& text);
/// Applies the reply to such a change; `content` is the text that was confirmed.
Outcome<std::string> ReceivePlayerModify(Player& player, const ReplyFields& reply,
                                         const std::string& content);

/// Both take what has been picked, if anything, and save only when it is not the one in use.
Outcome<> ReceivePlayerHeadP(Player& player, std::optional<HeroId> portrait);
Outcome<> ReceivePlayerFrame(Player& player, std::optional<int> frame);

}  // namespace veyloran::social
