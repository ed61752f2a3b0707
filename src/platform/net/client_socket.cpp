/*
 * Sends commands to the backend's cloud functions and sorts the replies. A command raises the wait
 * panel and the pending count, goes to the client and comes back through Deliver, which checks the
 * call, the form of the result code and then its sign before it picks a step.
 */
#include "platform/net/client_socket.h"

#include "platform/base/log.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"

namespace veyloran {
namespace {

constexpr std::string_view kMainFunction = "AllFun";
constexpr std::string_view kGuardedCommand = "Update_WeeklyPK2";
constexpr std::size_t kGuardField = 3;
constexpr Seconds kWaitTime{5};
constexpr int kBusy = -520;

/// For the log: without the player id, and without the weekly duel's guard number.
std::string WithoutSecrets(std::string_view function, std::string_view command) {
  // The higher index goes first, so that removing the id does not shift it.
  // "Update_WeeklyPK2=7=2=99=5" for "AllFun" loses field 3 (99), then field 1 (7), and is logged
  // as "Update_WeeklyPK2=2=5".
  auto fields = Split(command, "=");
  if (fields[0] == kGuardedCommand && fields.size() > kGuardField) fields.erase(fields.begin() + kGuardField);
  const int idField = function == kMainFunction ? 1 : 0;
  if (idField < std::ssize(fields)) fields.erase(fields.begin() + idField);
  return Join(fields, "=");
}

}  // namespace

ClientSocket::ClientSocket(Jobs& jobs, const Settings& settings, LinkHooks hooks)
    : hooks_(std::move(hooks)), client_(StratState(jobs, settings)) {}

BackendClient ClientSocket::StratState(Jobs& jobs, const Settings& settings) {
  return {jobs, settings, settings.Number("backend.main_type") == 1 ? 0 : 1};
}

void ClientSocket::SendPar(std::string_view command, ReceiveStep receive, FailureStep failure) {
  SendPar2(kMainFunction, command, std::move(receive), std::move(failure));
}

void ClientSocket::SendPar2(std::string_view function, std::string_view command, ReceiveStep receive,
                            FailureStep failure) {
  WaitSend();
  LogDebug("发送服务器: {}==={}", WithoutSecrets(function, command), function);
  client_.Call(function, command,
               [this, receive = std::move(receive), failure = std::move(failure)](const auto& reply) {
                 Deliver(reply, receive, failure);
               });
}

void ClientSocket::WaitSend() {
  hooks_.showWait(kWaitTime);
  hooks_.countPending(+1);
}

void ClientSocket::WaitReceive() { hooks_.hideWait(); }

void ClientSocket::Deliver(const Result<BackendReply>& reply, const ReceiveStep& receive,
                           const FailureStep& failure) {
  // Has to come first: a busy reply shows the panel again below, and hiding it later would undo
  // that.
  WaitReceive();
  if (!reply) return hooks_.countPending(-1);
  const ReplyFields fields(reply->values[0]);
  const int code = fields.Number(0);
  // A spoilt code reads as 0, which would pass for success, so this check precedes the one for the
  // sign.
  if (!fields.sound()) {
    BackendClient::LogFailure("the result code is no number");
    return hooks_.countPending(-1);
  }
  if (code < 0) {
    if (code == kBusy) hooks_.showWait(kWaitTime);
    if (failure) failure();
    return;
  }
  LogDebug("返回对象为： {}", reply->text);
  // The count drops only after the step: a command sent from within it takes the count from 1 to
  // 2, not through 0.
  if (receive) receive(fields);
  hooks_.countPending(-1);
}

}  // namespace veyloran
