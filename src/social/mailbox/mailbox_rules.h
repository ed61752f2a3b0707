// Mails live on the device. None is claimed singly, and one that expires still pays its attachments.
#pragma once

#include "hub/rules/player.h"

namespace veyloran::social {

/// Deletes every mail and grants all attachments, which it gives. Refuses while no mail has any.
Outcome<PropList> ReceiveMailboxReceive(Player& player);
/// Deletes the mails that have expired by `now` and grants their attachments, which it gives.
PropList ReceiveMailboxTime(Player& player, DateTime now);

}  // namespace veyloran::social
