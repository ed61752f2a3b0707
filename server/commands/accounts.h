#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/command.h"

namespace veyloran::server {

// What the dispatcher needs to hash the password of an account command ahead of it.

/// Whether the first two content fields are an account's name and a password of the allowed form.
bool HasCredentials(const std::vector<std::string_view>& content);
/// For a password to be stored.
std::string NewSalt();
/// The salt of the named account; nothing when there is none.
std::optional<std::string> SaltOf(Database& db, std::string_view account);

}  // namespace veyloran::server
