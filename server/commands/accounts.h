#pragma once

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
/// The salt of the named account. For no such account it is a fixed one, so that the hash takes as long and
/// the time of the answer does not tell which accounts exist.
std::string SaltToCheck(Database& db, std::string_view account);

}  // namespace veyloran::server
