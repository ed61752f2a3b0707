#pragma once

#include "record/hero_id.h"
#include "server/command.h"

namespace veyloran::server {

/// How an account appears to others. Its texts hold none of the replies' separators.
struct Profile {
  std::string ownId;  ///< The same for every player of a slot, so it means something to the account alone.
  std::string name;
  int vip = 0;
  int frame = 0;
  HeroId portrait{};
};

/// From the account's latest upload of part 0; invented until there is one.
Profile ProfileOf(Database& db, AccountId account);
/// Keeps how `record`, the text of a part 0 that the account has just stored, presents it, so that no
/// command reads that part again.
void KeepProfile(Database& db, AccountId account, std::string_view record);

/// The same number for the same text, to seed what is invented.
std::uint64_t SeedOf(std::string_view text);

}  // namespace veyloran::server
