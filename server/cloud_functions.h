#pragma once

#include <functional>
#include <memory>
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
/// the passwords they carry are hashed several at a time, ahead of them, and nobody waits for a hash.
class CloudFunctions {
 public:
  /// Whoever waits for a command, and how its later steps reach it.
  struct Asker {
    /// Taken by the step that calls `Run`.
    std::shared_ptr<Turn> turn;
    /// Runs a step on a command thread, once it takes the turn there.
    std::function<void(std::function<void()>)> resume;
    /// Takes the reply fields joined by "#", or nothing when there is no such function; once.
    std::function<void(std::optional<std::string>)> answer;
  };

  /// Throws when the database cannot be opened.
  CloudFunctions(const Path& dataFolder, std::string duelGuard, const Clock& clock);

  /// Runs the command and answers; or, for one that must hash, hands the hash on and returns, and the rest
  /// follows once it is done. When the hasher has a second of work already, that command answers busy at
  /// once. Throws as a handler does.
  void Run(std::string_view function, std::string_view text, const Asker& asker);
  /// Drops the hashes that wait, and waits for those under way; commands that must hash answer busy from then
  /// on.
  void StopHashing() { hasher_.Stop(); }

 private:
  /// Runs the handler alone, in a transaction; the reply fields.
  std::string Execute(const Command& command, std::optional<std::string_view> playerId,
                      std::vector<std::string_view> content, const PasswordHash* password);
  /// Hands on the hash of the password that `content` carries, and then the rest of the command.
  void HashAhead(const Command& command, std::optional<std::string_view> playerId, std::string_view content,
                 const Asker& asker);

  const Clock& clock_;
  Path smsOutbox_;
  std::string duelGuard_;
  std::mutex mutex_;
  Database db_;
  std::vector<Command> commands_;
  PasswordHasher hasher_;
};

}  // namespace veyloran::server
