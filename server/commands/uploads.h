#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/command.h"

namespace veyloran::server {

/// What an account last uploaded as one part of its record string.
struct Upload {
  int slot;
  std::string text;
};

/// The account's newest upload of `part`, from whichever slot.
std::optional<Upload> LatestUpload(Database& db, AccountId account, int part);
/// The slot of the account's newest upload of `part`, without reading what it holds.
std::optional<int> LatestSlot(Database& db, AccountId account, int part);
/// The slots that the account has uploaded from, ascending.
std::vector<int> UploadedSlots(Database& db, AccountId account);

}  // namespace veyloran::server
