#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/clock.h"
#include "server/command.h"
#include "server/password_hasher.h"

namespace veyloran::server {

/// Finds the handler of a command text and runs it. Any thread may call; commands run one at a time, though
/// the passwords they carry are hashed several at a time, ahead of them.
class CloudFunctions {
 public:
  /// Throws when the database cannot be opened.
  CloudFunctions(const Path& dataFolder, std::string duelGuard, const Clock& clock);

  /// The reply fields joined by "#"; nothing when there is no such function.
  std::optional<std::string> Run(std::string_view function, std::string_view text);

 private:
  std::optional<PasswordHash> HashAhead(const Command& command, const std::vector<std::string_view>& content);

  const Clock& clock_;
  Path smsOutbox_;
  std::string duelGuard_;
  std::mutex mutex_;
  Database db_;
  std::vector<Command> commands_;
  PasswordHasher hasher_;
};

}  // namespace veyloran::server
