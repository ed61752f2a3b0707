#include "server/cloud_functions.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/text.h"
#include "server/commands/accounts.h"
#include "server/player_ids.h"

namespace veyloran::server {
namespace {

constexpr const char* kMalformed = "-10";
constexpr const char* kUnknownPlayer = "-11";

std::vector<Family> Families() {
  return {
      AccountCommands(), CardCommands(),   ChatCommands(),
      GuildCommands(),   UploadCommands(), WeeklyDuelCommands(),
  };
}

struct CommandText {
  std::string_view subCommand;
  std::optional<std::string_view> playerId;
  std::string_view type;
  /// All that follows the type, whole; nothing when the text ends before it.
  std::optional<std::string_view> content;
};

/// Takes the fields before the content, and leaves the content to be counted.
CommandText ParseCommand(std::string_view function, std::string_view text) {
  std::optional<std::string_view> rest = text;
  const auto take = [&]() -> std::string_view {
    if (!rest) return {};
    const size_t end = rest->find('=');
    const std::string_view field = rest->substr(0, end);
    rest = end == std::string_view::npos ? std::nullopt : std::optional(rest->substr(end + 1));
    return field;
  };
  CommandText command;
  if (function == "AllFun") command.subCommand = take();
  if (function != "CreateUser") command.playerId = take();
  command.type = take();
  command.content = rest;
  return command;
}

/// The fields of `content` as views into it, if they are as many as the command's row says. They are counted
/// before any is listed, so that a text of many fields costs no more than its bytes.
std::optional<std::vector<std::string_view>> ContentFields(const Command& command,
                                                           std::optional<std::string_view> content) {
  const auto count = content ? std::ranges::count(*content, '=') + 1 : 0;
  if (count < command.contentFields || (count > command.contentFields && !command.openEnded)) {
    return std::nullopt;
  }
  std::vector<std::string_view> fields;
  fields.reserve(command.contentFields);
  // The last takes the rest, with any "=" of an open-ended one.
  for (int field = 1; field < command.contentFields; ++field) {
    const size_t end = content->find('=');
    fields.push_back(content->substr(0, end));
    content->remove_prefix(end + 1);
  }
  if (command.contentFields > 0) fields.push_back(*content);
  return fields;
}

/// Creates a missing file so that only its owner can read it.
Path Private(const Path& file) {
  if (Exists(file)) return file;
  const auto created = WriteFileAtomically(file, "", FileAccess::OwnerOnly);
  if (!created) throw std::runtime_error(created.error());
  return file;
}

}  // namespace

CloudFunctions::CloudFunctions(const Path& dataFolder, std::string duelGuard, const Clock& clock)
    : clock_(clock),
      smsOutbox_(dataFolder / "sms-outbox.txt"),
      duelGuard_(std::move(duelGuard)),
      db_(Private(dataFolder / "backend.sqlite")) {
  auto transaction = db_.Begin();
  for (const Family& family : Families()) {
    db_.RunScript(family.schema);
    commands_.insert(commands_.end(), family.commands.begin(), family.commands.end());
  }
  transaction.commit();
}

std::optional<std::string> CloudFunctions::Run(std::string_view function, std::string_view text) {
  if (std::ranges::count(commands_, function, &Command::function) == 0) return std::nullopt;
  const CommandText sent = ParseCommand(function, text);
  const auto command = std::ranges::find_if(commands_, [&](const Command& row) {
    return row.function == function && row.subCommand == sent.subCommand && row.type == sent.type;
  });
  if (command == commands_.end()) return kMalformed;
  auto content = ContentFields(*command, sent.content);
  if (!content) return kMalformed;

  const std::optional<PasswordHash> password = HashAhead(*command, *content);
  const std::scoped_lock lock(mutex_);
  Call call{.db = db_,
            .now = clock_.Now(),
            .smsOutbox = smsOutbox_,
            .duelGuard = duelGuard_,
            .content = std::move(*content),
            .password = password ? &*password : nullptr};
  if (sent.playerId) {
    const auto account = AccountOfPlayerId(db_, *sent.playerId);
    if (!account) return kUnknownPlayer;
    call.account = *account;
  }
  auto transaction = db_.Begin();
  std::string reply = command->handle(call);
  transaction.commit();
  return reply;
}

std::optional<PasswordHash> CloudFunctions::HashAhead(const Command& command,
                                                      const std::vector<std::string_view>& content) {
  if (command.password == PasswordUse::kNone || !HasCredentials(content)) return std::nullopt;
  std::string salt;
  if (command.password == PasswordUse::kSet) {
    salt = NewSalt();
  } else {
    const std::scoped_lock lock(mutex_);
    salt = SaltToCheck(db_, content[0]);
  }
  std::string hash = hasher_.Hash(content[1], salt);
  return PasswordHash{.salt = std::move(salt), .hash = std::move(hash)};
}

}  // namespace veyloran::server
