#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/command.h"

namespace veyloran::server {

// A login issues a player id, and every main-scene command proves its sender with one.

/// A fresh id; the account's oldest lapses when it has too many.
std::string IssuePlayerId(Database& db, AccountId account);
std::optional<AccountId> AccountOfPlayerId(Database& db, std::string_view playerId);
void WithdrawPlayerIds(Database& db, AccountId account);

}  // namespace veyloran::server
