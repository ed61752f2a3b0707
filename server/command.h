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

/// One command on its way through its handler.
struct Call {
  Database& db;
  DateTime now;
  const Path& smsOutbox;
  const std::string& duelGuard;  ///< What the weekly duel's worker must send.
  /// Whose player id the command carried; 0 for the commands of "CreateUser", which carry none.
  AccountId account = 0;
  /// The fields after the type: as many as the command's row says.
  std::vector<std::string> content;
};

struct Command {
  std::string_view function;
  /// Only "AllFun" has sub-commands.
  std::string_view subCommand;
  std::string_view type;
  int contentFields;
  /// Gives the reply fields joined by "#".
  std::string (*handle)(const Call&);
  /// Its last field may hold "=", and so arrives as several.
  bool openEnded = false;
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
