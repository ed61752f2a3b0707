/*
 * Removes mails from the record, all of them or the expired ones, and passes the attachments they
 * held through Grant to the player and back to the caller.
 */
#include "social/mailbox/mailbox_rules.h"

#include <algorithm>

namespace veyloran::social {
namespace {

PropList Grant(Player& player, PropList attachments) {
  if (!attachments.empty()) player.SaveAllXml(attachments, GrantType::WithHeroes);
  return attachments;
}

}  // namespace

Outcome<PropList> ReceiveMailboxReceive(Player& player) {
  // This also holds for a mailbox without mails, so an empty one gets the same refusal.
  if (std::ranges::all_of(player.data.Mails, &PropList::empty, &Mail::attachments))
    return Refusal{"无道具可领取"};
  return Grant(player, player.XMLFun.MBRemove());
}

PropList ReceiveMailboxTime(Player& player, DateTime now) {
  return Grant(player, player.XMLFun.MBRemoveExpired(now));
}

}  // namespace veyloran::social
