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
/// The hasher has a second of work waiting already.
constexpr const char* kBusy = "-520";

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

void CloudFunctions::Run(std::string_view function, std::string_view text, const Asker& asker) {
  if (std::ranges::count(commands_, function, &Command::function) == 0) return asker.answer(std::nullopt);
  const CommandText sent = ParseCommand(function, text);
  const auto command = std::ranges::find_if(commands_, [&](const Command& row) {
    return row.function == function && row.subCommand == sent.subCommand && row.type == sent.type;
  });
  if (command == commands_.end()) return asker.answer(kMalformed);
  auto content = ContentFields(*command, sent.content);
  if (!content) return asker.answer(kMalformed);
  if (command->password != PasswordUse::kNone && HasCredentials(*content)) {
    return HashAhead(*command, sent.playerId, *sent.content, asker);
  }
  asker.answer(Execute(*command, sent.playerId, std::move(*content), nullptr));
}

std::string CloudFunctions::Execute(const Command& command, std::optional<std::string_view> playerId,
                                    std::vector<std::string_view> content, const PasswordHash* password) {
  const std::scoped_lock lock(mutex_);
  Call call{.db = db_,
            .now = clock_.Now(),
            .smsOutbox = smsOutbox_,
            .duelGuard = duelGuard_,
            .content = std::move(content),
            .password = password};
  if (playerId) {
    const auto account = AccountOfPlayerId(db_, *playerId);
    if (!account) return kUnknownPlayer;
    call.account = *account;
  }
  auto transaction = db_.Begin();
  std::string reply = command.handle(call);
  transaction.commit();
  return reply;
}

void CloudFunctions::HashAhead(const Command& command, std::optional<std::string_view> playerId,
                               std::string_view content, const Asker& asker) {
  // What the rest of the command reads outlives the request.
  struct Rest {
    std::string playerId;
    std::string content;
    std::vector<std::string_view> fields;
  };
  auto rest = std::make_shared<Rest>(std::string(playerId.value_or("")), std::string(content));
  rest->fields = *ContentFields(command, rest->content);
  const auto finish = [this, &command, asker, rest,
                       hasPlayerId = playerId.has_value()](const PasswordHash* password) {
    asker.answer(Execute(command,
                         hasPlayerId ? std::optional<std::string_view>(rest->playerId) : std::nullopt,
                         rest->fields, password));
  };
  std::optional<std::string> salt;
  if (command.password == PasswordUse::kSet) {
    salt = NewSalt();
  } else {
    const std::scoped_lock lock(mutex_);
    salt = SaltOf(db_, rest->fields[0]);
  }
  // No account of that name: nothing to hash, but the answer takes as long as a hash.
  const bool handedOn =
      salt ? hasher_.Hash(std::string(rest->fields[1]), *salt, asker.turn,
                          [asker, finish, salt = *salt](std::optional<std::string> hash) {
                            asker.resume([finish, salt, hash = std::move(hash)] {
                              if (!hash) throw std::runtime_error("the password could not be hashed");
                              const PasswordHash password{.salt = salt, .hash = *hash};
                              finish(&password);
                            });
                          })
           : hasher_.Imitate(asker.turn, [asker, finish] { asker.resume([finish] { finish(nullptr); }); });
  if (!handedOn) asker.answer(kBusy);
}

}  // namespace veyloran::server
