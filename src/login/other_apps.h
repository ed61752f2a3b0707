#pragma once

#include <optional>
#include <string>

#include "platform/ui/notices.h"

namespace veyloran::login {

// The two places where the login scene hands over to another app. On a device without any they do nothing.

/// The chat-group key: copies the group's number and, a moment later, brings up the messenger.
void NoticeInterShow(ActiveFalse& tips);

/// Opens the update panel, which cannot be closed. Each installed browser gets a key that opens `address`.
void ShowUpdatePanel(Node& panel, const std::optional<std::string>& address);

}  // namespace veyloran::login
