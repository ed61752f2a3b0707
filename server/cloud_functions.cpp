#include "server/cloud_functions.h"

#include <algorithm>
#include <future>
#include <stdexcept>

#include "platform/base/text.h"
#include "server/commands/accounts.h"
#include "server/player_ids.h"

namespace veyloran::server {
namespace {

constexpr const char* kMalformed = "-10";
constexpr const char* kUnknownPlayer = "-11";
constexpr const char* kBusy = "-520";

/// The hasher has a second of work queued already.
struct HasherBusy {};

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
  std::vector<std::string> content;
};

CommandText ParseCommand(std::string_view function, std::string_view text) {
  const auto fields = Split(text, "=");
  auto next = fields.begin();
  const auto take = [&] { return next == fields.end() ? std::string_view() : *next++; };
  CommandText command;
  if (function == "AllFun") command.subCommand = take();
  if (function != "CreateUser") command.playerId = take();
  command.type = take();
  command.content.assign(next, fields.end());
  return command;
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
  CommandText sent = ParseCommand(function, text);
  const auto command = std::ranges::find_if(commands_, [&](const Command& row) {
    return row.function == function && row.subCommand == sent.subCommand && row.type == sent.type;
  });
  if (command == commands_.end()) return kMalformed;
  const auto surplus = std::ssize(sent.content) - command->contentFields;
  if (surplus < 0 || (surplus > 0 && !command->openEnded)) return kMalformed;

  std::optional<PasswordHash> password;
  try {
    password = HashAhead(*command, sent.content);
  } catch (const HasherBusy&) {
    return kBusy;
  }
  const std::scoped_lock lock(mutex_);
  Call call{.db = db_,
            .now = clock_.Now(),
            .smsOutbox = smsOutbox_,
            .duelGuard = duelGuard_,
            .content = std::move(sent.content),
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
                                                      const std::vector<std::string>& content) {
  if (command.password == PasswordUse::kNone || !HasCredentials(content)) return std::nullopt;
  std::string salt;
  if (command.password == PasswordUse::kSet) {
    salt = NewSalt();
  } else {
    const std::scoped_lock lock(mutex_);
    salt = SaltToCheck(db_, content[0]);
  }
  // The command thread waits for the hash, for now.
  auto hashed = std::make_shared<std::promise<std::optional<std::string>>>();
  auto hash = hashed->get_future();
  if (!hasher_.Hash(content[1], salt, std::make_shared<Turn>(),
                    [hashed](std::optional<std::string> result) { hashed->set_value(std::move(result)); })) {
    throw HasherBusy();
  }
  auto got = hash.get();
  if (!got) throw std::runtime_error("the cryptography library failed");
  return PasswordHash{.salt = std::move(salt), .hash = std::move(*got)};
}

}  // namespace veyloran::server
