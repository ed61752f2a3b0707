#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/base/files.h"
#include "server/database.h"

namespace veyloran::server {

/// A row of the table `accounts`.
using AccountId = std::int64_t;

/// What is stored of a password.
struct PasswordHash {
  std::string salt;
  std::string hash;  ///< scrypt's, of the password with the salt
};

/// What a command does with the password in its second content field, after the account's name.
enum class PasswordUse {
  kNone,
  /// Compares it with the account's, and so hashes it with the account's salt.
  kCheck,
  /// Stores it, and so hashes it with a fresh salt.
  kSet,
};

/// One command on its way through its handler.
struct Call {
  Database& db;
  DateTime now;
  const Path& smsOutbox;
  const std::string& duelGuard;  ///< What the weekly duel's worker must send.
  /// Whose player id the command carried; 0 for the commands of "CreateUser", which carry none.
  AccountId account = 0;
  /// The fields after the type: as many as the command's row says. They are views into the command's text,
  /// which outlives the call.
  std::vector<std::string_view> content;
  /// The hash of the password that the content carries, for a command whose row names a use for it. It is
  /// worked out before the handler runs, so that a hash holds up no other command. Null when the account's
  /// name or the password is malformed.
  const PasswordHash* password = nullptr;
};

struct Command {
  std::string_view function;
  /// Only "AllFun" has sub-commands.
  std::string_view subCommand;
  std::string_view type;
  int contentFields;
  /// Gives the reply fields joined by "#".
  std::string (*handle)(const Call&);
  /// Its last field may hold "=", and so takes the rest of the text.
  bool openEnded = false;
  PasswordUse password = PasswordUse::kNone;
};

/// The commands of one feature and the tables they keep.
struct Family {
  /// Run at every start, so it creates only what is missing.
  const char* schema;
  std::vector<Command> commands;
};

// One file each, under commands/.
Family AccountCommands();
Family GuildCommands();
Family CardCommands();
Family ChatCommands();
Family WeeklyDuelCommands();
Family UploadCommands();

}  // namespace veyloran::server
