#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/base/result.h"
#include "platform/net/reply_fields.h"

namespace veyloran::login {

/// The commands of the cloud function "CreateUser". The first three are also the modes of the account form.
enum class AccountCommand { LogIn, Register, ChangePassword, BindIdentity, SmsCode, ServerPage = 7 };

/// The inputs of the account form, as typed.
struct AccountInputs {
  std::string account;
  std::string password;
  std::string confirmation;
  std::string phone;
  std::string smsCode;
};

/// True for a text that is usable: not empty, and without a space.
bool IsNull(std::string_view text);
/// Checks the inputs that the form shows in `mode`, and gives the content of its command.
Outcome<std::string> AccountContent(AccountCommand mode, const AccountInputs& inputs);

/// Allows a request for an SMS code once a minute, and moves `MessageTime`, the earliest moment for the next.
Outcome<> RequestSmsCode(std::string_view phone, DateTime now, DateTime& MessageTime);

/// What a successful login tells.
struct LoginReply {
  std::string TempId;
  bool identityBound = false;
  std::optional<int> lastSlot;
  int slotCount = 0;
  std::vector<int> ownSlots;  ///< Ascending.
};
/// Nothing unless the reply is a success and sound in every field.
std::optional<LoginReply> ParseLoginReply(const ReplyFields& reply);

struct AccountAnswer {
  bool succeeded = false;
  /// Empty for an unknown code or a garbled reply.
  std::string tip;
};
/// What the reply to any command but `ServerPage` means to the player.
AccountAnswer AnswerTo(AccountCommand command, const ReplyFields& reply);

}  // namespace veyloran::login
