/*
 * Sends login commands to one cloud function and passes the reply's fields to the caller's step.
 * ServerSendR0 shows the wait panel, makes the call and, on a reply, logs its code, runs the step
 * and hides the panel. The callback holds this object's address, so the link must outlive its
 * calls.
 */
#include "login/rules/login_link.h"

#include "platform/base/log.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"

namespace veyloran::login {
namespace {

constexpr std::string_view kFunction = "CreateUser";
constexpr Seconds kWaitTime{10};

/// In place of a code, the reply to a request for an SMS code has the phone, and a garbled reply anything.
std::string LoggableCode(AccountCommand command, const ReplyFields& reply) {
  const auto code = ParseInt(reply.Text(0));
  if (!code || (command == AccountCommand::SmsCode && *code >= 0)) return "…";
  return std::to_string(*code);
}

}  // namespace

LoginLink::LoginLink(Jobs& jobs, const Settings& settings, LinkHooks hooks)
    : hooks_(std::move(hooks)),
      BackendU(jobs, settings, settings.Number("backend.login_type") == 0 ? 0 : 1) {}

void LoginLink::ServerSendR0(AccountCommand command, std::optional<std::string_view> content,
                             ReceiveStep receive) {
  const std::string number = std::to_string(static_cast<int>(command));
  hooks_.showWait(kWaitTime);
  LogDebug("发送服务器: {}==={}", kFunction, number);
  // Server page 2 is sent as "7=2", and a command without content as its bare number.
  BackendU.Call(kFunction, content ? fmt::format("{}={}", number, *content) : number,
                [this, command, receive = std::move(receive)](const Result<BackendReply>& reply) {
                  // The receive step does not run after a failed call, so callers cannot rely on
                  // it to clean up.
                  if (!reply) return;
                  const ReplyFields fields(reply->values[0]);
                  LogDebug("返回对象为： {}", LoggableCode(command, fields));
                  receive(fields);
                  hooks_.hideWait();
                });
}

}  // namespace veyloran::login
